#pragma once
// The process-wide variables that the screens share: paths, copies of the
// settings row, the working user, the mode parameters a menu item or a calling
// screen sets before a screen opens, the picker flags, the print options and
// the report working totals. They start empty, 0 or false.

#include <QString>

namespace myVar {

// Paths and files.
extern QString M_PATH;             // program folder, with its trailing separator
extern QString MPROVIDER;          // M_PATH + "dat_hotel.s3db"
extern QString M_SELECT_DATABASE;  // SQL dialect digit ("3"/"4": SQLite)
extern QString MCASHDRAWER;        // cash-drawer port digit as last read

// Copies of the settings row.
extern QString M_OF_NO;
extern QString MHAVE_VAT;
extern QString MTYPE_VAT;
extern QString M_LANGQUE;    // screen language "0" Thai, "1" English, "2" Lao
extern QString M_LANG_BILL;  // bill language, same codes
extern QString M_NETWORK;

// Login state (the level MPASS lives in cmain).
extern QString M_USER_NO;
extern QString M_USER_NAME;
extern QString M_POS_USER_NO;
extern QString M_POS_USER_NAME;

// Screen mode parameters (MPARAMETER lives in cmain).
extern QString M_PARA;
extern QString M_RBUY_SALE_SN;
extern QString M_RBUY_SALE_NAME;
extern int M_BEST;

// Picker flags.
extern QString M_CUST_ADD;
extern QString M_SUPPLY_ADD;
extern QString M_SALE_ADD;

// Print options.
extern QString MFORM;
extern QString MPRINT_LOGO;
extern QString MPRINT_ITEM;
extern double M_PRN_TOP;
extern double M_PRN_LEFT;
extern QString M_OF_ADD_SUM1;
extern QString M_OF_ADD_SUM2;
extern QString M_CUST_ADD_SUM1;
extern QString M_CUST_ADD_SUM2;
extern QString MCREDIT;
extern int MTYPE_BILL;
extern QString MINV_NOTE;

// Report working values.
extern QString M_BRANCH;
extern double MSUM;
extern double MDISC;
extern double MAFTER_DISC;
extern double MTAX;
extern double MAFTER_TAX;
extern double MGRAND_TOTAL;

// Used inside one screen only, kept here because they are process-wide.
extern QString MACCESSORY_NO;
extern QString MOLD_INV_NO;
extern bool MPASS_EDIT;

}  // namespace myVar

/*
 * Gives the shared variables their storage, one copy for the whole process. The numbers and the
 * flag are set to zero or false explicitly, and the strings start empty. A variable declared in
 * the header needs its definition here as well, or code that uses it fails to link.
 */
#include "core/myVar.h"

namespace myVar {

QString M_PATH;
QString MPROVIDER;
QString M_SELECT_DATABASE;
QString MCASHDRAWER;
QString M_OF_NO;
QString MHAVE_VAT;
QString MTYPE_VAT;
QString M_LANGQUE;
QString M_LANG_BILL;
QString M_NETWORK;
QString M_USER_NO;
QString M_USER_NAME;
QString M_POS_USER_NO;
QString M_POS_USER_NAME;
QString M_PARA;
QString M_RBUY_SALE_SN;
QString M_RBUY_SALE_NAME;
int M_BEST = 0;
QString M_CUST_ADD;
QString M_SUPPLY_ADD;
QString M_SALE_ADD;
QString MFORM;
QString MPRINT_LOGO;
QString MPRINT_ITEM;
double M_PRN_TOP = 0;
double M_PRN_LEFT = 0;
QString M_OF_ADD_SUM1;
QString M_OF_ADD_SUM2;
QString M_CUST_ADD_SUM1;
QString M_CUST_ADD_SUM2;
QString MCREDIT;
int MTYPE_BILL = 0;
QString MINV_NOTE;
QString M_BRANCH;
double MSUM = 0;
double MDISC = 0;
double MAFTER_DISC = 0;
double MTAX = 0;
double MAFTER_TAX = 0;
double MGRAND_TOTAL = 0;
QString MACCESSORY_NO;
QString MOLD_INV_NO;
bool MPASS_EDIT = false;

}  // namespace myVar

#pragma once
// The main window: a menu strip at the top of the screen from which every
// screen opens in a window of its own. Start-up reads the folder files and the
// settings row into the shared globals; closing the window offers a backup copy
// of the database file and ends the program. The globals the screens share
// with it (cmain::MPASS, cmain::MPARAMETER, cmain::main) are in core/cmain.h.

#include "core/cmain.h"
#include "platform/database.h"

#include <QMainWindow>
#include <functional>

class QAction;
class QMenu;
class QMenuBar;

namespace cmain {

// How FormClose ends the application. Tests put a recorder here so that the
// test run goes on.
extern std::function<void()> terminateApplication;

class Tmain : public QMainWindow {
    Q_OBJECT
public:
    explicit Tmain(QWidget* parent = nullptr);

    // The start-up sequence. An error in a step ends it at that step and asks,
    // in the start-up error box, whether to go on (OK) or end the program
    // (Cancel). Returns false when the user chose to end the program.
    bool FormCreate();
    // The logged-out menu: only the start menu and the help menu work.
    void DISABLE_MENU();
    // Captions the window and the menu in the screen language M_LANGQUE.
    void SWITCH_LANGUAGE();
    // The backup offer on closing (Thai and English); never refuses the close.
    void FormCloseQuery();
    // Ends the application, and with it every other window.
    void FormClose();

    // A menu item or a menu (its entry in the menu bar or in its parent menu)
    // by name, or nullptr.
    QAction* menuItem(const QString& name) const;

    // Start menu.
    void mmlogin1Click();
    void mmexitClick();
    // Room status menu.
    void RoomRack1Click();
    void mmroom_statusClick();
    // Front-desk menu.
    void mminstockClick();
    void mmbookingClick();
    void mmoutstockClick();
    void mmeditClick();
    void mmcashClick();
    // Register menu.
    void mmroomregistClick();
    void mmroom_typeClick();
    void mmcust_tuorClick();
    void mmvenderClick();
    void mmstaffClick();
    void mmref_agentClick();
    void mmproductClick();
    void mofficeClick();
    void mmsettingClick();
    // Report menu.
    void mms_rep_instockClick();
    void mms_rep_outstockClick();
    void mms_rep_outstock_on_dateClick();
    void mms_rep_incomeClick();
    void mmrep_booking_lockClick();
    void mm_rep_room_statusClick();
    void mms_rep_custClick();
    void mms_rep_saleClick();
    void mms_rep_agentClick();
    void mms_rep_productClick();
    void mms_rep_product_buyClick();
    void mms_rep_product_saleClick();
    void mmrepin_outClick();
    // Help menu.
    void mmabout_programClick();

    QMenuBar* MainMenu1;

    QMenu* mmlogin;
    QAction* mmlogin1;
    QAction* mmexit;

    QMenu* mmaccessory;
    QAction* RoomRack1;
    QAction* mmroom_status;

    QMenu* mmback;
    QAction* mminstock;
    QAction* mmbooking;
    QAction* mmoutstock;
    QAction* mmedit;
    QAction* mmcash;

    QMenu* mmref;
    QAction* mmroomregist;
    QAction* mmroom_type;
    QAction* mmcust_tuor;
    QAction* mmvender;
    QAction* mmstaff;
    QAction* mmref_agent;
    QAction* mmproduct;
    QAction* moffice;
    QAction* mmsetting;

    QMenu* mmreport;
    QMenu* mmrepbuy;
    QAction* mms_rep_instock;
    QMenu* mmrepsale;
    QAction* mms_rep_outstock;
    QAction* mms_rep_outstock_on_date;
    QMenu* mmroom_income;
    QAction* mms_rep_income;
    QAction* mmrep_booking_lock;
    QAction* mm_rep_room_status;
    QMenu* mmrep_cust;
    QAction* mms_rep_cust;
    QMenu* mmrep_staff;
    QAction* mms_rep_sale;
    QMenu* mmrep_agent;
    QAction* mms_rep_agent;
    QMenu* mmrep_product;
    QAction* mms_rep_product;
    QAction* mms_rep_product_buy;
    QAction* mms_rep_product_sale;
    QAction* mmrepin_out;

    QMenu* mmabout;
    QAction* mmhow_to;
    QAction* mmabout_program;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QMenu* addMenu(QMenu* parent, const char* name);
    QAction* addItem(QMenu* menu, const char* name, void (Tmain::*handler)() = nullptr);

    // Opened only to read the settings row at start-up.
    platform::Connection database1;
};

}  // namespace cmain

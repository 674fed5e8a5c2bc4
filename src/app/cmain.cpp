/*
 * Builds the hotel program's main menu window, loads the shared settings at start-up and ends the
 * program when the window closes. The constructor creates the menus under fixed object names and
 * captions them in Thai; FormCreate then disables most of them, reads the text files and the
 * settings row into the myVar globals, and captions again if another language is set. A menu
 * choice runs a handler that may set a mode global and then opens a screen through openScreen.
 * Closing goes through closeEvent, which offers the backup first and then calls FormClose.
 */
#include "app/cmain.h"

#include "core/cAboutMe.h"
#include "core/cRef_Office_Sql.h"
#include "core/cRef_Sys_Sql.h"
#include "core/captions.h"
#include "core/cpasswd_full.h"
#include "core/cpoke.h"
#include "core/myVar.h"
#include "documents/cguest_bill.h"
#include "documents/cmobile.h"
#include "platform/controls.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/conversions.h"
#include "platform/paths.h"
#include "purchasing/cInstock.h"
#include "registries/cRef_Broker.h"
#include "reports/crbuy_sale_lod_sn.h"
#include "reports/crbuy_sale_name.h"
#include "reports/cBest_Buy.h"
#include "reports/cProfit.h"
#include "reports/cexport_product.h"
#include "reports/crbuy_sale_room.h"
#include "reports/crepSale.h"
#include "reports/crepbroker.h"
#include "reports/crepcust.h"
#include "reports/croom_history.h"
#include "reports/croom_history_book.h"
#include "registries/cRef_Cust_Sql.h"
#include "registries/cRef_Part_Sql.h"
#include "registries/cRef_Sale_Sql.h"
#include "registries/cRef_Supply_Sql.h"
#include "rooms/cRef_Accessory.h"
#include "rooms/cref_room_type.h"
#include "rooms/croom_booking.h"
#include "rooms/croom_status.h"
#include "rooms/croom_status_type.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMenu>
#include <QMenuBar>
#include <QSqlQuery>

namespace cmain {

// quit only asks the event loop to end, so FormClose and closeEvent still return normally after
// this call.
std::function<void()> terminateApplication = [] { QCoreApplication::quit(); };

namespace {

// The window title and every menu caption; Thai is the design language.
const captions::Row menuCaptions[] = {
    {"", {" Belmur RuravEVIRA 7.9  โปรแกรมบริหารโรงแรม-รีสอร์ท",
          " Belmur RuravEVIRA 7.9   Hotel & Resort Management",
          " Belmur RuravEVIRA 7.9   ການບໍລິຫານໂຮງແຮມແລະລີສອດ"}},
    {"mmlogin", {"เริ่ม / เลิก", "START/STOP", "Start/Stop"}},
    {"mmlogin1", {"Login / Logout", "Login / Logout", "Login / Logout"}},
    {"mmexit", {"เ&ลิกการทำงาน ( EXIT )", "EXIT", "EXIT"}},

    {"mmaccessory", {"กิจกรรม", "STATUS", "ສະຖານະການຫ້ອງພັກ"}},
    {"RoomRack1", {"Room Rack (STATUS)", "--- Room Rack (Status)", "--- ສະຖານະການຫ້ອງພັກ  (ລວມ)"}},
    {"mmroom_status", {"สถานะห้องพัก (วันนี้)", "--- Room Status", "--- ສະຖານະການຫ້ອງພັກ (ວັນນີ້)"}},

    {"mmback", {"รายการ", "Stock/Check In/Check Out", "Check In/Check Out"}},
    {"mminstock", {"ซื้อ - นำสินค้าเข้า STOCK", "INSTOCK", "ການຊື້ - ນຳເຂ້າ (Instock)"}},
    {"mmbooking", {"การจองห้องพัก", "Room Booking", "ການຈອງຫ້ອງພັກ (Room Booking)"}},
    {"mmoutstock", {"เพิ่ม - การเข้าพัก - บริการ - ขายสินค้า", "CHECK IN / CHECK OUT", "ການເຂ້າພັກ/ອອກ"}},
    {"mmedit", {"แก้ไข - การเข้าพัก - บริการ - ขายสินค้า", "Edit", "ແກ້ໄຂການເຂ້າພັກ"}},
    {"mmcash", {"เปิดลิ้นชักเก็บเงิน", "Open Cashdrawer", "Open Cashdrawer"}},

    {"mmref", {"ข้อมูลอ้างอิง", "REFERENCE", "ອ້າງອິງ (REFERENCE)"}},
    {"mmroomregist", {"ทะเบียนห้องพัก", "Room Registration", "ທະບຽນຫ້ອງພັກ (Room Registration)"}},
    {"mmroom_type", {"ประเภทห้องพัก", "RoomType Registration", "ປະເພດຫ້ອງພັກ(RoomType Registration)"}},
    {"mmcust_tuor", {"ทะเบียนลูกค้า / ทัวร์", "Customer Registration", "ທະບຽນລູກຄ້າ(Customer Registration)"}},
    {"mmvender", {"ทะเบียนผู้ขาย", "Vendor Registration", "ທະບຽນຜຼ້ຂາຍ (Vendor Registration)"}},
    {"mmstaff", {"ทะเบียนพนักงาน", "Staff Registration", "ພະນັກງານ (Staff Registration)"}},
    {"mmref_agent", {"ทะเบียนตัวแทน", "Agency Registration", "ຕົວແທນການເດີນທາງ(Agency Registration)"}},
    {"mmproduct", {"ทะเบียนสินค้า", "Product Registration", "ທະບຽນສຶນຄ້າ(Product Registration)"}},
    {"moffice", {"ลงทะเบียน / สถานประกอบการ", "Office Registration", "ຫ້ອງການ(Office Registration)"}},
    {"mmsetting", {"การตั้งค่าระบบ", "System Setting", "ຕັ້ງຄ່າລະບົບການທຳງານ(System Setting)"}},

    {"mmreport", {"ระบบรายงาน", "REPORT", "ລາຍງານ(REPORT)"}},
    {"mmrepbuy", {"ซื้อ - นำเข้า", "Report BUY", "ລາຍງານຊື້(Report BUY)"}},
    {"mms_rep_instock", {"รายการซื้อ/นำเข้า", "IN STOCK", "(IN STOCK)"}},
    {"mmrepsale", {"ขาย - จำหน่าย / บริการ ", "Report SELL", "ລາຍງານການຂາຍ(Report SELL)"}},
    {"mms_rep_outstock", {"รายงานขาย สินค้า", "OUT STOCK", "(OUT STOCK)"}},
    {"mms_rep_outstock_on_date",
     {"รายงานสรุปการขาย/บริการตามวันที่ เวลา (พนักงาน / ลูกค้า)", "Out Stock Date Time and Sale",
      "Out Stock Date Time and Sale"}},
    {"mmroom_income", {"รายได้จากห้องพัก", "Room Income", "ລາຍຮັບ (Room Income)"}},
    {"mms_rep_income",
     {"รายงานการขาย/บริการตามห้องพัก ", "Room Income By Room and Agent",
      "ລາຍໄດ້ຜ່ານຕົວແທນ.Room Income By Agency"}},
    {"mmrep_booking_lock",
     {"ประวัติการ จอง ห้องพัก", "History Room Booking", "ລາຍງານການຈອງຫ້ອງພັກ (History Room Booking)"}},
    {"mm_rep_room_status",
     {"ประวัติการ ใช้งาน ห้องพัก", "History Room Use", "ລາຍງານການໃຊ້ຫ້ອງພັກ (History Room Use)"}},
    {"mmrep_cust", {"ลูกค้า", "Customer", "ລູກຄ້າ"}},
    {"mms_rep_cust", {"ทะเบียนลูกค้า", "Customer", "ລູກຄ້າ"}},
    {"mmrep_staff", {"พนักงาน", "Staff", "ພະນັກງານ"}},
    {"mms_rep_sale", {"ทะเบียนพนักงาน", "Staff", "ພະນັກງານ"}},
    {"mmrep_agent", {"ตัวแทน", "Agency", "Agency"}},
    {"mms_rep_agent", {"ทะเบียนตัวแทน", "Agency", "Agency"}},
    {"mmrep_product", {"สินค้า", "Product", "ສິນຄ້າ"}},
    {"mms_rep_product", {"ทะเบียนสินค้า", "Product", "ທະບຽນສິນຄ້າ"}},
    {"mms_rep_product_buy", {"สินค้าที่ซื้อมาก", "Best BUY", "ຊື້ຈໍານວນຫລາຍ (Best BUY)"}},
    {"mms_rep_product_sale", {"สินค้าที่ขายมาก", "Best SELL", "ຂາຍຈໍານວນຫລາຍ (Best SELL)"}},
    {"mmrepin_out", {"รายรับ - รายจ่าย", "IN - OUT", "ລາຍຮັບ - ການໃຊ້ຈ່າຍ"}},

    {"mmabout", {"Help", "Help", "Help"}},
    {"mmhow_to", {"วิธีใช้งาน", "How To", "How To"}},
    {"mmabout_program", {"เกี่ยวกับเรา", "ABOUT ME", "ABOUT ME"}},
};

// Follows the exception text in the box of FormCreate. Its wording names the OK and Cancel
// buttons, so it has to change together with the buttons chosen there.
const char* const startUpErrorNote =
    "\n\nPress OK to ignore and risk data corruption.\nPress Cancel to kill the program.";

// FormCreate takes the columns by name and reads one row, so the column order does not matter, but
// a renamed column would come back as empty text.
const char* const settingsQuery = " select * from zelvosys ";

// The backup question names the folder the copy really goes to.
const char* const backupQuestions[] = {
    "ต้องการสำรองข้อมูลนี้ตอนนี้ หรือไม่ ?  กด YES จะสำรองข้อมูล  ข้อมูลจะเก็บอยู่ที่ %1dat_hotelxx.s3db  "
    "อักษร xx หมายถึงวันที่ ที่ Backup เวลานำไป Restore ต้องลบ xx ออกก่อนจึงจะใช้งานได้ ",
    "Backup data Yes / No ?  YES Backup data keep in %1dat_hotelxx.s3db   xx mean date of Backup  "
    "To Restore Data must delete xx ",
};

// Has no English counterpart because the English branch of FormCloseQuery reports failure with its
// own short text. The target path is appended, hence the blanks at the end.
const char* const thaiBackupFailed = "สำรองข้อมูลไม่สำเร็จ  ";
// A damaged database must not pass for a backup: the user learns that the
// earlier copy was kept and why.
const char* const backupDamaged[] = {
    "ฐานข้อมูลเสียหาย สำรองข้อมูลไม่สำเร็จ ยังเก็บสำเนาเดิมไว้  ",
    "Error: the database is damaged, the earlier backup copy is kept  ",
};

// Nothing is put between the two parts, so M_PATH has to end with a separator: "C:\hotel\" becomes
// "C:\hotel\backup\" before nativePath gets it. The backup question and the copy's target both use
// this function, which keeps the folder shown and the folder written the same.
QString backupFolder()
{
    return paths::nativePath(myVar::M_PATH + QStringLiteral("backup\\"));
}

}  // namespace

// Entries appear in the order of the calls below, so moving a line moves its entry on screen.
// Menus and items start without text; the object names given here are the ones the caption table
// lists, and a name changed in one place has to change in the other.
Tmain::Tmain(QWidget* parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("main"));
    resize(1002, 150);
    MainMenu1 = menuBar();
    MainMenu1->setObjectName(QStringLiteral("MainMenu1"));

    mmlogin = addMenu(nullptr, "mmlogin");
    mmlogin1 = addItem(mmlogin, "mmlogin1", &Tmain::mmlogin1Click);
    mmlogin->addSeparator();
    // QMenu by default draws neighbouring separators as one and hides those at the end of a menu,
    // so a doubled or trailing separator is not visible.
    mmlogin->addSeparator();
    mmexit = addItem(mmlogin, "mmexit", &Tmain::mmexitClick);

    mmaccessory = addMenu(nullptr, "mmaccessory");
    RoomRack1 = addItem(mmaccessory, "RoomRack1", &Tmain::RoomRack1Click);
    mmroom_status = addItem(mmaccessory, "mmroom_status", &Tmain::mmroom_statusClick);

    mmback = addMenu(nullptr, "mmback");
    mminstock = addItem(mmback, "mminstock", &Tmain::mminstockClick);
    mmback->addSeparator();
    mmbooking = addItem(mmback, "mmbooking", &Tmain::mmbookingClick);
    mmback->addSeparator();
    mmoutstock = addItem(mmback, "mmoutstock", &Tmain::mmoutstockClick);
    mmback->addSeparator();
    mmedit = addItem(mmback, "mmedit", &Tmain::mmeditClick);
    mmback->addSeparator();
    mmback->addSeparator();
    mmcash = addItem(mmback, "mmcash", &Tmain::mmcashClick);

    mmref = addMenu(nullptr, "mmref");
    mmroomregist = addItem(mmref, "mmroomregist", &Tmain::mmroomregistClick);
    mmroom_type = addItem(mmref, "mmroom_type", &Tmain::mmroom_typeClick);
    mmcust_tuor = addItem(mmref, "mmcust_tuor", &Tmain::mmcust_tuorClick);
    mmvender = addItem(mmref, "mmvender", &Tmain::mmvenderClick);
    mmstaff = addItem(mmref, "mmstaff", &Tmain::mmstaffClick);
    mmref->addSeparator();
    mmref_agent = addItem(mmref, "mmref_agent", &Tmain::mmref_agentClick);
    mmref->addSeparator();
    mmproduct = addItem(mmref, "mmproduct", &Tmain::mmproductClick);
    mmref->addSeparator();
    moffice = addItem(mmref, "moffice", &Tmain::mofficeClick);
    mmsetting = addItem(mmref, "mmsetting", &Tmain::mmsettingClick);

    mmreport = addMenu(nullptr, "mmreport");
    // Passing mmreport as the parent makes this a submenu of the report menu; a null parent puts a
    // menu in the bar itself.
    mmrepbuy = addMenu(mmreport, "mmrepbuy");
    mms_rep_instock = addItem(mmrepbuy, "mms_rep_instock", &Tmain::mms_rep_instockClick);
    mmrepbuy->addSeparator();
    mmrepsale = addMenu(mmreport, "mmrepsale");
    mms_rep_outstock = addItem(mmrepsale, "mms_rep_outstock", &Tmain::mms_rep_outstockClick);
    mms_rep_outstock_on_date = addItem(mmrepsale, "mms_rep_outstock_on_date",
                                       &Tmain::mms_rep_outstock_on_dateClick);
    mmrepsale->addSeparator();
    mmreport->addSeparator()->setEnabled(false);
    mmroom_income = addMenu(mmreport, "mmroom_income");
    mms_rep_income = addItem(mmroom_income, "mms_rep_income", &Tmain::mms_rep_incomeClick);
    mmreport->addSeparator();
    mmrep_booking_lock = addItem(mmreport, "mmrep_booking_lock", &Tmain::mmrep_booking_lockClick);
    mm_rep_room_status = addItem(mmreport, "mm_rep_room_status", &Tmain::mm_rep_room_statusClick);
    mmreport->addSeparator();
    mmrep_cust = addMenu(mmreport, "mmrep_cust");
    mms_rep_cust = addItem(mmrep_cust, "mms_rep_cust", &Tmain::mms_rep_custClick);
    mmrep_staff = addMenu(mmreport, "mmrep_staff");
    mms_rep_sale = addItem(mmrep_staff, "mms_rep_sale", &Tmain::mms_rep_saleClick);
    mmrep_agent = addMenu(mmreport, "mmrep_agent");
    mms_rep_agent = addItem(mmrep_agent, "mms_rep_agent", &Tmain::mms_rep_agentClick);
    mmreport->addSeparator();
    mmrep_product = addMenu(mmreport, "mmrep_product");
    mms_rep_product = addItem(mmrep_product, "mms_rep_product", &Tmain::mms_rep_productClick);
    mms_rep_product_buy = addItem(mmrep_product, "mms_rep_product_buy",
                                  &Tmain::mms_rep_product_buyClick);
    mms_rep_product_sale = addItem(mmrep_product, "mms_rep_product_sale",
                                   &Tmain::mms_rep_product_saleClick);
    mmreport->addSeparator();
    mmrepin_out = addItem(mmreport, "mmrepin_out", &Tmain::mmrepin_outClick);
    mmreport->addSeparator();

    mmabout = addMenu(nullptr, "mmabout");
    mmhow_to = addItem(mmabout, "mmhow_to");
    mmabout->addSeparator();
    mmabout_program = addItem(mmabout, "mmabout_program", &Tmain::mmabout_programClick);

    // Comes after the last entry is made, so that every menu and item exists when the captions are
    // handed out. "0" is Thai, used until FormCreate has read the language setting.
    captions::apply(this, menuCaptions, QStringLiteral("0"));

    // The program starts with a check-in slip form beside the main window.
    cguest_bill::guest_bill = std::make_unique<cguest_bill::Tguest_bill>();
}

// Needs the constructor's menus, since it disables them and may caption them again. It returns
// true both after a clean run and when the user accepts an error with OK, so a true result does
// not prove that all the globals were loaded.
bool Tmain::FormCreate()
{
    platform::placeWindow(this, {2, 4});
    resize(width(), 150);
    // Date texts are "DD/MM/YYYY" throughout (convert::DateToStr): there is no
    // date separator to set.
    DISABLE_MENU();
    // The steps run in this order and a failing one ends the start-up there,
    // so the globals of the steps before it stay set when the user goes on.
    try {
        myVar::M_NETWORK = QStringLiteral("0");
        // A fallback that lasts only if a later step fails before the settings row is copied;
        // after a successful query it is replaced, even by empty text.
        myVar::M_OF_NO = QStringLiteral("000");
        // The folder and nothing else: every data file name follows it directly.
        myVar::M_PATH = paths::loadText(QStringLiteral("app_path.txt"));
        // The trim keeps a line break at the end of the text file from becoming part of the value.
        myVar::M_SELECT_DATABASE = convert::Trim(paths::loadText(QStringLiteral("APP_DATABASE.txt")));
        myVar::MPROVIDER = myVar::M_PATH + QStringLiteral("dat_hotel.s3db");
        // Unlike the two files above, this one is looked for in the data folder, so M_PATH must be
        // loaded first.
        myVar::MCASHDRAWER = convert::Trim(paths::loadText(myVar::M_PATH + QStringLiteral("App_Cash.txt")));
        database1.setDatabaseName(myVar::MPROVIDER);
        {
            // The inner block destroys the query before the connection is closed, on the normal
            // path and when an exception leaves it; a query still alive could keep the database
            // busy.
            QSqlQuery query_of = database1.exec(QString::fromUtf8(settingsQuery));
            // An empty table leaves the copies empty.
            const bool found = query_of.next();
            // Without a row the query is never asked for a value and each setting becomes empty
            // text. An unknown column or a NULL also ends as empty text.
            const auto column = [&](const char* name) {
                return found ? query_of.value(QString::fromLatin1(name)).toString() : QString();
            };
            myVar::M_OF_NO = column("of_no");
            myVar::MHAVE_VAT = column("have_vat");
            myVar::MTYPE_VAT = column("type_vat");
            myVar::M_LANGQUE = column("langque");
            myVar::M_LANG_BILL = column("lang_bill");
        }
        // Thai is already on screen from the constructor, so "0" needs no second pass. Any other
        // value goes through, including the empty text left by a settings table without rows.
        if (myVar::M_LANGQUE != QLatin1String("0"))
            SWITCH_LANGUAGE();
    } catch (const std::exception& e) {
        // Closed before the box opens, so the database is not held while the user decides.
        database1.close();
        // Only Cancel gives false; any other answer continues with whatever the steps before the
        // error had set.
        return dialogs::messageDlg(QString::fromUtf8(e.what()) + QString::fromUtf8(startUpErrorNote),
                                   dialogs::Kind::Error, dialogs::Buttons::OkCancel)
               != dialogs::mrCancel;
    }
    // The main window keeps no connection open after start-up.
    database1.close();
    return true;
}

// Works on two levels: whole menus are closed through their entry, and three items get a disabled
// flag of their own. Code that enables the menus again has to enable those items separately.
void Tmain::DISABLE_MENU()
{
    mmlogin1->setEnabled(true);
    // The menu's action is its entry in the bar or parent menu; disabling it keeps the menu from
    // opening while the flags of the items inside stay as they are.
    for (QMenu* menu : {mmaccessory, mmback, mmref, mmreport})
        menu->menuAction()->setEnabled(false);
    // These stay disabled even after mmback is enabled again, because an item's own flag does not
    // follow its menu's entry.
    for (QAction* item : {mminstock, mmoutstock, mmcash})
        item->setEnabled(false);
}

// Reads the global at the moment of the call, so M_LANGQUE has to be set first, as FormCreate
// does.
void Tmain::SWITCH_LANGUAGE()
{
    captions::apply(this, menuCaptions, myVar::M_LANGQUE);
}

void Tmain::FormCloseQuery()
{
    // The question exists in Thai and English only; any other language closes
    // without a copy.
    const bool english = myVar::M_LANGQUE == QLatin1String("1");
    if (!english && myVar::M_LANGQUE != QLatin1String("0"))
        return;
    // The bool is the index: false picks the Thai text and true the English one, as with
    // backupDamaged below. The order of both arrays must therefore stay Thai, English. Declining
    // ends the offer without a copy.
    if (!dialogs::confirm(QString::fromUtf8(backupQuestions[english]).arg(backupFolder())))
        return;

    // The day of the month without a leading zero: on 5 March the copy is dat_hotel5.s3db, and on
    // 5 April it has the same name again. The folder thus cycles through at most 31 names instead
    // of growing with every close.
    const QString day = QString::number(convert::Date().day());
    const QString source = paths::nativePath(myVar::M_PATH + QStringLiteral("dat_hotel.s3db"));
    const QString target = backupFolder() + QStringLiteral("dat_hotel") + day + QStringLiteral(".s3db");
    // English users see both paths before the copy is started; in Thai the copy starts right after
    // the question.
    if (english) {
        dialogs::showMessage(QStringLiteral("file source  ") + source);
        dialogs::showMessage(QStringLiteral("file dest  ") + target);
    }
    // The window's own connection was closed at the end of FormCreate, so it is not holding the
    // source file here.
    const files::BackupResult result = files::backupDatabase(source, target);
    // Tested before the language, so that damage is reported in both languages with its own text
    // and never as a plain failure.
    if (result == files::BackupResult::Damaged) {
        dialogs::showError(QString::fromUtf8(backupDamaged[english]) + target);
    } else if (english) {
        // Damaged was handled above, so anything but Copied is shown as "Error"; a success on the
        // 5th shows "ok 5". A successful copy in Thai shows no message.
        const bool copied = result == files::BackupResult::Copied;
        dialogs::showMessage(copied ? QStringLiteral("ok ") + day : QStringLiteral("Error"));
    } else if (result == files::BackupResult::Failed) {
        // Said nothing, a failed copy would leave the user trusting a backup
        // that was never made.
        dialogs::showError(QString::fromUtf8(thaiBackupFailed) + target);
    }
}

void Tmain::FormClose()
{
    // When closeEvent calls this, the main window is itself still closing. Qt does not send a
    // second close event to a widget in that state, so the backup question is not asked again. The
    // result is not checked: terminateApplication is called even if a window refused to close.
    QApplication::closeAllWindows();
    terminateApplication();
}

QAction* Tmain::menuItem(const QString& name) const
{
    // The namespace has to be written out: inside the class, a plain menuItem would find only this
    // member, which takes no window argument.
    return cmain::menuItem(*this, name);
}

void Tmain::closeEvent(QCloseEvent* event)
{
    // Qt does not support exceptions that leave an event handler, so the offer, with its path and
    // file work, runs inside runGuarded.
    dialogs::runGuarded([this] { FormCloseQuery(); });
    // Accepted whatever the answer or the result of the copy was. FormClose comes last because it
    // closes the other windows and ends the program, which must not happen before the backup is
    // done.
    event->accept();
    FormClose();
}

// The returned menu belongs to its parent menu or to the menu bar, so callers keep the pointer but
// must not delete it. It has no text until the captions are applied.
QMenu* Tmain::addMenu(QMenu* parent, const char* name)
{
    QMenu* menu = parent ? parent->addMenu(QString()) : MainMenu1->addMenu(QString());
    menu->setObjectName(QString::fromLatin1(name));
    return menu;
}

// The item belongs to the menu it is added to. The triggered signal carries a checked flag, which
// Qt drops because the handlers take no argument.
QAction* Tmain::addItem(QMenu* menu, const char* name, void (Tmain::*handler)())
{
    QAction* item = menu->addAction(QString());
    item->setObjectName(QString::fromLatin1(name));
    // Without a handler the item is created and named but connected to nothing.
    if (handler)
        connect(item, &QAction::triggered, this, handler);
    return item;
}

// Menu handlers. An item that opens a screen first sets the mode global the
// screen reads when it opens, then shows a new window of the screen.

namespace {

// A new, independent window on every choice; the screen's global names the
// newest.
template <class Screen>
void openScreen(QPointer<Screen>& instance)
{
    // Created without a parent, so the main window does not own the screen. The QPointer does not
    // own it either: assigning a new one leaves the earlier window open, and the pointer turns
    // null by itself when the newest window is destroyed.
    instance = new Screen();
    instance->show();
}

}  // namespace

void Tmain::mmlogin1Click()
{
    openScreen(cpasswd_full::passwd_full);
}

void Tmain::mmexitClick()
{
    // Going through close() sends the same close event as the window's own close button, so the
    // backup offer is made here too.
    close();
}

void Tmain::RoomRack1Click()
{
    openScreen(croom_status::room_status);
}

void Tmain::mmroom_statusClick()
{
    openScreen(croom_status_type::room_status_type);
}

void Tmain::mminstockClick()
{
    // This mode global belongs to cmain itself, while the other handlers set theirs in myVar. It
    // is set before the screen is created, so that the constructor can already read it.
    MPARAMETER = 3;
    openScreen(cInstock::instock);
}

void Tmain::mmbookingClick()
{
    openScreen(croom_booking::room_booking);
}

void Tmain::mmoutstockClick()
{
    // Shares its screen with mmeditClick; only this value tells the two uses apart: "1" for the
    // check-in entry, "0" for the edit entry. The global holds the latest choice, so a window
    // opened earlier would see the other mode if it read the global again.
    myVar::M_PARA = QStringLiteral("1");
    openScreen(cmobile::mobile);
}

void Tmain::mmeditClick()
{
    myVar::M_PARA = QStringLiteral("0");
    openScreen(cmobile::mobile);
}

void Tmain::mmcashClick()
{
    openScreen(cpoke::poke);
}

void Tmain::mmroomregistClick()
{
    openScreen(cRef_Accessory::Ref_Accessory);
}

void Tmain::mmroom_typeClick()
{
    openScreen(cref_room_type::ref_room_type);
}

void Tmain::mmcust_tuorClick()
{
    // Set on every opening, so that a different value left by other code does not carry over into
    // a screen opened from the menu. The vendor and staff entries below do the same with their own
    // globals.
    myVar::M_CUST_ADD = QStringLiteral("0");
    openScreen(cRef_Cust_Sql::Ref_Cust_Sql);
}

void Tmain::mmvenderClick()
{
    myVar::M_SUPPLY_ADD = QStringLiteral("0");
    openScreen(cRef_Supply_Sql::Ref_Supply_Sql);
}

void Tmain::mmstaffClick()
{
    myVar::M_SALE_ADD = QStringLiteral("0");
    openScreen(cRef_Sale_Sql::Ref_Sale_Sql);
}

void Tmain::mmref_agentClick()
{
    openScreen(cRef_Broker::Ref_Broker);
}

void Tmain::mmproductClick()
{
    openScreen(cRef_Part_Sql::Ref_Part_Sql);
}

void Tmain::mofficeClick()
{
    openScreen(cRef_Office_Sql::Ref_Office_Sql);
}

void Tmain::mmsettingClick()
{
    openScreen(cRef_Sys_Sql::Ref_Sys_Sql);
}

void Tmain::mms_rep_instockClick()
{
    // The purchase and sales reports are one screen: "0" here stands for the purchase entry, "1"
    // in the next handler for the sales entry. Both also share one global pointer, which names
    // whichever was opened last.
    myVar::M_RBUY_SALE_SN = QStringLiteral("0");
    openScreen(crbuy_sale_lod_sn::rbuy_sale_lod_sn);
}

void Tmain::mms_rep_outstockClick()
{
    myVar::M_RBUY_SALE_SN = QStringLiteral("1");
    openScreen(crbuy_sale_lod_sn::rbuy_sale_lod_sn);
}

void Tmain::mms_rep_outstock_on_dateClick()
{
    myVar::M_RBUY_SALE_NAME = QStringLiteral("1");
    openScreen(crbuy_sale_name::rbuy_sale_name);
}

void Tmain::mms_rep_incomeClick()
{
    openScreen(crbuy_sale_room::rbuy_sale_room);
}

void Tmain::mmrep_booking_lockClick()
{
    openScreen(croom_history_book::room_history_book);
}

void Tmain::mm_rep_room_statusClick()
{
    openScreen(croom_history::room_history);
}

void Tmain::mms_rep_custClick()
{
    openScreen(crepcust::repcust);
}

void Tmain::mms_rep_saleClick()
{
    openScreen(crepSale::repsale);
}

void Tmain::mms_rep_agentClick()
{
    openScreen(crepbroker::repbroker);
}

void Tmain::mms_rep_productClick()
{
    openScreen(cexport_product::export_product);
}

void Tmain::mms_rep_product_buyClick()
{
    // One ranking screen serves both entries: 0 for the most bought products, 1 in the next
    // handler for the most sold.
    myVar::M_BEST = 0;
    openScreen(cBest_Buy::Best_Buy);
}

void Tmain::mms_rep_product_saleClick()
{
    myVar::M_BEST = 1;
    openScreen(cBest_Buy::Best_Buy);
}

void Tmain::mmrepin_outClick()
{
    openScreen(cProfit::profit);
}

void Tmain::mmabout_programClick()
{
    openScreen(cAboutMe::AboutMe);
}

}  // namespace cmain

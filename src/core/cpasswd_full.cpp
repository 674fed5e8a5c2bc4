/*
 * Runs the login window: it checks a name and password, sets the shared user level and menu
 * rights, and lets an administrator add and edit users and pick their staff code. The users read
 * last are held in Table1 with Table1Row as the current one, and DataSource1DataChange copies that
 * row into the fields. Add, Edit, Save and Cancel move MPROCESS between its modes and switch the
 * buttons through the state tables. Signing in and going to work are separate steps joined by
 * signedIn. A new attempt and a logout both reset the login in every open window of this class.
 */
#include "core/cpasswd_full.h"

#include "core/captions.h"
#include "core/cmain.h"
#include "core/editToolbar.h"
#include "core/myVar.h"
#include "platform/controls.h"
#include "platform/dialogs.h"
#include "platform/keyboard.h"
#include "platform/conversions.h"

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProxyStyle>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWindow>
#include <algorithm>

namespace cpasswd_full {

QPointer<Tpasswd_full> passwd_full;

namespace {

// Apart from the empty name, which means the window, the first entry of a row must equal an
// objectName given in the build methods, or the row finds no control. The two search kinds are
// radio buttons with names of their own, so they need no item number.
const captions::Row captionTable[] = {
    {"", {" รหัสผ่าน  Login Name : admin    Password : 1234", " LOGIN  Login Name : admin  Password : 1234",
          " ລະຫັດຜ່ານ  Login Name : admin   Password : 1234"}},
    {"Label1", {"Login Name", "Login Name", "Login Name"}},
    {"Label2", {"Password", "Password", "Password"}},
    {"button1", {"Login", "Login", "Login"}},
    {"Button3", {"Logout", "Logout", "Logout"}},
    {"Label4", {"User Name", "User Name", "User Name"}},
    {"Label5", {"Password", "Password", "Password"}},
    {"Button4", {"เพิ่ม", "Add", "ເພິ່ມ"}},
    {"Button5", {"แก้ไข", "Edit", "ແກ້ໄຊ"}},
    {"Button6", {"บันทึก", "Save", "Save"}},
    {"Button7", {"ยกเลิก", "Cancel", "Cancel"}},
    {"Button2", {"เข้าที่ทำงาน", "Entrance", "Entrance"}},
    {"Button8", {"ค้น", "search", "ຄ້ນຫາ"}},
    {"Button9", {"ปิด", "Close", "Close"}},
    {"Label12", {"ค้นหา", "Search", "ຄ້ນຫາ"}},
    {"RadioGroup1", {" ค้นหาโดย ", "  Search by  ", "  Search by  "}},
    {"RadioGroup1Code", {"รหัส", "Id.", "ລະຫັດ ພນງ."}},
    {"RadioGroup1Name", {"ชื่อ", "Name", "ຊື່ ພນງ."}},
    {"Label11", {"รหัสพนักงาน", "Staff ID.", "ລະຫັດ ພນງ."}},
    {"Label10", {"ชื่อพนักงาน", "Staff Name", "ຊື່ ພນງ."}},
    {"Label3", {"กลุ่ม/ระดับใช้งาน", "Level", "ລະດັບ"}},
    {"Label13", {"กลุ่ม", "Level", "ລະດັບ"}},
    {"Label8",
     {"1. Admin     2 ผู้จัดการ    3.หัวหน้างาน ", "1. Admin     2 Manager    3.Supervisor ",
      "1. Admin     2 Manager    3.Supervisor "}},
    {"Label7", {"4.พนักงาน   5 พนักงานหน้า Counter ", "4.Office   5 Counter ", "4.Office   5 Counter "}},
};

// The staff list's column titles (SALE_NO, SALE_NAME).
const captions::Texts gridTitles[2] = {
    {"รหัส", "Id.", "ລະຫັດ ພນງ."},
    {"ชื่อ", "name", "ຊື່ ພນງ."},
};

// Messages exist in Thai ("0") and English ("1"); other languages show none.
const captions::Texts wrongLogin = {"ข้อมูลไม่ถูกต้อง... ", "Invalid Data... "};
const captions::Texts noStaff = {"ยังไม่ได้กำหนดพนักงาน...", "Un define Staff..."};
// Without a user of level 1 nobody could keep the users any more.
const captions::Texts lastAdministrator = {"ต้องมีผู้ใช้ระดับ 1. Admin อย่างน้อยหนึ่งคน...",
                                           "At least one user must keep level 1. Admin...",
                                           "ຕ້ອງມີຜູ້ໃຊ້ລະດັບ 1. Admin ຢ່າງໜ້ອຍໜຶ່ງຄົນ..."};
// A user without a password could log in with none.
const captions::Texts noPassword = {"กรุณาใส่รหัสผ่าน...", "Please enter a password...",
                                    "ກະລຸນາໃສ່ລະຫັດຜ່ານ..."};

void showMessage(const captions::Texts& message)
{
    const QString text = captions::message(message, myVar::M_LANGQUE);
    if (!text.isEmpty())
        dialogs::showMessage(text);
}

// Shown in every language.
const char* const nameTaken = "มี Username นี้อยู่แล้ว กรุณาเปลี่ยนใหม่...";
const char* const saveFailed = "ขณะนี้ ไม่สามารถบันทึกข้อมูลได้ ";

// Column 0 is the code and column 1 the name; the grid titles, the search column and the reading
// of the chosen row count on this order.
const char* const staffList = " select sale_no, sale_name from sale ";
const char* const helpVideo = "help_deraruvudar\\yv_add_user.mp4";

// User panel button states: Add, Edit, Save, Cancel, staff search, navigator;
// 1 enabled, 0 disabled, -1 unchanged.
const int showButtons[6] = {1, 1, 0, 0, 0, 1};
// Used while a user is added or edited. Add, Edit and the navigator are off, so the current row
// cannot change under the edit.
const int hideButtons[6] = {0, 0, 1, 1, 1, 0};
// Set after an administrator's login. The -1 leaves the staff search as it was, which is off,
// since the reset before the login ran SHOW_BUTTON.
const int initButtons[6] = {1, 1, 0, 0, -1, 1};
// While the staff list is open nothing can be saved or cancelled; Button8Click then turns the
// search button off as well, although its entry here is 1.
const int detailButtons[6] = {0, 0, 0, 0, 1, 0};

const int normalHeight = 299;
const int searchHeight = 471;

// The password field echoes "x" for each character typed.
class PasswordStyle : public QProxyStyle {
public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* data) const override
    {
        if (hint == SH_LineEdit_PasswordCharacter)
            return 'x';
        return QProxyStyle::styleHint(hint, option, widget, data);
    }
};

using platform::named;

QFrame* panel(QWidget* parent, const char* name)
{
    QFrame* frame = named(new QFrame(parent), name);
    frame->setFrameShape(QFrame::StyledPanel);
    return frame;
}

}  // namespace

// The controls must be built before FormCreate, which captions them by name. Qt::Window keeps the
// window top-level even under a parent, and endEveryLogin counts on that when it walks the
// top-level widgets.
Tpasswd_full::Tpasswd_full(QWidget* parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("passwd_full"));
    setAttribute(Qt::WA_DeleteOnClose);
    buildControls();
    // A window the desktop shows without activating it must not offer
    // go-to-work or the user panel before anyone signed in.
    platform::onActivate(this, [this] { FormActivate(); });
    FormCreate();
}

void Tpasswd_full::FormCreate()
{
    M_FIRST = true;
    platform::placeWindow(this, {320, 87});
    resize(sizeHint().width(), 308);
    Database1.setDatabaseName(myVar::MPROVIDER);
    Database2.setDatabaseName(myVar::MPROVIDER);
    Panel1->show();
    captions::apply(this, captionTable, myVar::M_LANGQUE);
}

// Called on activations of the window but acts on the first alone, so returning to the window
// later does not wipe a login or a half-finished edit.
void Tpasswd_full::FormActivate()
{
    if (!M_FIRST)
        return;
    M_FIRST = false;
    setHeight(normalHeight);
    MPROCESS = Mode::Normal;
    RadioGroup1Code->setChecked(true);
    Button8->setEnabled(false);
    Edit8->clear();
    openUserList(users::allUsers(Database2));
    button1->setEnabled(true);
    Panel2->hide();
    Label9->clear();
    Label14->clear();
    Button2->hide();
    Edit1->setFocus();
}

void Tpasswd_full::FormClose()
{
    Table1.clear();
    Table1Row = -1;
    Database1.close();
}

void Tpasswd_full::closeEvent(QCloseEvent* event)
{
    FormClose();
    event->accept();
}

// Tries the typed name and password, with three outcomes: no match shows a message, a password
// that differs as typed sets the level to 0, and a match takes the user's level. The menu rights
// are applied in all three cases. The signedIn signal follows a success or a changed level, so a
// failed try that leaves the level as it was sends none.
void Tpasswd_full::button1Click()
{
    // A new attempt ends the login before it, in whichever window that was
    // made: its user panel and its go-to-work are no longer anybody's.
    endEveryLogin();

    bool signedInNow = false;
    const int levelBefore = cmain::MPASS;
    openUserList(users::findUsers(Database2, Edit1->text(), Edit2->text()));
    if (Table1.isEmpty()) {
        showMessage(wrongLogin);
    } else if (Edit2->text() != Table1.first().passwd) {
        // The lookup ignores blanks around the password; the password as
        // typed must still be the user's.
        Label9->clear();
        Edit1->setFocus();
        cmain::MPASS = 0;
    } else {
        // A reference into Table1: replacing the list would leave it dangling, so signedIn takes a
        // copy of the user below.
        const users::User& user = Table1.first();
        setLevel(user.ac1);
        cmain::MPASS = user.ac1;
        signedInNow = true;
        // The staff row decides on going to work: without one the level still holds, but signedIn
        // stays empty and Button2 stays hidden.
        if (const auto staff = users::findStaff(Database2, user.per_no)) {
            myVar::M_POS_USER_NO = staff->sale_no;
            myVar::M_POS_USER_NAME = staff->sale_name;
            Label14->setText(myVar::M_POS_USER_NO + QStringLiteral(" : ") + myVar::M_POS_USER_NAME);
            openStaffList();
            Button2->show();
            Label9->setText(QStringLiteral("Hello ") + user.name);
            Button2->setFocus();
            signedIn = user;
        } else {
            Label14->clear();
            Label9->clear();
            showMessage(noStaff);
        }
    }
    applyMenuRights();
    if (signedInNow || cmain::MPASS != levelBefore)
        emit users::loginEvents().signedIn(cmain::MPASS);
    // The user panel is for the administrator who signed in here, not for
    // an attempt that left another window's level standing.
    const bool administrator = signedInNow && cmain::MPASS == 1;
    Panel2->setVisible(administrator);
    if (administrator)
        INIT_BUTTON();
}

// Makes the signed-in user the working user. The shared names in myVar are set before the signal
// so that its receivers read the new user, and the window closes last because closing leads to its
// deletion.
void Tpasswd_full::Button2Click()
{
    Edit1->clear();
    Edit2->clear();
    if (signedIn) {
        myVar::M_USER_NO = signedIn->per_no;
        myVar::M_USER_NAME = DECODE_PER_NAME(signedIn->per_no);
        myVar::M_POS_USER_NO = myVar::M_USER_NO;
        myVar::M_POS_USER_NAME = myVar::M_USER_NAME;
        emit users::loginEvents().wentToWork();
    }
    close();
}

// Switches the menu items to the states in logoutMenu, then resets every open login window and
// closes this one. menuItem can return nullptr, so the names in logoutMenu must exist in the main
// window.
void Tpasswd_full::Button3Click()
{
    if (cmain::main) {
        for (const users::MenuSwitch& item : users::logoutMenu())
            cmain::menuItem(*cmain::main, QString::fromLatin1(item.item))->setEnabled(item.on);
    }
    users::logOut();
    endEveryLogin();
    close();
}

// The staff code and name of the current row stay in their read-only fields until the staff search
// replaces them. The level starts at 5, so a new user has a level even when none is clicked.
void Tpasswd_full::Button4Click()
{
    HIDE_BUTTON();
    MPROCESS = Mode::Add;
    setLevel(5);
    Edit3->clear();
    Edit4->clear();
    Edit5->clear();
    Edit7->setFocus();
}

void Tpasswd_full::Button5Click()
{
    HIDE_BUTTON();
    MPROCESS = Mode::Edit;
    // With no current row editedUser stays empty, and Save then returns without doing anything.
    editedUser.reset();
    if (const users::User* row = currentUser()) {
        // What the save measures the user's changes against.
        editedUser = *row;
        Edit3->setText(row->name);
        Edit4->setText(row->usrname);
        Edit5->setText(row->passwd);
    }
    Edit7->setFocus();
}

// Saves the added or edited user. A failed write, a taken name or the loss of the last
// administrator leaves the mode and the typed fields as they are, so they can be corrected and
// saved again. NotAllowed ends the login in this window. A success goes back to Normal and rereads
// the list.
void Tpasswd_full::Button6Click()
{
    const bool adding = MPROCESS == Mode::Add;
    if (!adding && !(MPROCESS == Mode::Edit && editedUser))
        return;
    // Blanks around a name or password could never be typed at the login.
    const QString name = convert::Trim(Edit4->text());
    if (name.isEmpty())
        return;
    if (users::isBlankPassword(Edit5->text())) {
        dialogs::showMessage(captions::caption(noPassword, myVar::M_LANGQUE));
        Edit5->setFocus();
        return;
    }

    // An edited user whose stored level is outside 1 to 5 keeps it unless
    // one is chosen.
    const int checked = DBRadioGroup1Items->checkedId();
    // checkedId gives -1 when no item is checked. A user stored with level 7 shows no choice, so
    // on an edit -1 fails the test and 7 is kept; clicking item 3 gives 3.
    const int level = checked > 0 || adding ? checked : editedUser->ac1;
    // The values are placed by position: login name, password, name, level, staff code. The local
    // variable name is the login name from Edit4, while the name field of User comes from the
    // hidden Edit3.
    const users::User user{name, convert::Trim(Edit5->text()), Edit3->text(), level, Edit7->text()};
    users::Saved saved;
    try {
        saved = adding ? users::insertUser(Database1, user)
                       : users::updateUser(Database1, user, *editedUser, editedUser->usrname);
    } catch (const platform::DbError&) {
        dialogs::showError(QString::fromUtf8(saveFailed));
        return;
    }
    if (saved == users::Saved::NotAllowed) {
        endLogin();
        return;
    }
    if (saved == users::Saved::NameTaken) {
        dialogs::showMessage(QString::fromUtf8(nameTaken));
        return;
    }
    if (saved == users::Saved::LastAdministrator) {
        dialogs::showMessage(captions::caption(lastAdministrator, myVar::M_LANGQUE));
        if (QAbstractButton* level = DBRadioGroup1Items->checkedButton())
            level->setFocus();
        return;
    }

    SHOW_BUTTON();
    MPROCESS = Mode::Normal;
    // Reopening the list makes row 0 current, so the saved user is looked up again by login name;
    // if it is not found, row 0 stays current.
    openUserList(users::allUsers(Database2));
    for (int i = 0; i < Table1.size(); ++i) {
        if (Table1[i].usrname == name) {
            Table1Row = i;
            DataSource1DataChange();
            break;
        }
    }
}

void Tpasswd_full::Button7Click()
{
    DataSource1DataChange();
    SHOW_BUTTON();
    MPROCESS = Mode::Normal;
}

// Opens the staff list and preselects the current user's staff code, ignoring case. Panel4 is
// shown first because the height calculation counts the panels that are visible.
void Tpasswd_full::Button8Click()
{
    Panel4->show();
    fitStaffListToScreen();
    setHeight(searchHeight);
    HIDE_BUTTON_DETAIL();
    // The state table has just enabled this button, so it has to be switched off after that call,
    // not before.
    Button8->setEnabled(false);
    openStaffList();
    const users::User* row = currentUser();
    const QString code = row ? row->per_no : QString();
    for (int i = 0; i < query_per.rowCount(); ++i) {
        if (query_per.index(i, 0).data().toString().compare(code, Qt::CaseInsensitive) == 0) {
            DBGrid1->setCurrentIndex(query_per.index(i, 0));
            break;
        }
    }
}

// Takes the chosen staff member into the fields and restores the buttons that the open list had
// disabled. Add, Edit and the navigator stay off because the add or edit is still going on. The
// model is cleared last, since the code and name are read from it.
void Tpasswd_full::Button9Click()
{
    Panel4->hide();
    setHeight(normalHeight);
    for (QPushButton* button : {Button8, Button6, Button7})
        button->setEnabled(true);
    const int row = DBGrid1->currentIndex().row();
    Edit7->setText(row >= 0 ? query_per.index(row, 0).data().toString() : QString());
    Edit9->setText(row >= 0 ? query_per.index(row, 1).data().toString() : QString());
    query_per.clear();
}

// Connected to Enter in the search field. It selects the first row whose code or name begins with
// the text, matching case; an empty field matches the first row. The focus then goes to Button9,
// so a further Enter takes the row.
void Tpasswd_full::Edit8KeyPress()
{
    const int column = searchColumn();
    const QString text = Edit8->text();
    for (int i = 0; i < query_per.rowCount(); ++i) {
        if (query_per.index(i, column).data().toString().startsWith(text)) {
            DBGrid1->setCurrentIndex(query_per.index(i, 0));
            break;
        }
    }
    Button9->setFocus();
}

void Tpasswd_full::RadioGroup1Click()
{
    Edit8->clear();
    Edit8->setFocus();
}

void Tpasswd_full::DBGrid1CellClick(int row)
{
    Edit8->setText(query_per.index(row, searchColumn()).data().toString());
}

void Tpasswd_full::Image2Click()
{
    EditToolbar::openHelpVideo(QString::fromLatin1(helpVideo));
}

// Runs after a change of list or row so that the fields follow Table1Row. Without a current row
// they are filled from a default User.
void Tpasswd_full::DataSource1DataChange()
{
    const users::User* row = currentUser();
    const users::User none;
    const users::User& user = row ? *row : none;
    Edit7->setText(user.per_no);
    Edit9->setText(row ? DECODE_PER_NAME(user.per_no) : QString());
    Edit3->setText(user.name);
    Edit4->setText(user.usrname);
    Edit5->setText(user.passwd);
    setLevel(user.ac1);
}

QString Tpasswd_full::DECODE_PER_NAME(const QString& code)
{
    return users::staffName(Database1, code);
}

void Tpasswd_full::HIDE_BUTTON()
{
    setButtons(hideButtons);
}

void Tpasswd_full::SHOW_BUTTON()
{
    setButtons(showButtons);
}

void Tpasswd_full::INIT_BUTTON()
{
    setButtons(initButtons);
}

void Tpasswd_full::HIDE_BUTTON_DETAIL()
{
    setButtons(detailButtons);
}

// The order of the controls must match the order in the state tables. Taking the array by
// reference makes a table of another size a compile error.
void Tpasswd_full::setButtons(const int (&state)[6])
{
    QWidget* const controls[6] = {Button4, Button5, Button6, Button7, Button8, DBNavigator1};
    for (int i = 0; i < 6; ++i) {
        if (state[i] >= 0)
            controls[i]->setEnabled(state[i] == 1);
    }
}

// Includes this window, whose typed name and password are kept because button1Click reads them
// right after the call.
void Tpasswd_full::endEveryLogin()
{
    for (QWidget* window : QApplication::topLevelWidgets()) {
        auto* login = qobject_cast<Tpasswd_full*>(window);
        if (!login)
            continue;
        login->endLogin();
        // A name and password left in another window would sign its user
        // in again with one Enter, whoever stands at the desk now.
        if (login != this) {
            login->Edit1->clear();
            login->Edit2->clear();
        }
    }
}

// Takes this window back to its state before a login without touching the shared level. The panels
// are hidden before the height is set, since visible panels could hold the window at a larger
// least height.
void Tpasswd_full::endLogin()
{
    Panel2->hide();
    Panel4->hide();
    setHeight(normalHeight);
    SHOW_BUTTON();
    MPROCESS = Mode::Normal;
    editedUser.reset();
    // The list holds every user's password.
    openUserList({});
    query_per.clear();
    signedIn.reset();
    Button2->hide();
    Label9->clear();
    Label14->clear();
}

// Reads the shared level, so it has to run after cmain::MPASS is set.
void Tpasswd_full::applyMenuRights()
{
    if (!cmain::main)
        return;
    for (const users::MenuRight& right : users::menuRights())
        cmain::menuItem(*cmain::main, QString::fromLatin1(right.item))->setEnabled(users::isOn(right, cmain::MPASS));
}

void Tpasswd_full::openUserList(const QList<users::User>& rows)
{
    Table1 = rows;
    Table1Row = Table1.isEmpty() ? -1 : 0;
    DataSource1DataChange();
}

void Tpasswd_full::moveUser(int step)
{
    if (Table1.isEmpty())
        return;
    // Stops at the ends: with 3 users, a step of 1 from row 2 gives 3, clamped to 2. An empty list
    // must return earlier because its upper bound would be -1, below the lower bound 0.
    Table1Row = std::clamp(Table1Row + step, 0, int(Table1.size()) - 1);
    DataSource1DataChange();
}

void Tpasswd_full::openStaffList()
{
    query_per.setQuery(Database2.exec(QString::fromLatin1(staffList)));
    // The query model may load its rows in blocks; the searches loop up to rowCount and would miss
    // rows not yet loaded.
    platform::fetchAll(query_per);
    for (int column = 0; column < 2; ++column)
        query_per.setHeaderData(column, Qt::Horizontal, captions::caption(gridTitles[column], myVar::M_LANGQUE));
    if (query_per.rowCount() > 0)
        DBGrid1->setCurrentIndex(query_per.index(0, 0));
}

int Tpasswd_full::searchColumn() const
{
    return RadioGroup1Code->isChecked() ? 0 : 1;
}

// The pointer leads into Table1 and holds until the list is replaced, so callers use it at once or
// copy the row.
const users::User* Tpasswd_full::currentUser() const
{
    return Table1Row >= 0 && Table1Row < Table1.size() ? &Table1[Table1Row] : nullptr;
}

// Sets the list's least height to six rows, then measures how far the whole window with its frame
// would overshoot the usable screen and takes rows off. Starting from six at each call lets a
// window moved to a taller screen regain its rows.
void Tpasswd_full::fitStaffListToScreen()
{
    // Room for several staff members, so the search is not a peephole; on a
    // low screen (768 lines) as many as leave the whole window on it.
    constexpr int wantedRows = 6;
    constexpr int leastRows = 2;
    const int rowHeight = DBGrid1->verticalHeader()->defaultSectionSize();
    const int header = DBGrid1->horizontalHeader()->sizeHint().height();
    DBGrid1->setMinimumHeight(header + wantedRows * rowHeight);
    // The panels' least heights counted again with the list's.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    const QWindow* handle = windowHandle();
    const QScreen* screen = handle ? handle->screen() : nullptr;
    if (!screen)
        return;
    const QMargins frame = handle->frameMargins();
    const int over = minimumSizeHint().height() + frame.top() + frame.bottom()
                     - screen->availableGeometry().height();
    if (over <= 0)
        return;
    // The overshoot is rounded up to whole rows: with rows of 30 and an overshoot of 70, (70 + 29)
    // / 30 is 3, which leaves 3 rows. An overshoot of 200 gives 7, and the result -1 is raised to
    // 2.
    const int rows = std::max(leastRows, wantedRows - (over + rowHeight - 1) / rowHeight);
    DBGrid1->setMinimumHeight(header + rows * rowHeight);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
}

void Tpasswd_full::setHeight(int height)
{
    // The panels shown or hidden just now decide the least height first.
    layout()->activate();
    resize(width(), height);
    // Grown for the staff search, the window keeps its close button on the
    // screen.
    platform::keepWholeOnScreen(this);
}

void Tpasswd_full::setLevel(int level)
{
    // A level outside 1 to 5 shows no item chosen.
    DBRadioGroup1Items->setExclusive(false);
    // An exclusive group does not let its checked button be unchecked by setChecked, hence the
    // switch to non-exclusive around this loop.
    for (QAbstractButton* item : DBRadioGroup1Items->buttons())
        item->setChecked(DBRadioGroup1Items->id(item) == level);
    DBRadioGroup1Items->setExclusive(true);
}

// Qt's default Tab order follows the order in which controls are created, so the order of these
// calls and of the lines inside them matters. Connecting comes last because it uses the controls
// of all three panels.
void Tpasswd_full::buildControls()
{
    buildLoginPanel();
    buildUserPanel();
    buildSearchPanel();

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Panel1);
    layout->addWidget(Panel2);
    // With stretch 1 the staff panel takes the spare height while it is shown. When it is hidden,
    // the stretch at the end takes that height and keeps the other panels at the top.
    layout->addWidget(Panel4, 1);
    layout->addStretch();
    connectControls();
}

void Tpasswd_full::buildLoginPanel()
{
    Panel1 = panel(this, "Panel1");
    Label1 = named(new QLabel(Panel1), "Label1");
    Edit1 = named(new QLineEdit(Panel1), "Edit1");
    Label2 = named(new QLabel(Panel1), "Label2");
    Edit2 = named(new QLineEdit(Panel1), "Edit2");
    Edit2->setEchoMode(QLineEdit::Password);
    auto* passwordStyle = new PasswordStyle;
    // setStyle does not take ownership, so the style is made a child of the field and is deleted
    // with it.
    passwordStyle->setParent(Edit2);
    Edit2->setStyle(passwordStyle);
    for (QLineEdit* edit : {Edit1, Edit2})
        edit->setMinimumWidth(200);
    button1 = named(new QPushButton(Panel1), "button1");
    // Enter presses a focused push button that is auto-default; outside a QDialog that is off
    // unless set.
    button1->setAutoDefault(true);
    Image2 = named(new QToolButton(Panel1), "Image2");
    Image2->setIcon(style()->standardIcon(QStyle::SP_MessageBoxQuestion));
    Image2->setAutoRaise(true);
    Label9 = named(new QLabel(Panel1), "Label9");
    Label14 = named(new QLabel(Panel1), "Label14");
    for (QLabel* label : {Label9, Label14}) {
        label->setAlignment(Qt::AlignCenter);
        label->setStyleSheet(QStringLiteral("color: red"));
    }
    Button2 = named(new QPushButton(Panel1), "Button2");
    Button3 = named(new QPushButton(Panel1), "Button3");
    for (QPushButton* button : {Button2, Button3})
        button->setAutoDefault(true);

    auto* loginGrid = new QGridLayout(Panel1);
    loginGrid->addWidget(Label1, 0, 0);
    loginGrid->addWidget(Edit1, 0, 1);
    loginGrid->addWidget(button1, 0, 2);
    loginGrid->addWidget(Label2, 1, 0);
    loginGrid->addWidget(Edit2, 1, 1);
    loginGrid->addWidget(Image2, 1, 2, Qt::AlignCenter);
    loginGrid->addWidget(Label9, 2, 0, 1, 3);
    loginGrid->addWidget(Label14, 3, 0, 1, 3);
    auto* loginButtons = new QHBoxLayout;
    loginButtons->addStretch();
    loginButtons->addWidget(Button2);
    loginButtons->addWidget(Button3);
    loginGrid->addLayout(loginButtons, 4, 0, 1, 3);
}

void Tpasswd_full::buildUserPanel()
{
    Panel2 = panel(this, "Panel2");
    Panel3 = panel(Panel2, "Panel3");
    Button4 = named(new QPushButton(Panel3), "Button4");
    Button5 = named(new QPushButton(Panel3), "Button5");
    // The arrows sit in one container, so a single entry in the state tables enables or disables
    // both.
    DBNavigator1 = named(new QWidget(Panel3), "DBNavigator1");
    DBNavigator1Prior = named(new QToolButton(DBNavigator1), "DBNavigator1Prior");
    DBNavigator1Prior->setArrowType(Qt::LeftArrow);
    DBNavigator1Next = named(new QToolButton(DBNavigator1), "DBNavigator1Next");
    DBNavigator1Next->setArrowType(Qt::RightArrow);
    auto* navigator = new QHBoxLayout(DBNavigator1);
    navigator->setContentsMargins(0, 0, 0, 0);
    navigator->addWidget(DBNavigator1Prior);
    navigator->addWidget(DBNavigator1Next);
    Button6 = named(new QPushButton(Panel3), "Button6");
    Button7 = named(new QPushButton(Panel3), "Button7");
    auto* toolbar = new QHBoxLayout(Panel3);
    for (QWidget* control : std::initializer_list<QWidget*>{Button4, Button5, DBNavigator1, Button6, Button7})
        toolbar->addWidget(control);
    toolbar->addStretch();

    Label11 = named(new QLabel(Panel2), "Label11");
    Edit7 = named(new QLineEdit(Panel2), "Edit7");
    Edit7->setReadOnly(true);
    Button8 = named(new QPushButton(Panel2), "Button8");
    Label10 = named(new QLabel(Panel2), "Label10");
    Edit9 = named(new QLineEdit(Panel2), "Edit9");
    Edit9->setReadOnly(true);
    // Hidden but in use: Edit loads the user's name into it and Save reads it back, so changing
    // the other fields keeps the name.
    Edit3 = named(new QLineEdit(Panel2), "Edit3");
    Edit3->hide();
    Label3 = named(new QLabel(Panel2), "Label3");
    DBRadioGroup1 = named(new QGroupBox(Panel2), "DBRadioGroup1");
    DBRadioGroup1Items = new QButtonGroup(DBRadioGroup1);
    auto* levels = new QHBoxLayout(DBRadioGroup1);
    for (int level = 1; level <= 5; ++level) {
        auto* item = new QRadioButton(QString::number(level), DBRadioGroup1);
        // The id is the level itself, so checkedId can be stored directly and setLevel can compare
        // against it.
        DBRadioGroup1Items->addButton(item, level);
        levels->addWidget(item);
    }
    Label4 = named(new QLabel(Panel2), "Label4");
    Edit4 = named(new QLineEdit(Panel2), "Edit4");
    Label5 = named(new QLabel(Panel2), "Label5");
    Edit5 = named(new QLineEdit(Panel2), "Edit5");
    for (QLineEdit* edit : {Edit4, Edit5})
        platform::limitLength(edit, 16);
    Label13 = named(new QLabel(Panel2), "Label13");
    Label8 = named(new QLabel(Panel2), "Label8");
    Label7 = named(new QLabel(Panel2), "Label7");

    auto* userGrid = new QGridLayout(Panel2);
    userGrid->addWidget(Panel3, 0, 0, 1, 3);
    userGrid->addWidget(Label11, 1, 0);
    userGrid->addWidget(Edit7, 1, 1);
    userGrid->addWidget(Button8, 1, 2);
    userGrid->addWidget(Label10, 2, 0);
    userGrid->addWidget(Edit9, 2, 1, 1, 2);
    userGrid->addWidget(Label3, 3, 0);
    userGrid->addWidget(DBRadioGroup1, 3, 1, 1, 2);
    userGrid->addWidget(Label4, 4, 0);
    userGrid->addWidget(Edit4, 4, 1, 1, 2);
    userGrid->addWidget(Label5, 5, 0);
    userGrid->addWidget(Edit5, 5, 1, 1, 2);
    userGrid->addWidget(Label13, 6, 0, 2, 1, Qt::AlignTop);
    userGrid->addWidget(Label8, 6, 1, 1, 2);
    userGrid->addWidget(Label7, 7, 1, 1, 2);

    // The user panel shows after an administrator's login.
    Panel2->hide();
}

void Tpasswd_full::buildSearchPanel()
{
    Panel4 = panel(this, "Panel4");
    RadioGroup1 = named(new QGroupBox(Panel4), "RadioGroup1");
    RadioGroup1Code = named(new QRadioButton(RadioGroup1), "RadioGroup1Code");
    RadioGroup1Name = named(new QRadioButton(RadioGroup1), "RadioGroup1Name");
    RadioGroup1Items = new QButtonGroup(RadioGroup1);
    auto* searchKinds = new QHBoxLayout(RadioGroup1);
    for (QRadioButton* item : {RadioGroup1Code, RadioGroup1Name}) {
        RadioGroup1Items->addButton(item);
        searchKinds->addWidget(item);
    }
    Label12 = named(new QLabel(Panel4), "Label12");
    Edit8 = named(new QLineEdit(Panel4), "Edit8");
    DBGrid1 = platform::listGrid(Panel4, "DBGrid1");
    // The grid stays bound to this member, so setting or clearing its query updates the grid
    // without further calls.
    DBGrid1->setModel(&query_per);
    DBGrid1->horizontalHeader()->setStretchLastSection(true);
    Button9 = named(new QPushButton(Panel4), "Button9");
    Button9->setAutoDefault(true);
    // Close beside the search text and the search kinds close around their
    // items: the window grown for the search stays within a low screen.
    searchKinds->setContentsMargins(9, 2, 9, 2);
    auto* searchGrid = new QGridLayout(Panel4);
    searchGrid->addWidget(RadioGroup1, 0, 0, 1, 3);
    searchGrid->addWidget(Label12, 1, 0);
    searchGrid->addWidget(Edit8, 1, 1);
    searchGrid->addWidget(Button9, 1, 2);
    searchGrid->addWidget(DBGrid1, 2, 0, 1, 3);
    // The search panel shows only while the window is made tall for it.
    Panel4->hide();
}

void Tpasswd_full::connectControls()
{
    // Enter moves on: name to password to Login (which a further Enter
    // presses); the user's names to the user name, it to the password.
    platform::enterMovesTo(Edit1, Edit2);
    platform::enterMovesTo(Edit2, button1);
    for (QLineEdit* edit : {Edit3, Edit9})
        platform::enterMovesTo(edit, Edit4);
    platform::enterMovesTo(Edit4, Edit5);
    connect(Edit8, &QLineEdit::returnPressed, this, &Tpasswd_full::Edit8KeyPress);

    connect(button1, &QPushButton::clicked, this, &Tpasswd_full::button1Click);
    connect(Button2, &QPushButton::clicked, this, &Tpasswd_full::Button2Click);
    connect(Button3, &QPushButton::clicked, this, &Tpasswd_full::Button3Click);
    connect(Button4, &QPushButton::clicked, this, &Tpasswd_full::Button4Click);
    connect(Button5, &QPushButton::clicked, this, &Tpasswd_full::Button5Click);
    connect(Button6, &QPushButton::clicked, this, &Tpasswd_full::Button6Click);
    connect(Button7, &QPushButton::clicked, this, &Tpasswd_full::Button7Click);
    connect(Button8, &QPushButton::clicked, this, &Tpasswd_full::Button8Click);
    connect(Button9, &QPushButton::clicked, this, &Tpasswd_full::Button9Click);
    connect(Image2, &QToolButton::clicked, this, &Tpasswd_full::Image2Click);
    connect(DBNavigator1Prior, &QToolButton::clicked, this, [this] { moveUser(-1); });
    connect(DBNavigator1Next, &QToolButton::clicked, this, [this] { moveUser(1); });
    // buttonClicked comes from a click, not from setChecked, so the preset in FormActivate does
    // not clear the search field or move the focus.
    connect(RadioGroup1Items, &QButtonGroup::buttonClicked, this, &Tpasswd_full::RadioGroup1Click);
    // An arrow chooses the search kind or the level as a click does, the
    // focus staying on the item for the next arrow.
    for (QButtonGroup* items : {RadioGroup1Items, DBRadioGroup1Items})
        platform::arrowsChooseAsClick(items);
    // setCurrentIndex does not send clicked, so a row found by the search leaves the typed text
    // alone.
    connect(DBGrid1, &QTableView::clicked, this, [this](const QModelIndex& index) { DBGrid1CellClick(index.row()); });
}

}  // namespace cpasswd_full

#pragma once
// The stay screen: stays, services and sales as documents of kind 1 (no VAT)
// or 2 (VAT). Opened to add (M_PARA "1") it steps through the open stays of a
// room and adds new ones; opened to edit ("0") it steps through every
// document of a room, edits, deletes and reprints them.
//
// Each window keeps its own working state (the open document's header T,
// its customer cust, the line being entered M1, the modes, the booking
// found, the edit permission): two stay screens open at once never
// save one another's customer or booking. What is computed or written without
// a widget lives in the stay_* routines beside this unit; this unit moves the
// values between them and the controls. Its controls are built in
// cmobile_form.cpp, what they do in cmobile.cpp and the cmobile_*.cpp files
// beside it, one concern each.

#include "documents/document_screen.h"
#include "documents/stay_lines.h"
#include "platform/database.h"
#include "registries/cRef_Cust_Sql.h"

#include <QDate>
#include <QPointer>
#include <QSqlQueryModel>
#include <QSqlRecord>
#include <QStandardItemModel>
#include <QTimer>
#include <QWidget>
#include <array>
#include <optional>
#include <utility>

class QComboBox;
class QFrame;
class QLabel;
class QLayout;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QStackedWidget;
class QTableView;
class QToolButton;
class QVBoxLayout;

namespace platform {
class DateField;
class Image;
class RadioGroup;
}  // namespace platform

namespace cmobile {
struct NightsTexts;
}
namespace captions {
struct Texts;
}

class Tmobile : public DocumentScreen, public CustomerReceiver {
    Q_OBJECT

public:
    explicit Tmobile(QWidget* parent = nullptr);
    ~Tmobile() override;

    // ---- Working state of this window -------------------------------------
    // The open document, its customer and the line being entered: the
    // values the stay_* routines read and write.
    cmobile::Header T;
    cmobile::Customer cust;
    cmobile::Line M1;
    // The open document's header as it was read from the store, beside T,
    // which the window's own steps change: an edit is saved only while the
    // stored header is still this one.
    cmobile::Header loadedHeader;

    QString M_PARA;            // "1" opened to add, "0" opened to edit
    bool MPASS_EDIT = false;   // this window's edit permission
    QString MTYPE_VAT, MHAVE_VAT, MPOS_PRINT, MTIMMER, MCOM_PORT, MLINE5, MVIEW1;
    QString MACCESSORY_NAME;
    QString MOF_NO, MOF_NAME, MOF_ADD1, MOF_ADD2;
    double SCALE1 = 0, SCALE2 = 0, SCALE3 = 0, SCALE4 = 0, SCALE5 = 0;
    int MBOOK_ID = 0;          // the booking the last check found; 0 none

    QString MSALE_NO, MSALE_NAME;
    double MDISC_MAIN_BATH = 0;  // bill discount as last read
    double MEARN_BATH = 0;       // deposit as last read
    double MGRANDTOTAL = 0;      // grand total of the document shown
    QString M1WARN_TERM;         // the working line's warranty term
    QString M_OLD_PRO_NO;        // the working line's product when the panel opened
    double MHAVE = 0;            // available quantity of the product picked (an edited line's own left out)
    double MCASH = 0;            // amount received, as last typed
    double MCHANGE = 0;

    // ---- Routines ----------------------------------------------------------
    void SWITCH_LANGUAGE();
    void SWAP_EDIT();
    void SWAP_CUST();
    void writeNights(const cmobile::NightsTexts& texts, double nights);

    void FILL_LIST_ACCESSORY(const QString& mode);
    void GET_MASTER_ACCESSORY_NO(const QString& room, const QString& mode);
    bool CHECK_ROOM_BOOKING(const QString& room);
    void Data_MasterDataChange();
    void DataSource4DataChange() override;
    void DBGrid2KeyPress();
    void GROUP_SEARCH();

    // CustomerReceiver: the customer register closed as this window's picker.
    void takeCustomer(const cRef_Cust_Sql::PickedCustomer& customer) override;

    // ---- Handlers ----------------------------------------------------------
    void Button4Click();        // help tab: back
    void Image1Click();         // refresh the room list
    void Combobox2CloseUp();    // a room chosen in the drop-down
    void Button29Click();       // room-name list: take the room
    void Button23Click();       // booking check
    void Button18Click();       // take the booking over
    void Button28Click();       // back without taking over
    void Button31Click();       // agent list
    void Button32Click();       // agent list: take the agent
    void agentListClosed();     // agent list: left without an agent (Esc)
    void DateTimePickerChange();
    void DateTimePicker1Exit(Qt::FocusReason reason);
    void Edit2Enter();
    void Edit15KeyPress();
    void loadFound(const QSqlRecord& found);
    void RadioGroup2Click();
    void Edit26KeyPress();
    void DBGrid1CellClick();
    void Button7Click();        // customer list: take the customer
    void Button3Click();        // customer list: leave
    void Button88Click() override;
    void ComboBox1KeyPress();
    void ComboBox3Change();
    void MaskEdit1KeyPress() override;
    void DBGrid3CellClick() override;
    void DBGrid3KeyPress() override;
    void Edit5KeyPress();
    void Edit5Exit();
    void Edit8KeyPress();
    void Button21Click();       // room charge line
    void Timer2Timer();
    void Button20Click();       // cash tab
    void Edit21KeyPress();      // amount received
    void Button19Click();       // pay and close
    void Button30Click();       // leave the cash tab
    // False while the cash tab stays open: the stored total changed and
    // the new amount is asked for.
    bool POST_CASH();
    void Button13Click();       // reopen
    void Button5Click();        // print receipt
    void Button14Click();       // invoice
    void Button33Click();       // check-in slip

    // ---- Controls ----------------------------------------------------------
    QFrame* Panel2;  // toolbar
    QToolButton* SpeedButton1;
    QToolButton* SpeedButton4;
    QToolButton* SpeedButton3;
    QToolButton* SpeedButton5;
    QFrame* DBNavigator1;
    QToolButton* DBNavigatorPrior;
    QToolButton* DBNavigatorNext;
    QPushButton* Button20;
    QPushButton* Button14;
    QPushButton* Button33;
    QPushButton* Button5;
    QToolButton* SpeedButton2;
    QLabel* Shape2;  // mode lamp

    QStackedWidget* PageControl1;
    QWidget* TabSheet1;
    QWidget* Inv_Seek;
    QWidget* help_inv;
    QWidget* fine_cust_mobile;
    QWidget* status;
    QWidget* cash;

    // Working tab: document header.
    QLabel* Label3;
    QLineEdit* DBEdit2;  // number
    QLabel* Label5;
    platform::DateField* DBEdit1;  // date
    QLabel* Label7;
    QComboBox* ComboBox1;  // credit term
    QLabel* Label4;
    platform::DateField* DBEdit4;  // due date
    QLabel* Shape6;      // document status

    // Customer.
    QLabel* Label17;
    QLineEdit* Edit2;
    QPushButton* Button10;
    QLabel* Label2;
    QLineEdit* Edit3;
    QLabel* Label31;
    QLineEdit* Edit4;
    QLineEdit* Edit9;
    QLabel* Label32;
    QLineEdit* Edit11;
    QLabel* Label33;
    QLineEdit* Edit12;
    QLabel* Label34;
    QLineEdit* Edit13;
    QLabel* Label35;
    QLineEdit* Edit14;

    // Room and nights.
    QFrame* Panel17;
    QLabel* Label63;
    QComboBox* Combobox2;
    platform::Image* Image1;
    QPushButton* BitBtn4;
    QLabel* Label77;
    QLabel* Label48;
    QLabel* Label80;
    QLabel* lblRoomType;
    QStackedWidget* PageControl2;
    QWidget* time;
    QLabel* Label49;
    platform::DateField* DateTimePicker1;
    QLabel* Label83;
    QLabel* Label68;
    platform::DateField* DateTimePicker2;
    QLabel* Label75;
    QPushButton* Button23;
    platform::Image* Image3;

    // Staff, reference, discount, agent, remark.
    QLabel* Label6;
    QComboBox* ComboBox3;
    QLabel* Label8;
    QLineEdit* DBEdit3;
    QLabel* Label24;
    QLineEdit* DBEdit6;
    QLineEdit* Edit19;  // deposit, never shown
    QLabel* Label82;
    QLineEdit* Edit24;
    QPushButton* Button31;
    QLabel* Label72;
    QPlainTextEdit* Memo2;

    // Lines and totals.
    QLabel* Label29;
    QTableView* DBGrid2;
    QPushButton* BitBtn1;
    QPushButton* BitBtn3;
    QPushButton* BitBtn2;
    QLabel* Label53;
    QLabel* Label55;
    QLabel* Label56;
    QLabel* Label50;
    QLabel* Label19;
    QLabel* Label44;
    QLabel* Label60;
    QLabel* Label16;
    QLabel* Label62;
    QLabel* Label11;
    QLabel* Panel3;  // grand total
    QLabel* Label9;
    QPushButton* Button13;  // reopen
    QPushButton* Button88;  // Save
    QToolButton* SpeedButton6;  // Cancel

    // Room-name list and agent list, floating over the working tab.
    QFrame* Panel26;
    QTableView* DBGrid5;
    QPushButton* Button29;
    QFrame* Panel27;
    QTableView* DBGrid7;
    QPushButton* Button32;

    // Search tab.
    QLabel* Label13;
    QLineEdit* Edit15;
    platform::RadioGroup* RadioGroup3;
    platform::RadioGroup* RadioGroup4;
    QTableView* DBGrid4;
    QPushButton* Button6;

    // Help tab.
    QLabel* Label40;
    QPushButton* Button4;

    // Customer list tab.
    QLineEdit* Edit26;
    platform::RadioGroup* RadioGroup2;
    QTableView* DBGrid1;
    QPushButton* Button7;
    QPushButton* Button3;

    // Booking tab.
    QLabel* Label74;
    QPlainTextEdit* Memo3;
    QTableView* DBGrid6;
    QPushButton* Button18;
    QPushButton* Button28;

    // Cash tab.
    QLabel* Label57;
    QLineEdit* Edit22;
    QLabel* Label58;
    QLineEdit* Edit21;
    QLabel* Label59;
    QLabel* Label61;
    platform::RadioGroup* RadioGroup5;
    QLabel* Label64;
    QLineEdit* Edit23;
    QPushButton* Button19;
    QPushButton* Button30;

    // Line panel.
    QFrame* Panel8;
    QLabel* Shape3;
    platform::RadioGroup* RadioGroup1;
    QTableView* DBGrid3;
    QLabel* Label36;
    QLineEdit* MaskEdit1;
    QLabel* Label37;
    QLineEdit* Edit8;
    QLabel* Label1;
    QLineEdit* DBEdit17;
    QLabel* Label18;
    QLineEdit* DBEdit18;
    QLabel* Label38;
    QLineEdit* Edit5;
    QLabel* Label39;
    QLineEdit* Edit7;
    QLabel* Label41;
    QLineEdit* Edit10;
    QLabel* Label42;
    QLineEdit* Edit6;
    QLabel* Label12;
    QLineEdit* DBEdit19;
    QLineEdit* Edit1;
    QLabel* Label15;
    QLabel* Shape4;
    QLabel* Label25;
    QLabel* Image2;
    QLabel* Label20;
    QPushButton* Button2;
    QPushButton* Button1;
    QPushButton* Button11;
    QPushButton* Button21;
    QFrame* Panel18;
    QLabel* Label43;

    // Saved notice and its timer.
    QLabel* Panel19;
    QTimer Timer2;

    // Permission panel.
    QFrame* Panel20;
    QLabel* Label65;
    QLineEdit* Edit16;
    QLabel* Label66;
    QLineEdit* Edit20;
    QPushButton* Button16;
    QPushButton* Button17;
    QPushButton* Button15;

    // Data sets shown in grids.
    QSqlQueryModel q_master;      // documents of the chosen room
    QSqlQueryModel ListRoomName;  // the room-name list
    QSqlQueryModel ListBroker;    // the agent list
    QSqlQueryModel Query_Booking; // bookings found by the check
    QSqlQueryModel list_sale;     // staff behind the staff field
    QSqlQueryModel Query_Search;  // the search list
    QSqlQueryModel list_cust;     // the customer list
    QStandardItemModel Table4;    // the lines of the document shown

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    // The save's refusals of the two dates, which their fields give too.
    static const captions::Texts& SAVE_BAD_DATE;
    static const captions::Texts SAVE_BAD_DUE_DATE;

    void buildToolbar();
    void buildWorkingTab();
    QLayout* buildDocumentHeader();
    QLayout* buildCustomerFields();
    void buildRoomAndNights();
    QLayout* buildStaffAndAgent();
    QLayout* buildLinesAndTotals();
    void layOutWorkingTab(QLayout* head, QLayout* customer, QLayout* other, QLayout* totals);
    void connectWorkingTab();
    void buildSearchTab();
    void buildHelpTab();
    void buildCustomerTab();
    void buildBookingTab();
    void buildCashTab();
    void buildFloatingPanels();
    void limitTextFields();
    void buildLinePanel();
    void buildLineFields();
    QVBoxLayout* layOutLinePanel();
    void buildPriceLevels(QVBoxLayout* picture);
    void connectLinePanel();
    void buildPermissionPanel();
    void openForBrowsing() override;
    void showSaved(const QString& invNo, const QString& room);
    // Another open stay holds the room: asked whether this stay shares it.
    bool roomShareAgreed(const QString& occupiedBy) const;
    void showProductPicture(const QString& code);
    void showStockFlag(bool counted, const captions::Texts* texts = nullptr);
    void takeProduct(bool ownCaption);
    void showAvailable(double available);
    bool lookUpTypedProduct();
    bool takeTypedProduct();
    // The line fields a typed code fills at OK unless the user typed in
    // them, and what the panel last put in them.
    QList<QLineEdit*> lineEntryFields() const;
    void rememberFilledLine();
    void startFreeTextLine();
    bool freeTextLine() const;
    void showProductList() override;
    void showEditedLine() override;
    void startNewLine() override;
    void searchByChanged() override;
    void countStock() override;
    bool takeLineProduct() override;
    bool lineStockAllows() override;
    void postLine() override;
    void takeStoredHeader() override;
    // The stored header taken as the window's and the one it loaded, and
    // shown with its number, room, nights, state, staff and customer.
    void showStoredHeader(const cmobile::Header& stored);
    void deleteChosenLine() override;
    void afterLineChange(const cmobile::Totals& totals);
    void showPriceLevels(bool on);
    void priceButtonClick(int k);
    void firstActivation() override;
    void formCreated() override;
    void showMode(Mode mode) override;
    bool mayAdd() const override;
    bool mayEdit() override;
    void editBegun() override;
    void searchOpened() override;
    void startNewDocument(const QString& today) override;
    void termChosen() override;
    void openPartyPicker() override;
    void partyCodeEmpty() override;
    void lookUpPartyCode() override;
    void setUpDocumentDelete();
    void readSettings();
    void loadPictures();
    void fillStaffList();
    void showMainTab();
    QString browsingRooms() const;
    void showLineMode() override;
    void emptyWorkingLine() override;
    void linePanelClosed() override;
    bool mayDiscard() const override;
    void undoEntering() override;
    void showAfterDiscard() override;
    void showStoredDocument() override;
    void showAmountDue();
    void refineButtons(bool entering) override;
    void enableEditDelete();
    void clearCustomerFields();
    void forgetCustomer();
    void showRoomLabels(const QString& room);
    void openDocumentList(const cmobile::Statement& list);
    void stepDocument(int step);
    QString currentMasterNo() const;
    void showLines();
    int currentLine() const;
    void showTotals();
    void openCustomerList();
    QString customerListField() const;
    std::optional<cmobile::Customer> chosenCustomer();
    void takeFoundCustomer(const cmobile::Customer& customer);
    void selectTermByIndexText(const QString& term);
    QSqlRecord bookingRow() const;
    void selectTermByText(const QString& text);
    // The first and last night of stored texts; none, said so, when either
    // is not a date.
    std::optional<std::pair<QDate, QDate>> nightDates(const QString& first, const QString& last) const;
    // A night picker of the nights page, refusing what is no date with the
    // screen's night message.
    platform::DateField* nightPicker(QWidget* page, const char* name);
    // A lamp's colour for a mode, and a lamp painted in a colour.
    static QString colourOfMode(Mode mode);
    static void paintLamp(QLabel* lamp, const QString& colour);

    std::optional<cmobile::Product> TBPart_;  // the product loaded in the line panel
    cmobile::RoomPrices roomPrices_;           // prices of the room charge line's room
    std::array<QPushButton*, 5> priceButtons_{};  // Button22, 24, 25, 26, 27
    // The amount received typed on the cash tab, and for which document.
    std::optional<std::pair<QString, double>> cashTyped_;
    // That amount in the money type, for the change worked out again when
    // the payment is refused: a double keeps 15 significant digits only.
    platform::Currency received_;
    // The stored grand total when the cash tab showed its amount due: the
    // payment is taken only while it is still that.
    double totalAtCashTab_ = 0;
    cmobile::PriceLevels levels_;  // the price-level row read at activation
    QString roomSharedWith_;       // the open stay the user just agreed to share the room with
    double storedQty_ = 0;         // the edited line's stored quantity
    QStringList filledLine_;       // lineEntryFields as the panel last filled them
    // The code field's text of the product in the working line; empty when
    // none was taken since the panel opened or the last post.
    QString pickedText_;
    int masterRow_ = -1;          // the document list's current row
    bool currentHeader_ = false;  // a document is shown
    QVector<cmobile::Line> lines_;  // its lines, as the grid shows them
};

namespace cmobile {

// The stay screen opened last.
extern QPointer<Tmobile> mobile;

}  // namespace cmobile

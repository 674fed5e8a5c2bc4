#pragma once
// The purchase screen: purchases of goods from vendors as documents of kind 3
// (no VAT) or 4 (with VAT) in order0 and order1. One document at a time: its
// header with the vendor and the staff member, its lines entered one by one
// in the line panel, the series list with navigation and search. A purchase
// line of a product that counts stock sets the product's prices.
//
// Each window keeps its own state (kind, modes, the open document, the line
// being entered, the series position); only the edit permission
// (myVar::MPASS_EDIT) and the kind last activated (cmain::MPARAMETER) are
// shared. The vendor and staff registers opened as pickers write into the
// window that opened them.

#include "documents/document_screen.h"
#include "platform/database.h"
#include "purchasing/purchase_document.h"
#include "purchasing/purchase_math.h"
#include "registries/cRef_Sale_Sql.h"
#include "registries/cRef_Supply_Sql.h"

#include <QItemSelectionModel>
#include <QPointer>
#include <QSqlQueryModel>
#include <QTimer>
#include <QWidget>
#include <optional>

class DBNavigator;
class QComboBox;
class QFrame;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QStackedWidget;
class QTableView;
class QToolButton;

namespace platform {
class DateField;
class Image;
class RadioGroup;
}  // namespace platform

namespace cInstock {
// A document's lines as the lines grid shows them: quantities and prices
// with their display masks, right-aligned.
class LinesModel : public QSqlQueryModel {
public:
    QVariant data(const QModelIndex& index, int role) const override;
};
}  // namespace cInstock

class Tinstock : public DocumentScreen, public VendorReceiver, public StaffReceiver {
    Q_OBJECT
public:
    explicit Tinstock(QWidget* parent = nullptr);
    ~Tinstock() override;

    using Currency = platform::Currency;

    // State of the window.
    int MSUM_RECCORD = 0;                // documents in the series
    int MPOINTER_RECCORD = 0;            // position of the open document
    int MOLD_POINTER_RECCORD = 0;        // position before Add
    QString MOF_NO;
    QString MHAVE_VAT, MTYPE_VAT;

    cInstock::PurchaseHeader T;          // the open document's header values
    QSqlRecord loadedHeader;             // the open document's header row as loaded

    // The vendor of the open document.
    QString MCUST_NO, MCUST_NAME, MCUST_ATTN, MCUST_CARD, MCUST_BIRTH, MCUST_ADD1, MCUST_ADD2,
        MCUST_ADD4, MCUST_ZIP, MCUST_TEL, MCUST_FAX, MGROUP, MCUST_CRE;
    Currency MCUST_DISC;
    // The staff member of the open document.
    QString MSALE_NO, MSALE_NAME;

    // The line being entered, and the line panel's working values.
    cInstock::LineRecord M1;
    QString M_OLD_PRO_NO;
    Currency MSCALE1, MSCALE2, MSCALE3, MSCALE4, MSCALE5;
    Currency MHAVE, MOLD_QTY, MNEW_QTY;
    QString MUPSTOCK = QStringLiteral("1");
    QString M1PICKED;                    // the product looked up since the panel opened or the last post

    // Totals of the open document.
    Currency MSUMNET, MSUMDISCOUNT, MSUMTAX, MGRANDTOTAL, MDISC_MAIN_BATH;

    // Creation, activation, closing.
    void SWITCH_LANGQUE();
    void SWAP_EDIT();
    void SHOW_NO_DATA();

    // Toolbar.
    void FormClick();
    void Button26Click();

    // Document list, navigation and search.
    void PROCESS_SUM_RECORD();
    void GET_MASTER();
    void OPEN_MASTER(int position);
    void Data_MasterDataChange();
    void Edit15KeyPress();
    void Button25Click();
    void Button24Click();
    void loadFound(const QSqlRecord& found);
    void Button20Click();
    void Button18Click();
    void Button19Click();
    void Button21Click();
    void Button22Click();

    // Header.
    void Button88Click() override;
    void ComboBox1Click();
    void DBEdit6KeyPress();
    void ComboBox3Exit();
    void Timer1Timer();

    // VendorReceiver, StaffReceiver.
    void takeVendor(const cRef_Supply_Sql::PickedVendor& vendor) override;
    void takeStaff(const cRef_Sale_Sql::PickedStaff& staff) override;

    // Line panel.
    void AFTER_QUERY();
    void DBGrid3KeyPress() override;
    void DBGrid3CellClick() override;
    void MaskEdit1KeyPress() override;
    void REFRESHSTOCK();
    void DataSource4DataChange() override;
    void Edit5KeyPress();
    void sellingPriceExit(int field);
    void SHOW_SERIAL(const QString& proNo, const QString& lot);
    void Button12Click();
    void Button14Click();
    void Button13Click();
    void Button23Click();

    // Controls. Toolbar.
    QFrame* Panel2;
    QToolButton* SpeedButton5;
    QToolButton* SpeedButton1;
    QToolButton* SpeedButton4;
    QToolButton* SpeedButton3;
    DBNavigator* DBNavigator1;
    QPushButton* Button20;
    QPushButton* Button18;
    QPushButton* Button19;
    QPushButton* Button21;
    QPushButton* Button22;
    QToolButton* SpeedButton6;
    QPushButton* Button88;
    QToolButton* SpeedButton10;
    QToolButton* SpeedButton7;
    QToolButton* SpeedButton2;
    QToolButton* SpeedButton9;

    QStackedWidget* PageControl1;
    QWidget* TabSheet1;
    QWidget* Inv_Seek;

    // Header area.
    QWidget* Panel6;
    QLineEdit* Edit2;
    QPushButton* Button10;
    QLineEdit* Edit3;
    QLineEdit* Edit4;
    QLineEdit* Edit9;
    QLineEdit* Edit11;
    QLineEdit* Edit12;
    QLineEdit* Edit13;
    QLineEdit* Edit14;
    QLineEdit* Edit23;
    QLineEdit* Edit24;
    QLineEdit* DBEdit2;
    platform::DateField* DBEdit1;
    QComboBox* ComboBox1;
    platform::DateField* DBEdit4;
    QLineEdit* DBEdit3;
    QLineEdit* ComboBox3;
    QPushButton* Button26;
    platform::Image* Image1;

    // Lines and totals.
    QTableView* DBGrid2;
    QFrame* Panel9;
    QPushButton* BitBtn1;
    QPushButton* BitBtn3;
    QPushButton* BitBtn2;
    QFrame* Panel12;
    QLabel* Label55;
    QLabel* Label24;
    QLineEdit* DBEdit6;
    QLabel* Label50;
    QLabel* Label60;
    QLabel* Label16;
    QLabel* Label62;
    QLabel* LabelGrandTotal;
    QFrame* Panel1;
    QLabel* Panel3;
    QLabel* Panel19;

    // Search tab.
    platform::RadioGroup* RadioGroup3;
    QLabel* Label13;
    QLineEdit* Edit15;
    QTableView* DBGrid4;
    QPushButton* Button24;
    QPushButton* Button25;
    QPushButton* Button6;

    // Line panel.
    QFrame* Panel8;
    platform::RadioGroup* RadioGroup1;
    QLabel* MaskEdit1Label;
    QLineEdit* MaskEdit1;
    QPushButton* Button11;
    QTableView* DBGrid3;
    QLineEdit* DBEdit17;
    QLineEdit* DBEdit18;
    platform::DateField* Edit8;
    QLabel* Label12;
    QLineEdit* DBEdit19;
    QLineEdit* Edit1;
    QLineEdit* Edit5;
    QLineEdit* Edit7;
    QLineEdit* Edit10;
    QLineEdit* Edit6;
    QLineEdit* Edit16;
    QLineEdit* Edit17;
    QLineEdit* Edit20;
    QLineEdit* Edit21;
    QLineEdit* Edit22;
    QLabel* Label59;
    QLabel* Label61;
    QLabel* Label63;
    QLabel* Label65;
    QLabel* Label66;
    QLabel* Shape4;
    QLabel* Label25;
    QPushButton* Button1;
    QPushButton* Button2;
    QPushButton* Button12;
    QPushButton* Button23;
    QFrame* Panel18;
    QTableView* DBGrid5;
    QPushButton* Button13;
    QPushButton* Button14;
    QTableView* DBGrid6;

    // Edit-permission panel.
    QFrame* Panel17;
    QLabel* Label49;
    QLineEdit* Edit18;
    QLabel* Label57;
    QLineEdit* Edit19;
    QPushButton* Button16;
    QPushButton* Button17;
    QPushButton* Button15;

    QTimer Timer1;

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;

private:
    // The save's refusals of the two dates, which their fields give too.
    static const captions::Texts BAD_DATE;
    static const captions::Texts BAD_DUE_DATE;

    void buildToolbar();
    void buildHeader();
    void buildLines();
    void buildSearch();
    void buildLinePanel();
    // The line panel's parts, in the order its controls are made.
    void createLineControls(QWidget* p);
    void createEarlierPricesPanel(QWidget* p);
    QGridLayout* lineFieldsLayout(QWidget* p);
    void layOutLinePanel(QWidget* p);
    void connectLinePanel(QWidget* p);
    void buildPermissionPanel();
    // The header, the permission panel, the lines with the line panel and
    // the totals on the working tab.
    void layOutWorkingTab();
    QList<QLineEdit*> sellingPriceFields() const;
    QList<QLabel*> sellingPriceCaptions() const;
    // Shows or hides a field with the label that captions it.
    static void showField(QWidget* field, bool shown);
    // A plain decimal text of a fixed-point figure ("7", "250.5", "-3").
    static QString plain(Currency value);
    void showUpdateStock(bool update);
    void showStock();
    cInstock::LineRecord lineToPost() const;
    // The row of the lines grid that holds the stored line `autoNo`; -1 when
    // none does.
    int rowOfLine(int autoNo) const;

    bool isKind4() const { return HMPARAMETER == 4; }
    void showVendor();  // the vendor's code, name, address, phone and fax shown
    void clearVendor();
    void takeVendorRecord(const QSqlRecord& vendor);
    bool lookUpTypedVendor();
    void showTotals();
    void TOTAL_PRICE();
    // The totals of a document's stored lines, by this window's kind, VAT
    // mode and bill discount; and, with the bill discount its header holds,
    // those totals stored in its header.
    cInstock::DocumentTotals storedTotals(platform::Connection& db, const QString& invNo) const;
    void reloadLines(const QString& invNo);
    // The stored header row of a number; none when it is gone.
    std::optional<QSqlRecord> storedHeaderRow(const QString& invNo);
    // A stored header becomes the one the window holds and compares an edit
    // with: its values, staff and vendor shown in the header fields, and the
    // totals of its stored lines with its bill discount.
    void showStoredHeader(const QSqlRecord& header);
    // Opens the document list on a statement and moves it to the row of
    // invNo, or to its last row; gives that row (-1 for an empty list).
    int openList(const QString& sql, const QVariantMap& params, const QString& invNo);
    // Recounts the series and shows the document invNo (the last one when it
    // is gone) at its place in the series, as Refresh does.
    void showDocument(const QString& invNo);
    // Empties the header, the lines and the totals when the series has no
    // document left to show.
    void showNoDocument();
    void enableForDocument();
    void enableNavigation(bool enabled);
    void refineButtons(bool entering) override;
    void showProductList() override;
    void showEditedLine() override;
    void startNewLine() override;
    void searchByChanged() override;
    void countStock() override;
    bool takeLineProduct() override;
    bool lineStockAllows() override;
    void postLine() override;
    void deleteChosenLine() override;
    void takeStoredHeader() override;
    void openForBrowsing() override;
    void emptyWorkingLine() override;
    void firstActivation() override;
    void editBegun() override;
    void startNewDocument(const QString& today) override;
    void openPartyPicker() override;
    void lookUpPartyCode() override;
    void setUpDocumentDelete();
    void undoEntering() override;
    void showAfterDiscard() override;
    void showStoredDocument() override;
    void showMode(Mode mode) override;

    QString pickedText;        // what the code field showed when it was looked up

    // Each change of mode (Add, Edit, Discard, save) starts a new stage; a
    // vendor or staff picker writes only into the stage it was opened in, so
    // one left open across a Discard or a save changes nothing.
    int stage_ = 0;
    int vendorPickerStage_ = -1;
    int staffPickerStage_ = -1;

    QSqlQueryModel q_master;
    QItemSelectionModel* masterSelection = nullptr;
    cInstock::LinesModel Table4;
    QSqlQueryModel Query_Search;
    QSqlQueryModel Query_Old;
    QSqlQueryModel list_serial;
};

namespace cInstock {
// The purchase screen created last.
extern QPointer<Tinstock> instock;
}  // namespace cInstock

#pragma once
// The product register: the goods sold or bought and the service fees
// charged (table `product`), each under a typed code of 4 to 13 characters,
// on the register base. Opened from the main menu only; it has no picker
// mode. Besides the pattern it adds a product as a copy of the current one,
// shows each product's picture, the lots it was bought under and, for a
// product that counts stock, its stock on hand, and has a search list of its
// own.

#include "registries/RegisterScreen.h"
#include "registries/register_widgets.h"

#include <QPointer>

class TRef_Part_Sql : public RegisterScreen {
    Q_OBJECT
public:
    TRef_Part_Sql();
    ~TRef_Part_Sql() override;

    // Handlers of the product screen.
    void SpeedButton7Click();  // Add copy
    void DBEdit6Exit();        // leaving the code field: length, then a new code's duplicate
    void DBEdit2Change();      // the unit beside the reorder quantity
    void ComboBox1Enter(Qt::FocusReason reason);  // the lot field is for adding and editing only
    void SpeedButton5Click();  // open the search panel
    void RadioGroup1Click();
    void Edit5KeyPress(int key);
    void DBGrid4CellClick(const QModelIndex& index);
    void Button12Click();      // OK of the search panel
    void Image2Click() { Image1Click(); }  // the help video
    void SHOW_SCALE();

    void SpeedButton11Click() override;  // Refresh

    // Routines.
    void SWAP_EDIT() override;
    void SHOWBUTTON() override;
    void STAGEINSERT() override;

    QLineEdit* DBEdit6;      // code
    QLabel* Label14;         // the code's length note
    QToolButton* SpeedButton5;
    QLineEdit* DBEdit7;      // name
    QLineEdit* DBEdit2;      // unit
    QLineEdit* DBEdit14;     // group
    QLineEdit* DBEdit1;      // tax rate %
    QLineEdit* Edit1;        // stock flag: "1" counts stock
    QLabel* Label24;
    QLineEdit* DBEdit11;     // buy price
    QLineEdit* DBEdit4;      // sale price
    QLabel* Label15;         // "x " and the first price level's threshold
    QLineEdit* DBEdit3;      // reorder quantity
    QLabel* Label5;          // the unit beside it
    QComboBox* ComboBox1;    // default lot, over the product's lots
    QLabel* Label7;          // stock on hand
    // The product's picture; the toolbar's help button is "Image2" here.
    QLabel* Image1;
    QLabel* Label21;         // the picture's file name, or that it is missing
    QPushButton* Button1;    // barcode buttons without a job
    QPushButton* Button2;
    platform::RadioGroup* RadioGroup2;  // the 13th-digit choice, without effect

    // The search panel and its own list (the base builds none, so these
    // names are the product's own).
    QFrame* Panel7;
    QLabel* Label10;
    QLineEdit* Edit5;
    platform::RadioGroup* RadioGroup1;
    QTableView* DBGrid4;
    QPushButton* Button12;
    QSqlQueryModel list_part;

    // The warranty term of the product last shown; every save writes it.
    QString warnTerm;

protected:
    bool validate() override;
    registers::RegisterEntry readEntry() override;
    void addStarted() override;
    void positionAfterSave() override;
    void positionAfterCancel() override;

private:
    void openPartList();
};

namespace cRef_Part_Sql {
// The newest product register window.
extern QPointer<TRef_Part_Sql> Ref_Part_Sql;
}  // namespace cRef_Part_Sql

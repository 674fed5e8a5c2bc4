#pragma once
// The settings screen: the document number prefixes, the printing options and
// margins, the tax system, the screen and bill languages and the cash-drawer
// port, read from the settings row and written back after Edit and Save. The
// port is also kept in the file App_Cash.txt, which the cash drawer reads.

#include "core/editToolbar.h"
#include "core/mode.h"
#include "core/systemSettings.h"
#include "platform/controls.h"
#include "platform/database.h"

#include <QLineEdit>
#include <QPointer>
#include <QWidget>

class TRef_Sys_Sql : public QWidget, public EditToolbar {
    Q_OBJECT
public:
    explicit TRef_Sys_Sql(QWidget* parent = nullptr);

    QLineEdit* Edit2;   // prefix1: sale without VAT
    QLineEdit* Edit3;   // prefix2: sale with VAT
    QLineEdit* Edit9;   // prefix3: purchase without VAT
    QLineEdit* Edit11;  // prefix4: purchase with VAT
    QLineEdit* Edit18;  // prefix5: purchase order without VAT
    QLineEdit* Edit19;  // prefix6: purchase order with VAT
    QLineEdit* Edit12;  // top margin
    QLineEdit* Edit13;  // left margin
    QLineEdit* Edit1;   // cash-drawer port
    platform::RadioGroup* RadioGroup3;   // bill paper
    platform::RadioGroup* RadioGroup2;   // pre-printed form or plain paper
    platform::RadioGroup* RadioGroup4;   // after a bill is closed
    platform::RadioGroup* RadioGroup9;   // default printed document
    platform::RadioGroup* RadioGroup5;   // logo
    platform::RadioGroup* RadioGroup10;  // tax system
    platform::RadioGroup* RadioGroup14;  // screen language
    platform::RadioGroup* RadioGroup15;  // bill language

    Mode MPROCESS = Mode::Normal;
    QString MOF_NO;
    QString MOLD_PREFIX1, MOLD_PREFIX2, MOLD_PREFIX3, MOLD_PREFIX4;

    void FormActivate();
    void SWAP_DATA();
    void LOCK_CONTROL();
    void FREE_CONTROL();
    void SHOWBUTTON();
    void SpeedButton3Click();   // Edit
    void SpeedButton8Click();   // Save
    void SpeedButton6Click();   // Cancel
    void SpeedButton11Click();  // Refresh
    void SpeedButton2Click();   // Exit
    void Image2Click();         // help video

private:
    QList<QLineEdit*> lockedFields() const;
    systemSettings::Values typedValues() const;
    void buildControls();

    platform::Connection Database1{platform::Connection::Mode::ReadWrite};
    platform::Connection Database2{platform::Connection::Mode::ReadOnly};
    // Reads the screen's copy of the settings row.
    void readRow();

    systemSettings::Row Table4;  // the screen's copy of the settings row
    bool rowRead = false;        // a read of the row has succeeded
    // The values as the controls were last filled from the row.
    systemSettings::Values loaded;
    bool FIRSTRUN = true;
};

namespace cRef_Sys_Sql {
extern QPointer<TRef_Sys_Sql> Ref_Sys_Sql;
}

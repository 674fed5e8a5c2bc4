#pragma once
// The establishment screen: shows the establishment's identity and address
// from the settings row and writes them back after Edit and Save. There is
// exactly one establishment, so the screen neither adds nor deletes.

#include "core/editToolbar.h"
#include "core/mode.h"
#include "core/officeRecord.h"
#include "platform/controls.h"
#include "platform/database.h"

#include <QLineEdit>
#include <QPointer>
#include <QWidget>

class TRef_Office_Sql : public QWidget, public EditToolbar {
    Q_OBJECT
public:
    explicit TRef_Office_Sql(QWidget* parent = nullptr);

    // Fields, in the order Enter moves along them.
    QLineEdit* Edit1;  // name
    QLineEdit* Edit2;  // tax id
    QLineEdit* Edit3;  // address line 1
    QLineEdit* Edit4;  // address line 2
    QLineEdit* Edit5;  // province
    QLineEdit* Edit6;  // post code
    QLineEdit* Edit7;  // telephone
    QLineEdit* Edit8;  // fax
    QLineEdit* Edit9;  // e-mail
    QLineEdit* Edit11;  // establishment code, never shown
    platform::Image* Image1;  // the logo

    Mode MPROCESS = Mode::Normal;

    void FormActivate();
    void OPENMASTER();
    void SpeedButton3Click();   // Edit
    void SpeedButton11Click();  // Refresh
    void SpeedButton6Click();   // Cancel
    void SpeedButton8Click();   // Save
    void SpeedButton2Click();   // Exit
    void Image1Click();         // help video
    void LOCK_CONTROL();
    void FREE_CONTROL();
    void SHOWBUTTON();

private:
    QList<QLineEdit*> fields() const;
    void setFieldsReadOnly(bool readOnly);

    // The record as the fields were last filled from the row.
    officeRecord::Office loaded;
    platform::Connection Database1{platform::Connection::Mode::ReadWrite};
    platform::Connection Database2{platform::Connection::Mode::ReadOnly};
    bool FIRSTRUN = true;
};

namespace cRef_Office_Sql {
extern QPointer<TRef_Office_Sql> Ref_Office_Sql;
}

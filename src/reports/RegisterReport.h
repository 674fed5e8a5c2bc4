#pragma once
// The register report screen: one template that the customer, staff and
// agent reports configure (crepcust, crepSale, crepbroker). A search text, a
// search choice and a sort choice list the register's rows in a grid, with an
// address text per row, and Print previews the list. Of the period report
// pattern it takes the window, its read-only connection, the first
// activation, the computed rows and the print preview (ReportScreen.h); it
// has no period, no office choice, no totals and no CSV file.

#include "platform/database.h"
#include "reports/ReportScreen.h"
#include "reports/register_reports.h"

#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;

namespace platform {
class RadioGroup;
}

namespace reports {

struct RegisterReportSetup {
    const RegisterKind* kind;
    std::span<const GridColumn> columns;
    captions::Texts window;  // the window's caption (Lao keeps the Thai one)
    // True: the search choice starts on the name at creation (customers,
    // staff); false: at the first activation (agents).
    bool nameChoiceAtCreation = true;
};

class RegisterReport : public QWidget {
    Q_OBJECT
public:
    explicit RegisterReport(RegisterReportSetup setup, QWidget* parent = nullptr);
    ~RegisterReport() override;

    bool MFIRSTSHOW = true;

    QLabel* Label1 = nullptr;    // the search prompt
    QLineEdit* Edit1 = nullptr;  // the search text
    platform::RadioGroup* RadioGroup1 = nullptr;  // search choice
    platform::RadioGroup* RadioGroup2 = nullptr;  // sort choice
    QTableView* DBGrid2 = nullptr;
    QPushButton* SpeedButton8 = nullptr;  // Print
    QPushButton* Button1 = nullptr;       // Process
    QPushButton* SpeedButton2 = nullptr;  // Exit

    // Handlers.
    void FormActivate();
    void OPEN_MASTER();
    void Button1Click();
    void RadioGroup1Click();
    void DBGrid2CellClick();
    void SpeedButton8Click();
    void SpeedButton2Click() { close(); }

    // The rows of the last query.
    const ReportRows& rows() const { return model_->rows(); }
    // The printed list of those rows.
    report::Report printout() const;

private:
    RegisterReportSetup setup_;
    ReportModel* model_ = nullptr;
    platform::Connection Database1{platform::Connection::Mode::ReadOnly};
};

}  // namespace reports

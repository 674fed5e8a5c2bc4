#pragma once
// The product report: the products of a search with their stock on hand,
// the purchase lines of the current product with the stock of each one's
// lot, a printed list, and two CSV files (every column of the products
// found; code and name for barcode printing). Of the period report pattern
// it takes the window, its connection, the first activation, the computed
// rows, the print preview and the CSV writer (ReportScreen.h); it has no
// period, no office choice and no totals. Its statements are in
// product_report.h.

#include "platform/database.h"
#include "reports/ReportScreen.h"
#include "reports/product_report.h"

#include <QPointer>
#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;

namespace platform {
class RadioGroup;
}

namespace cexport_product {

class Texport_product : public QWidget {
    Q_OBJECT
public:
    explicit Texport_product(QWidget* parent = nullptr);
    ~Texport_product() override;

    bool MFIRSTSHOW = true;

    QLabel* Label1 = nullptr;    // the search prompt
    QLineEdit* Edit1 = nullptr;  // the search text
    QLabel* Label2 = nullptr;    // the price type's legend
    platform::RadioGroup* RadioGroup1 = nullptr;  // search choice
    platform::RadioGroup* RadioGroup2 = nullptr;  // sort choice
    QPushButton* Button3 = nullptr;       // Process
    QPushButton* SpeedButton8 = nullptr;  // Print
    QPushButton* Button1 = nullptr;       // product CSV
    QPushButton* Button2 = nullptr;       // barcode CSV
    QPushButton* SpeedButton2 = nullptr;  // Exit
    QTableView* DBGrid2 = nullptr;        // the products
    QTableView* DBGrid1 = nullptr;        // the current product's purchase lines

    // Handlers.
    void FormActivate();
    void FIND_ONE();
    void Button3Click();
    void RadioGroup1Click();
    void DBGrid2CellClick();
    void DBGrid2DblClick();
    void DataSource1DataChange();
    void SpeedButton8Click();
    void Button1Click();
    void Button2Click();
    void SpeedButton2Click() { close(); }

    // The products of the last Process and the current product's lines.
    const reports::ReportRows& rows() const { return products_->rows(); }
    const reports::ReportRows& lots() const { return lots_->rows(); }
    report::Report printout() const;

private:
    Choice choice() const;
    Sort sort() const;
    QString currentProduct(const char* field) const;
    // Reads a statement's rows into a grid; false (the grid as it was) when
    // a lock stopped the read.
    bool showRows(reports::ReportModel* grid, const reports::Statement& statement,
                  std::span<const reports::Field> fields);

    reports::ReportModel* products_ = nullptr;
    reports::ReportModel* lots_ = nullptr;
    platform::Connection Database1{platform::Connection::Mode::ReadOnly};
};

extern QPointer<Texport_product> export_product;

}  // namespace cexport_product

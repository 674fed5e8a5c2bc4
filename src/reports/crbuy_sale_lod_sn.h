#pragma once
// The purchase and sale line listing: the lines of the purchase documents
// (mode 0) or of the sales documents (mode 1) of a period and an office, each
// with its lot or serial number and detail text, with the report totals, two
// print-outs and a CSV file. A period report (ReportScreen.h); its
// statements, amounts and print-outs are in line_listing.h.

#include "reports/ReportScreen.h"
#include "reports/line_listing.h"

#include <QPointer>

namespace crbuy_sale_lod_sn {

class Trbuy_sale_lod_sn : public reports::ReportScreen {
    Q_OBJECT
public:
    explicit Trbuy_sale_lod_sn(QWidget* parent = nullptr);

    // The VAT registration value of the settings row, read at the first
    // activation; it picks the kind of the documents listed.
    QString MHAVE_VAT_SETTING;

    QPushButton* SpeedButton4 = nullptr;  // print-out 1
    QPushButton* SpeedButton5 = nullptr;  // print-out 2 (S/N)
    QPushButton* Button1 = nullptr;       // shows or hides the S/N column
    QPushButton* Button2 = nullptr;       // shows or hides the detail column

    void Button1Click();
    void Button2Click();

protected:
    reports::Statement lineStatement() const override;
    std::optional<reports::Statement> discountStatement() const override;
    void calculate(reports::CalcRow& row) const override;
    QString officeListSql() const override;
    QString csvFileName() const override;
    void firstActivation() override;
    void readSettings(reports::ReadTransaction& moment) override;

private:
    LineQuery query() const;
    void toggleColumn(int column);
};

extern QPointer<Trbuy_sale_lod_sn> rbuy_sale_lod_sn;

}  // namespace crbuy_sale_lod_sn

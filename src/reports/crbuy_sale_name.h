#pragma once
// Sales by date and time: the lines of the sales documents whose date and
// time fall in a period given to the second, for one staff member, one
// customer or everybody, with the report totals, a print-out and a CSV file.
// A period report (ReportScreen.h); its statements, amounts and print-out are
// in sales_by_date.h.

#include "reports/ReportScreen.h"
#include "reports/sales_by_date.h"

#include <QPointer>

namespace platform {
class RadioGroup;
}

namespace crbuy_sale_name {

class Trbuy_sale_name : public reports::ReportScreen {
    Q_OBJECT
public:
    explicit Trbuy_sale_name(QWidget* parent = nullptr);

    QLineEdit* Edit2 = nullptr;  // from time
    QLineEdit* Edit3 = nullptr;  // to time
    QLabel* Label14 = nullptr;   // from time's label
    QLabel* Label15 = nullptr;   // to time's label
    platform::RadioGroup* RadioGroup2 = nullptr;  // search type: staff, customer
    platform::RadioGroup* RadioGroup1 = nullptr;  // search by: code, name, all
    QLabel* Label13 = nullptr;
    QLineEdit* Edit1 = nullptr;  // search text
    platform::RadioGroup* RadioGroup3 = nullptr;  // sort
    QPushButton* SpeedButton4 = nullptr;          // print-out

    // Handlers.
    void RadioGroup2Click();  // window and search-by captions follow the type
    void RadioGroup1Click();  // the search field follows search by
    void RadioGroup3Click() { RadioGroup1Click(); }
    void DBGrid1CellClick() override;

protected:
    reports::Statement lineStatement() const override;
    std::optional<reports::Statement> discountStatement() const override;
    QString rowOrder() const override;
    void calculate(reports::CalcRow& row) const override;
    void firstActivation() override;

private:
    SalesQuery query() const;
};

extern QPointer<Trbuy_sale_name> rbuy_sale_name;

}  // namespace crbuy_sale_name

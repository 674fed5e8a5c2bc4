#pragma once
// The most-bought and best-selling products of a period, ranked by quantity
// or amount, with a print-out and a CSV file. A period report
// (ReportScreen.h) without office choice or totals; its mode (most bought or
// best selling) is the menu's M_BEST when the window is created and stays so.
// Its statement and print-out are in best_report.h.

#include "reports/ReportScreen.h"
#include "reports/best_report.h"

#include <QPointer>

namespace platform {
class RadioGroup;
}

namespace cBest_Buy {

class TBest_Buy : public reports::ReportScreen {
    Q_OBJECT
public:
    explicit TBest_Buy(QWidget* parent = nullptr);

    platform::RadioGroup* RadioGroup1 = nullptr;  // sort: quantity, amount
    // This screen names its Exit SpeedButton1 and its Report (the print-out)
    // SpeedButton2, which hides the base's Exit of that name.
    QPushButton* SpeedButton1 = nullptr;
    QPushButton* SpeedButton2 = nullptr;

    Mode mode() const { return Tag == 1 ? Mode::BestSelling : Mode::MostBought; }

protected:
    reports::Statement lineStatement() const override;
    std::optional<reports::Statement> discountStatement() const override { return std::nullopt; }
    void calculate(reports::CalcRow& row) const override { cBest_Buy::calculate(row); }
    QString csvFileName() const override;
    void firstActivation() override;
};

extern QPointer<TBest_Buy> Best_Buy;

}  // namespace cBest_Buy

#pragma once
// Sales against purchases: the total of the sales documents, the total of
// the purchase documents of a period and an office, and their difference.
// Of the period report pattern it takes the window, its connection, the first
// activation, the period and the office choice (ReportScreen.h); it has no
// grid, print-out or CSV file. The figures are computed in profit_report.h.

#include "platform/database.h"
#include "reports/profit_report.h"

#include <QPointer>
#include <QWidget>

namespace platform {
class DateField;
}

class QComboBox;
class QLabel;
class QPushButton;

namespace cProfit {

class Tprofit : public QWidget {
    Q_OBJECT
public:
    explicit Tprofit(QWidget* parent = nullptr);

    bool MFIRSTRUN = true;
    QString MPICKER1;  // the period of the last Process, "DD/MM/YYYY"
    QString MPICKER2;
    platform::Currency MSUMCREDIT;
    platform::Currency MSUMDEBIT;
    platform::Currency MSUMTOTAL;

    QLabel* Label1 = nullptr;
    platform::DateField* DT_Picker1 = nullptr;
    QLabel* Label2 = nullptr;
    platform::DateField* DT_Picker2 = nullptr;
    QLabel* Label31 = nullptr;
    QComboBox* ComboBox2 = nullptr;
    QLabel* Label3 = nullptr;  // "sales" caption
    QLabel* Label6 = nullptr;  // sales
    QLabel* Label4 = nullptr;  // "purchases" caption
    QLabel* Label7 = nullptr;  // purchases
    QLabel* Label5 = nullptr;  // "difference" caption
    QLabel* Label8 = nullptr;  // difference
    QPushButton* SpeedButton3 = nullptr;  // Process
    QPushButton* SpeedButton1 = nullptr;  // Exit

    // Handlers.
    void FormActivate();
    void SpeedButton3Click();
    void PROCESS_SERVICE();
    void SpeedButton1Click() { close(); }

private:
    bool lockSaid_ = false;  // the first read's lock message, said once
    platform::Connection Database1{platform::Connection::Mode::ReadOnly};
};

extern QPointer<Tprofit> profit;

}  // namespace cProfit

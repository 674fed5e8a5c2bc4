/*
 * Shows total sales, total purchases and their difference for a period and an office. The
 * constructor builds the window with Thai captions, and the first activation fills the office list
 * and reads the VAT setting, trying again on a later activation if a lock stopped it. Process
 * stores the chosen office in myVar::M_BRANCH, reads the totals in one transaction, computes the
 * figures and only then changes the labels. M_BRANCH and MTYPE_VAT are shared program state, not
 * members of this window.
 */
#include "reports/cProfit.h"

#include "core/captions.h"
#include "core/myVar.h"
#include "platform/controls.h"
#include "platform/conversions.h"
#include "platform/date_field.h"
#include "reports/ReportScreen.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace cProfit {

QPointer<Tprofit> profit;

namespace {

const captions::Row CAPTIONS[] = {
    {"", {"มูลค่าซื้อ/นำเข้า - มูลค่าขาย/จำหน่าย", "Report Debit-Credit", ""}},
    {"Label1", {"ตั้งแต่วันที่", "Begin Date", ""}},
    {"Label2", {"ถึงวันที่", "End Date", ""}},
    {"Label31", {"สนง / สาขา", "Office/Branch", ""}},
    {"Label3", {"รายการขายสินค้า", "Credit", ""}},
    {"Label4", {"รายการซื้อสินค้า", "Debit", ""}},
    {"Label5", {"ส่วนต่าง", "Balance", ""}},
    {"SpeedButton3", {"&ประมวลผล", "&Process", ""}},
    {"SpeedButton1", {"เ&ลิก", "E&xit", ""}},
};

const char* const MONEY = "###,###,##0.00";

QLabel* label(QWidget* parent, const char* name)
{
    return platform::named(new QLabel(parent), name);
}

// Makes a right-aligned figure label that reads "0.00" until the first successful Process. The
// minimum width keeps room for longer amounts.
QLabel* value(QWidget* parent, const char* name)
{
    QLabel* made = label(parent, name);
    made->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    made->setMinimumWidth(160);
    made->setText(QStringLiteral("0.00"));
    return made;
}

}  // namespace

Tprofit::Tprofit(QWidget* parent) : QWidget(parent, Qt::Window)
{
    // The window opens centred on the screen.
    const QSize size{520, 300};
    QPoint at;
    // Half the window's size is taken from the centre of the usable area: with 1920 x 1080
    // starting at 0,0 the centre is 959,539 and the window opens at 699,389. With no primary
    // screen the position stays 0,0.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        at = screen->availableGeometry().center() - QPoint(size.width() / 2, size.height() / 2);
    reports::setUpReportWindow(this, size, at);
    Database1.setDatabaseName(myVar::MPROVIDER);

    Label1 = label(this, "Label1");
    DT_Picker1 = reports::periodPicker(this, "DT_Picker1");
    Label2 = label(this, "Label2");
    DT_Picker2 = reports::periodPicker(this, "DT_Picker2");
    Label31 = label(this, "Label31");
    ComboBox2 = platform::named(new QComboBox(this), "ComboBox2");
    ComboBox2->setEditable(true);
    ComboBox2->setInsertPolicy(QComboBox::NoInsert);
    Label3 = label(this, "Label3");
    Label6 = value(this, "Label6");
    Label4 = label(this, "Label4");
    Label7 = value(this, "Label7");
    Label5 = label(this, "Label5");
    Label8 = value(this, "Label8");
    SpeedButton3 = platform::named(new QPushButton(this), "SpeedButton3");
    SpeedButton1 = platform::named(new QPushButton(this), "SpeedButton1");

    auto* layout = new QVBoxLayout(this);
    auto* period = new QGridLayout;
    period->addWidget(Label1, 0, 0);
    period->addWidget(DT_Picker1, 0, 1);
    period->addWidget(Label2, 1, 0);
    period->addWidget(DT_Picker2, 1, 1);
    period->addWidget(Label31, 2, 0);
    period->addWidget(ComboBox2, 2, 1);
    // The empty third column takes the spare width, so the fields stay next to their prompts.
    period->setColumnStretch(2, 1);
    layout->addLayout(period);

    // The three figures on a white panel.
    auto* panel = new QFrame(this);
    panel->setFrameShape(QFrame::Panel);
    panel->setFrameShadow(QFrame::Sunken);
    // A child widget does not paint its palette's Window colour unless it fills its background, so
    // the white set below depends on this.
    panel->setAutoFillBackground(true);
    QPalette white = panel->palette();
    white.setColor(QPalette::Window, Qt::white);
    white.setColor(QPalette::WindowText, Qt::black);
    panel->setPalette(white);
    auto* figures = new QGridLayout(panel);
    int row = 0;
    // The labels were created on the window and move to the panel here. Naming std::pair in the
    // first entry gives the list its element type, which the other braces follow. Caption and
    // figure share a row because row is raised only after the second widget is placed.
    for (auto [caption, figure] : {std::pair{Label3, Label6}, {Label4, Label7}, {Label5, Label8}}) {
        caption->setParent(panel);
        figure->setParent(panel);
        figures->addWidget(caption, row, 0);
        figures->addWidget(figure, row++, 1);
    }
    layout->addWidget(panel);
    layout->addStretch(1);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(SpeedButton3);
    buttons->addStretch(1);
    buttons->addWidget(SpeedButton1);
    layout->addLayout(buttons);
    // Thai is the starting language. FormActivate replaces it only for "1", so any other language
    // keeps these captions.
    captions::apply(this, CAPTIONS, QStringLiteral("0"));

    connect(SpeedButton3, &QPushButton::clicked, this, &Tprofit::SpeedButton3Click);
    connect(SpeedButton1, &QPushButton::clicked, this, &Tprofit::SpeedButton1Click);
    platform::onActivate(this, [this] { FormActivate(); });
}

void Tprofit::FormActivate()
{
    if (!MFIRSTRUN)
        return;
    const QString& language = myVar::M_LANGQUE;
    if (language == QLatin1String("1"))
        captions::apply(this, CAPTIONS, language);
    // A lock that stops the read leaves the first activation to the next one.
    // Its message is said once: the message's own event loop and its closing
    // activate the window again, and under the same lock each would say it
    // again.
    MFIRSTRUN = false;
    // MFIRSTRUN is already false here, so an activation caused by a message during this read
    // returns at once instead of starting a second read.
    const bool read = reports::readFirst(
        Database1,
        [](reports::ReadTransaction& moment) { myVar::MTYPE_VAT = settingsTypeVat(moment); },
        ComboBox2, QString::fromLatin1(reports::SALES_OFFICES), language,
        lockSaid_ ? reports::OnLock::KeepQuiet : reports::OnLock::Say);
    // Once a read has failed, lockSaid_ stays true and later attempts keep quiet about a lock.
    // MFIRSTRUN becomes true again after a failure, so the next activation retries.
    lockSaid_ = lockSaid_ || !read;
    MFIRSTRUN = !read;
}

void Tprofit::SpeedButton3Click()
{
    // PROCESS_SERVICE takes the office from M_BRANCH, not from the combo box, so this has to come
    // first.
    myVar::M_BRANCH = reports::TRACK_BRANCH_NO(ComboBox2->currentText());
    PROCESS_SERVICE();
}

void Tprofit::PROCESS_SERVICE()
{
    // The period is kept as text and turned into a sortable key for the query. Both texts change
    // even if the read fails, so they name the last period asked for, while the labels may still
    // show an earlier one.
    MPICKER1 = convert::DateToStr(DT_Picker1->date());
    MPICKER2 = convert::DateToStr(DT_Picker2->date());
    // Everything is read, in one read transaction, before anything is
    // shown: a failing statement or a lock leaves the figures of the last
    // good run.
    HeaderTotals headers;
    if (!reports::readAtOneMoment(Database1, [&](reports::ReadTransaction& moment) {
            headers = readHeaderTotals(moment, convert::dateKey(MPICKER1), convert::dateKey(MPICKER2),
                                       myVar::M_BRANCH);
        }))
        return;
    // Figures beyond the money range are said, and none is shown.
    Figures f;
    // salesAgainstPurchases may be stopped by an amount out of range. Resetting f then keeps a
    // partly computed result from reaching the members and labels.
    if (!reports::figuresHeld([&] { f = salesAgainstPurchases(headers); }))
        f = {};
    MSUMCREDIT = f.MSUMCREDIT;
    MSUMDEBIT = f.MSUMDEBIT;
    MSUMTOTAL = f.MSUMTOTAL;
    const QString mask = QString::fromLatin1(MONEY);
    // The label numbers do not follow the order of the figures: Label7 is purchases (debit),
    // Label6 sales (credit) and Label8 the difference.
    Label7->setText(convert::FormatFloat(mask, MSUMDEBIT.toDouble()));
    Label6->setText(convert::FormatFloat(mask, MSUMCREDIT.toDouble()));
    Label8->setText(convert::FormatFloat(mask, MSUMTOTAL.toDouble()));
}

}  // namespace cProfit

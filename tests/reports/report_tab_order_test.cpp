// The Tab order of every period report window follows the work: the period
// and the report's choices, then Process, its print buttons, Export CSV, the
// report's own buttons and Close, then the grid; Shift+Tab walks it back.

#include "core/myVar.h"
#include "key_walk.h"
#include "report_fixture.h"
#include "reports/cBest_Buy.h"
#include "reports/crbuy_sale_lod_sn.h"
#include "reports/crbuy_sale_name.h"
#include "reports/crbuy_sale_room.h"
#include "reports/croom_history.h"
#include "reports/croom_history_book.h"

#include <functional>

using reports::ReportScreen;

namespace {

// A widget's name as the tests read it: its own, or that of the nearest
// named widget it is part of (a date picker's text field, a choice's item).
QString tabStopName(const QWidget* widget)
{
    for (const QWidget* w = widget; w != nullptr; w = w->parentWidget())
        if (!w->objectName().isEmpty() && !w->objectName().startsWith(QLatin1String("qt_")))
            return w->objectName();
    return QString::fromLatin1(widget->metaObject()->className());
}

// The window's focus chain as Tab takes it, from the window round: every
// widget that Tab stops at and the user sees, each named once in a row.
QStringList tabChain(QWidget* window)
{
    QStringList names;
    for (QWidget* w = window->nextInFocusChain(); w != window; w = w->nextInFocusChain()) {
        if (!(w->focusPolicy() & Qt::TabFocus) || !w->isVisibleTo(window))
            continue;
        const QString name = tabStopName(w);
        if (names.isEmpty() || names.last() != name)
            names << name;
    }
    return names;
}

struct TabbedReport {
    const char* name;
    std::function<ReportScreen*()> open;
    QStringList bar;  // Process to Close, then the grid
};

class ReportTabOrderTest : public ReportTest {
protected:
    void SetUp() override
    {
        ReportTest::SetUp();
        convert::setToday(QDate(2024, 3, 5));
        myVar::M_LANGQUE = QStringLiteral("1");
        myVar::MHAVE_VAT = QStringLiteral("0");
    }

    template <class Screen>
    std::function<ReportScreen*()> opening(QString* modeGlobal = nullptr, const char* mode = "")
    {
        return [this, modeGlobal, mode] {
            if (modeGlobal)
                *modeGlobal = QString::fromLatin1(mode);
            return open<Screen>();
        };
    }
};

TEST_F(ReportTabOrderTest, ProcessLeadsToThePrintButtonsThenExportCloseAndTheGrid)
{
    myVar::M_BEST = 1;
    const QStringList room = {"SpeedButton3", "SpeedButton4", "Button_CSV", "SpeedButton2", "DBGrid1"};
    const TabbedReport cases[] = {
        {"purchase listing", opening<crbuy_sale_lod_sn::Trbuy_sale_lod_sn>(&myVar::M_RBUY_SALE_SN, "0"),
         {"SpeedButton3", "SpeedButton4", "SpeedButton5", "SpeedButton8", "Button1", "Button2",
          "SpeedButton2", "DBGrid1"}},
        {"sales listing", opening<crbuy_sale_lod_sn::Trbuy_sale_lod_sn>(&myVar::M_RBUY_SALE_SN, "1"),
         {"SpeedButton3", "SpeedButton4", "SpeedButton5", "SpeedButton8", "Button1", "Button2",
          "SpeedButton2", "DBGrid1"}},
        {"sales by date", opening<crbuy_sale_name::Trbuy_sale_name>(&myVar::M_RBUY_SALE_NAME, "1"),
         room},
        {"room income", opening<crbuy_sale_room::Trbuy_sale_room>(), room},
        {"room use", opening<croom_history::Troom_history>(), room},
        {"booking history", opening<croom_history_book::Troom_history_book>(), room},
        {"best selling", opening<cBest_Buy::TBest_Buy>(),
         {"SpeedButton3", "SpeedButton2", "Button_CSV", "SpeedButton1", "DBGrid1"}},
    };
    for (const TabbedReport& r : cases) {
        ReportScreen* screen = r.open();
        const QStringList chain = tabChain(screen);
        ASSERT_GT(chain.size(), r.bar.size()) << r.name << ": " << chain.join(", ").toStdString();
        // The bar and the grid close the round, after every choice.
        EXPECT_EQ(chain.mid(chain.size() - r.bar.size()), r.bar)
            << r.name << ": " << chain.join(", ").toStdString();
        EXPECT_EQ(chain.first(), "DT_Picker1") << r.name;
    }
}

TEST_F(ReportTabOrderTest, TabAndShiftTabWalkTheLineListingsButtonsOneWayAndBack)
{
    addSale({.inv_no = "SALE1000001", .inv_date = "05/03/2024"});
    addSaleLine({.inv_no = "SALE1000001"});
    folder->exec("update zelvosys set have_vat = '0'");
    myVar::M_RBUY_SALE_SN = QStringLiteral("1");
    auto* screen = open<crbuy_sale_lod_sn::Trbuy_sale_lod_sn>();
    setPeriod(screen, QDate(2024, 3, 1), QDate(2024, 3, 31));
    ASSERT_TRUE(process(screen));
    QApplication::setActiveWindow(screen);
    QApplication::processEvents();
    const std::vector<QWidget*> order = {screen->SpeedButton3, screen->SpeedButton4,
                                         screen->SpeedButton5, screen->csvButton,
                                         screen->Button1,      screen->Button2,
                                         screen->SpeedButton2, screen->DBGrid1,
                                         screen->DT_Picker1};
    giveFocus(screen->SpeedButton3);
    std::vector<KeyStep> steps;
    for (size_t i = 0; i + 1 < order.size(); ++i)
        steps.push_back({order[i], Qt::Key_Tab, order[i + 1]});
    for (size_t i = order.size() - 1; i > 0; --i)
        steps.push_back({order[i], Qt::Key_Backtab, order[i - 1]});
    walkKeys(steps);
}

}  // namespace

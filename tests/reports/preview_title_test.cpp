// A report's preview is titled as its window, in the screen language, so
// each names its own report; a window with two print-outs names which.

#include "core/myVar.h"
#include "report_fixture.h"
#include "reports/crbuy_sale_lod_sn.h"
#include "reports/crbuy_sale_room.h"
#include "reports/croom_history.h"
#include "reports/croom_history_book.h"
#include "rooms/booking_print.h"

#include <QPushButton>

namespace {

// The names are read straight from the print-outs, so no test here runs a Process or needs rows.
class PreviewTitleTest : public ReportTest {};

TEST_F(PreviewTitleTest, EachRoomReportNamesItselfInTheScreenLanguage)
{
    for (const char* langque : {"0", "1", "2"}) {
        SCOPED_TRACE(langque);
        // Set before the windows open, so that title and print-out name are made under the same
        // language.
        myVar::M_LANGQUE = QString::fromLatin1(langque);
        QStringList names;
        for (reports::ReportScreen* s : std::initializer_list<reports::ReportScreen*>{
                 open<crbuy_sale_room::Trbuy_sale_room>(), open<croom_history::Troom_history>(),
                 open<croom_history_book::Troom_history_book>()}) {
            const QString name = s->printout(QStringLiteral("SpeedButton4")).name;
            // Window titles can end in spaces, which the print-out's name must not carry.
            EXPECT_QSTRING_EQ(s->windowTitle().trimmed(), name);
            names << name;
        }
        // Three names are left only if all differ; two windows sharing one title would still pass
        // the comparison above.
        names.removeDuplicates();
        EXPECT_EQ(3, names.size()) << names.join(" | ").toStdString();
        // Compares whole entries, so a longer name containing these words would pass.
        EXPECT_FALSE(names.contains("Room income"));
    }
}

TEST_F(PreviewTitleTest, AWindowWithTwoPrintOutsNamesWhichOne)
{
    myVar::M_LANGQUE = QStringLiteral("0");
    auto* s = open<crbuy_sale_lod_sn::Trbuy_sale_lod_sn>();
    // The prefix comes from the window itself, so the test does not depend on its purchase or sale
    // mode.
    const QString title = s->windowTitle().trimmed();
    const QString first = s->printout(QStringLiteral("SpeedButton4")).name;
    const QString second = s->printout(QStringLiteral("SpeedButton5")).name;
    EXPECT_TRUE(first.startsWith(title + " - ")) << first.toStdString();
    EXPECT_TRUE(second.startsWith(title + " - ")) << second.toStdString();
    // Both share the prefix, so the difference must lie after the dash.
    EXPECT_NE(first, second);
    // In Qt captions an ampersand marks the shortcut key; it must not reach the name.
    EXPECT_FALSE(first.contains('&'));
}

TEST_F(PreviewTitleTest, TheBookingPrintOutsAreNamedInTheScreenLanguageWhateverTheBills)
{
    const struct {
        const char* langque;
        const char* list;
        const char* slip;
    } cases[] = {
        {"0", "รายการจองห้องพัก", "ใบจองห้องพัก"},
        {"1", "Room reservations", "Room reservation"},
        {"2", "ລາຍການຈອງຫ້ອງພັກ", "ໃບຈອງຫ້ອງພັກ"},
    };
    for (const auto& c : cases) {
        myVar::M_LANGQUE = QString::fromLatin1(c.langque);
        // The second argument stays "1" while M_LANGQUE changes, so a name taken from it would
        // fail for "0" and "2".
        EXPECT_QSTRING_EQ(c.list, croom_booking::RLReport1({}, QStringLiteral("1")).name);
        EXPECT_QSTRING_EQ(c.slip, croom_booking::RLReport2({}, QStringLiteral("1")).name);
    }
}

}  // namespace

// The last-resort error box: an amount beyond the money range that escapes a
// handler is told in the program's own words in the screen language, never
// as the arithmetic's text; any other failure keeps its text.

#include "test_support.h"

#include "core/Nuvikfunc.h"
#include "core/myVar.h"
#include "platform/currency.h"
#include "platform/errors.h"

#include <QEvent>
#include <limits>

namespace {

// An object whose event handler adds past the money range, as a screen's
// handler summing stored amounts can.
class OverflowingHandler : public QObject {
public:
    bool event(QEvent* e) override
    {
        if (e->type() != QEvent::User)
            return QObject::event(e);
        const auto most = platform::Currency::fromRaw(std::numeric_limits<int64_t>::max());
        (void)(most + platform::Currency::fromDouble(1));
        return true;
    }
};

class LastResortBoxTest : public ProgramTest {
protected:
    void TearDown() override
    {
        myVar::M_LANGQUE.clear();
        ProgramTest::TearDown();
    }
};

}  // namespace

TEST_F(LastResortBoxTest, AnAmountBeyondTheRangeIsToldInTheScreenLanguage)
{
    struct Case {
        const char* language;
        const char* text;
    } cases[] = {
        {"0", "จำนวนเงินมากเกินไป ... ไม่มีการเปลี่ยนแปลงข้อมูล"},
        {"1", "The amount is too large. Nothing was changed ..."},
        {"2", "ຈຳນວນເງິນຫຼາຍເກີນໄປ ... ບໍ່ມີການປ່ຽນແປງຂໍ້ມູນ"},
    };
    for (const Case& c : cases) {
        myVar::M_LANGQUE = QString::fromLatin1(c.language);
        dialogs->clear();
        dialogs->answer(dialogs::mrOk).answer(dialogs::mrOk);
        // Escaping the event loop's handler and a guarded run alike.
        OverflowingHandler handler;
        QCoreApplication::postEvent(&handler, new QEvent(QEvent::User));
        QCoreApplication::sendPostedEvents(&handler, QEvent::User);
        EXPECT_FALSE(dialogs::runGuarded([] {
            throw platform::Error(QStringLiteral("Arithmetic overflow"), platform::Fault::AmountTooLarge);
        }));
        ASSERT_EQ(dialogs->shown().size(), 2u) << c.language;
        for (const dialogs::Box& box : dialogs->shown()) {
            EXPECT_EQ(box.kind, dialogs::Kind::Error);
            EXPECT_QSTRING_EQ(QString::fromUtf8(c.text), box.text) << c.language;
        }
    }
}

TEST_F(LastResortBoxTest, OtherFailuresKeepTheirOwnText)
{
    myVar::M_LANGQUE = QStringLiteral("1");
    dialogs->answer(dialogs::mrOk).answer(dialogs::mrOk);
    EXPECT_FALSE(dialogs::runGuarded([] { throw platform::Error(QStringLiteral("Division by zero")); }));
    EXPECT_FALSE(dialogs::runGuarded([] {
        throw platform::Error(QStringLiteral("database is locked"), platform::Fault::Lock);
    }));
    EXPECT_EQ(dialogs->texts(), QStringList({"Division by zero", "database is locked"}));
}

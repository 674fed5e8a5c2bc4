// The last-resort error box: an amount beyond the money range that escapes a
// handler is told in the program's own words in the screen language, never
// as the arithmetic's text; a database failure in the program's words too,
// the engine's text after them; any other failure keeps its text.

#include "test_support.h"

#include "core/Nuvikfunc.h"
#include "core/myVar.h"
#include "other_desk.h"
#include "platform/currency.h"
#include "platform/database.h"
#include "platform/errors.h"

#include <QEvent>
#include <functional>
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

// A statement's failure that escapes a handler is told in the program's own
// words in the screen language, chosen by what kept the statement from the
// file; the engine's own text follows for whoever traces it. A failure that
// is not the engine's keeps its own text.
class EngineFailureBox : public LastResortBoxTest {
protected:
    void TearDown() override
    {
        platform::Connection::setBusyTimeout(platform::Connection::DEFAULT_BUSY_TIMEOUT_MS);
        LastResortBoxTest::TearDown();
    }
    // The text of the box shown for what `handler` let escape.
    QString boxFor(const std::function<void()>& handler)
    {
        dialogs->clear();
        dialogs->answer(dialogs::mrOk);
        EXPECT_FALSE(dialogs::runGuarded(handler));
        EXPECT_EQ(1u, dialogs->shown().size());
        if (dialogs->shown().empty())
            return QString();
        EXPECT_EQ(dialogs::Kind::Error, dialogs->shown().front().kind);
        return dialogs->lastText();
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

TEST_F(EngineFailureBox, SaysInTheScreenLanguageWhatKeptTheStatementFromTheFile)
{
    platform::Connection::setBusyTimeout(50);
    platform::Connection desk;
    desk.setDatabaseName(myVar::MPROVIDER);
    platform::Connection lists(platform::Connection::Mode::ReadOnly);
    lists.setDatabaseName(myVar::MPROVIDER);
    const auto locked = [&] {
        desk.transaction([&] { desk.exec("insert into broker (broker_no) values ('A1')"); });
    };
    const auto readOnly = [&] { lists.exec("delete from broker"); };
    const auto noTable = [&] { desk.exec("select * from sale where sale_no = :no", {{":no", "S1"}}); };
    const struct {
        const char* language;
        const char* locked;
        const char* readOnly;
        const char* other;
    } cases[] = {
        {"0", "ฐานข้อมูลกำลังถูกใช้งานจากเครื่องอื่น ยังทำรายการไม่ได้ตอนนี้ รอสักครู่ แล้วลองใหม่อีกครั้ง ...",
         "ไม่สามารถเขียนฐานข้อมูลได้ แฟ้มข้อมูลเปิดได้เพื่ออ่านอย่างเดียว ...", "ไม่สามารถอ่านหรือเขียนฐานข้อมูลได้ ..."},
        {"1", "The database is in use at another desk and cannot be used now. Wait a moment and try again ...",
         "The database could not be written: the file can only be read ...",
         "The database could not be read or written ..."},
        {"2", "ຖານຂໍ້ມູນກຳລັງຖືກໃຊ້ຢູ່ຈາກເຄື່ອງອື່ນ ຍັງເຮັດລາຍການບໍ່ໄດ້ຕອນນີ້ ລໍຖ້າຈັກໜ້ອຍ ແລ້ວລອງໃໝ່ອີກຄັ້ງ ...",
         "ບໍ່ສາມາດຂຽນຖານຂໍ້ມູນໄດ້ ແຟ້ມຂໍ້ມູນເປີດໄດ້ເພື່ອອ່ານຢ່າງດຽວ ...", "ບໍ່ສາມາດອ່ານ ຫຼື ຂຽນຖານຂໍ້ມູນໄດ້ ..."},
    };
    folder->exec("drop table sale");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        myVar::M_LANGQUE = QString::fromLatin1(c.language);
        {
            OtherDesk other(folder->databaseFile());
            other.holdWriteLock();
            EXPECT_QSTRING_EQ(QString::fromUtf8(c.locked) + "\ndatabase is locked", boxFor(locked));
        }
        EXPECT_QSTRING_EQ(QString::fromUtf8(c.readOnly) + "\nattempt to write a readonly database", boxFor(readOnly));
        EXPECT_QSTRING_EQ(QString::fromUtf8(c.other) + "\nno such table: sale", boxFor(noTable));
    }
    EXPECT_EQ(0, folder->count("broker"));

    // Not the engine's: a file that cannot be written keeps its own text.
    EXPECT_QSTRING_EQ("Unable to write file \"CSV\\out.csv\"", boxFor([] {
                          throw platform::FileError("Unable to write file \"CSV\\out.csv\"");
                      }));
}

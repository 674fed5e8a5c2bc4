// The real message box, answered from a timer as the clerk answers it: the
// window that asked gets the keyboard back.

#include "test_support.h"

#include "core/myVar.h"
#include "other_desk.h"
#include "platform/database.h"
#include "platform/dialogs.h"
#include "platform/errors.h"

#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// Which window the desktop activates when a box closes is its own choice:
// here it is the one activated last, another window of the program. The
// window that asked is active again all the same, its field ready for the
// clerk's next keys.
TEST(MessageBox, TheWindowThatAskedIsActiveAgainOnceTheBoxIsAnswered)
{
    QWidget other;
    other.setWindowTitle(QStringLiteral("other"));
    QWidget asking;
    asking.setWindowTitle(QStringLiteral("asking"));
    auto* field = new QLineEdit(QStringLiteral("31/02/2026"), &asking);
    for (QWidget* window : {&other, &asking}) {
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    }
    field->setFocus();

    for (const bool input : {false, true}) {
        SCOPED_TRACE(input ? "an input box" : "a message box");
        QTimer::singleShot(0, [&other] {
            for (int wait = 0; wait < 100 && QApplication::activeModalWidget() == nullptr; ++wait)
                QTest::qWait(10);
            QWidget* box = QApplication::activeModalWidget();
            ASSERT_NE(nullptr, box) << "no box came up";
            other.activateWindow();
            QTest::qWait(20);
            QMetaObject::invokeMethod(box, "accept");
        });
        if (input)
            dialogs::inputQuery(QStringLiteral("RuravEVIRA"), QStringLiteral("number"), QStringLiteral("000001"));
        else
            dialogs::showMessage(QStringLiteral("วันที่ไม่ถูกต้อง"));
        EXPECT_TRUE(QTest::qWaitForWindowActive(&asking, 1000))
            << "active: " << (QApplication::activeWindow() ? QApplication::activeWindow()->windowTitle() : QString()).toStdString();
        EXPECT_TRUE(field->hasFocus());
    }
}

// A statement's failure that escapes a handler is told in the program's own
// words in the screen language, chosen by what kept the statement from the
// file; the engine's own text follows for whoever traces it. Any other
// failure keeps its own text.
class EngineFailureBox : public ProgramTest {
protected:
    void TearDown() override
    {
        platform::Connection::setBusyTimeout(platform::Connection::DEFAULT_BUSY_TIMEOUT_MS);
        ProgramTest::TearDown();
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

}  // namespace

#include "test_support.h"

#include "platform/errors.h"

#include <QApplication>
#include <QEvent>
#include <stdexcept>

namespace {

// An object whose event handler fails, as a screen's handler can.
class FailingHandler : public QObject {
public:
    int calls = 0;
    bool event(QEvent* e) override
    {
        if (e->type() != QEvent::User)
            return QObject::event(e);
        ++calls;
        throw platform::DbError("database is locked");
    }
};

}  // namespace

// An exception that escapes a handler reaches the user as an error box with
// its own text, and the event loop goes on.
TEST_F(ProgramTest, AnExceptionEscapingAHandlerIsShownInAnErrorBox)
{
    FailingHandler handler;
    dialogs->answer(dialogs::mrOk).answer(dialogs::mrOk);
    QCoreApplication::postEvent(&handler, new QEvent(QEvent::User));
    QCoreApplication::postEvent(&handler, new QEvent(QEvent::User));
    QCoreApplication::sendPostedEvents(&handler, QEvent::User);
    EXPECT_EQ(handler.calls, 2);
    ASSERT_EQ(dialogs->shown().size(), 2u);
    EXPECT_EQ(dialogs->shown()[0].kind, dialogs::Kind::Error);
    EXPECT_QSTRING_EQ("database is locked", dialogs->shown()[0].text);
}

TEST_F(ProgramTest, RunGuardedReportsWhetherTheHandlerRanThrough)
{
    EXPECT_TRUE(dialogs::runGuarded([] {}));
    dialogs->answer(dialogs::mrOk);
    EXPECT_FALSE(dialogs::runGuarded([] { throw std::runtime_error("broken"); }));
    EXPECT_EQ(dialogs->texts(), QStringList{"broken"});
}

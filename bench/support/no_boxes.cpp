/*
 * Keeps benchmarks unattended: they draw without a screen unless told otherwise, and a dialog ends
 * the process with status 1.
 */
#include "no_boxes.h"

#include "platform/dialogs.h"

#include <cstdio>
#include <cstdlib>

namespace bench {
namespace {

class BoxEndsTheRun : public dialogs::Handler {
public:
    dialogs::Result ask(const dialogs::Box& box) override { fail(box.text); }
    std::optional<QString> input(const dialogs::Input& in) override { fail(in.prompt); }

private:
    [[noreturn]] static void fail(const QString& text)
    {
        std::fprintf(stderr, "FAILED: a box came up, so nothing was measured: %s\n", qPrintable(text));
        std::exit(1);
    }
};

}  // namespace

void drawOffscreen()
{
    // A platform the caller has set wins. Call before the application object exists, since Qt
    // reads the variable then.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

void failOnAnyBox()
{
    // Static, so the registered pointer stays valid after returning.
    static BoxEndsTheRun handler;
    dialogs::setHandler(&handler);
}

}  // namespace bench

#include "platform/application.h"

#include "platform/dialogs.h"
#include "platform/keyboard.h"

#include <QFont>

#include <csignal>

namespace platform {

Application::Application(int& argc, char** argv) : QApplication(argc, argv)
{
    setApplicationName(QStringLiteral("RuravEVIRA"));
    setApplicationVersion(QStringLiteral("7.9"));
    applyApplicationFont();
    installEventFilter(new KeyboardFilter(this));
    // A file written past the size limit the program was started under
    // (`ulimit -f`) would end the program at once, with no message and a
    // part-written file left; ignored, the write fails as on a full disk and
    // the screen reports it.
    std::signal(SIGXFSZ, SIG_IGN);
}

bool Application::notify(QObject* receiver, QEvent* event)
{
    bool handled = false;
    dialogs::runGuarded([&] { handled = QApplication::notify(receiver, event); });
    return handled;
}

QStringList uiFontFamilies()
{
    return {QStringLiteral("Noto Sans"), QStringLiteral("Noto Sans Thai"),
            QStringLiteral("Noto Sans Lao")};
}

void applyApplicationFont()
{
    QFont font = QApplication::font();
    font.setFamilies(uiFontFamilies());
    QApplication::setFont(font);
}

}  // namespace platform

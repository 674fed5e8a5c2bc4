#include "platform/application.h"

#include "platform/dialogs.h"
#include "platform/keyboard.h"

#include <QFont>

namespace platform {

Application::Application(int& argc, char** argv) : QApplication(argc, argv)
{
    setApplicationName(QStringLiteral("RuravEVIRA"));
    setApplicationVersion(QStringLiteral("7.9"));
    applyApplicationFont();
    installEventFilter(new KeyboardFilter(this));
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

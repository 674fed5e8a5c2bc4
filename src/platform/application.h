#pragma once
// The application object: turns an exception that escapes an event handler
// into the standard error box, so a failed handler is reported and the event
// loop never dies; sets the fonts that render Thai and Lao right; makes
// the keyboard work alike on every window (platform/keyboard.h); drops the
// control characters a user types or pastes into a text field; and lets a
// write past the file-size limit fail as on a full disk.

#include <QApplication>

namespace platform {

class Application : public QApplication {
public:
    Application(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;
};

// The application font names Latin, Thai and Lao families explicitly: the
// default fallback misplaces Lao vowel and tone marks. The report layer uses
// the same families (uiFontFamilies()).
void applyApplicationFont();
QStringList uiFontFamilies();

}  // namespace platform

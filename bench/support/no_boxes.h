#pragma once
// A benchmark that opens screens meets no box on its way: a box means the
// screen refused or failed what the benchmark times (a locked file, a failed
// statement), and a real box would wait for an answer that never comes.

namespace bench {

// From here on any message or input box ends the program with its text.
void failOnAnyBox();

// Screens are drawn offscreen unless QT_QPA_PLATFORM names a display. To be
// called before the QApplication is made.
void drawOffscreen();

}  // namespace bench

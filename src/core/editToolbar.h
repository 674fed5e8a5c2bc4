#pragma once
// The toolbar of the establishment and settings screens, which edit the one
// settings row: Edit, Refresh, Cancel, Save and Exit, with Thai hints in every
// screen language, and the small help picture that opens the screen's help
// video. Outside editing the user can edit, refresh or leave; while editing,
// refresh, cancel or save.

#include <QString>

class QFrame;
class QPushButton;
class QWidget;

namespace platform {
class Image;
}

class EditToolbar {
public:
    QFrame* Panel1 = nullptr;
    QPushButton* SpeedButton3 = nullptr;   // Edit
    QPushButton* SpeedButton11 = nullptr;  // Refresh
    QPushButton* SpeedButton6 = nullptr;   // Cancel
    QPushButton* SpeedButton8 = nullptr;   // Save
    QPushButton* SpeedButton2 = nullptr;   // Exit
    platform::Image* Image2 = nullptr;     // help

    // Opens a help video (a name relative to the working folder) with the
    // desktop's program; a video that is missing or that nothing can open is
    // reported to the user. The login screen's help picture uses it too.
    static void openHelpVideo(const QString& name);

protected:
    // Creates Panel1, its buttons and the help picture as children of `form`.
    void buildToolbar(QWidget* form);
    // The button state outside editing (false) or while editing (true).
    void setEditing(bool editing);
};

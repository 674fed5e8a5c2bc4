#pragma once
// The about box: the program's name and version, the SQL dialect digit, the
// computer's network addresses and a button that shows the database file.
// Closing it only hides it.

#include "platform/controls.h"

#include <QFrame>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QStringList>
#include <QWidget>

class TAboutMe : public QWidget {
    Q_OBJECT
public:
    explicit TAboutMe(QWidget* parent = nullptr);

    QFrame* Panel1;
    platform::Image* Image1;  // the program's logo
    platform::Image* Image2;  // closes the box
    QLabel* Label5;           // product name
    QFrame* Shape1;
    QLabel* Label3;
    QLabel* Label7;           // version
    QLabel* Label12;          // network addresses
    QLabel* Label11;          // SQL dialect digit
    QPushButton* Button1;     // shows the database file

    // True from creation until the first activation has filled the address
    // label: switching away and back does not look the addresses up again.
    bool MFIRST_SHOW = true;

    void FormActivate();
    void Button1Click();
    void Image2Click();
    static QStringList GETIPS();
};

namespace cAboutMe {
extern QPointer<TAboutMe> AboutMe;

// The dialect label: the digit when it is "1" to "4", "1" otherwise.
QString dialectLabel(const QString& selectDatabase);
// The address label: "IP " and every address followed by a line break.
QString addressLabel(const QStringList& addresses);
}

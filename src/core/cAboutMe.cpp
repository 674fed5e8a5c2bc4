/*
 * Builds a fixed-size window from code and fills it from program-wide settings and the machine's
 * network addresses. The constructor creates the labels, arranges them, centres the window and
 * connects the signals. The address label starts with a placeholder, which the first activation
 * replaces. The two helpers in the cAboutMe namespace turn a setting and a list into label text
 * and need no window.
 */
#include "core/cAboutMe.h"

#include "core/myVar.h"
#include "platform/dialogs.h"
#include "platform/files.h"

#include <QGridLayout>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QStyle>
#include <QVBoxLayout>

namespace cAboutMe {

// A QPointer goes back to null by itself when the window it holds is destroyed, so test it before
// use.
QPointer<TAboutMe> AboutMe;

QString dialectLabel(const QString& selectDatabase)
{
    // The whole string has to match: "3" is shown as it is, while "5" or "03" gives "1".
    static const QStringList dialects = {QStringLiteral("1"), QStringLiteral("2"),
                                         QStringLiteral("3"), QStringLiteral("4")};
    return dialects.contains(selectDatabase) ? selectDatabase : QStringLiteral("1");
}

QString addressLabel(const QStringList& addresses)
{
    // The prefix is written once, not per address: the list {a, b} gives "IP a", a line break, "b"
    // and a line break. An empty list leaves just the prefix.
    QString text = QStringLiteral("IP ");
    for (const QString& address : addresses)
        text += address + QStringLiteral("\r\n");
    return text;
}

}  // namespace cAboutMe

namespace {

// The program's logo: its initial on a navy tile.
QPixmap programLogo()
{
    QPixmap logo(35, 32);
    // A new pixmap holds undefined pixels; clearing it first keeps the corners outside the rounded
    // tile see-through.
    logo.fill(Qt::transparent);
    QPainter p(&logo);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(QColor(QStringLiteral("navy")));
    p.setPen(Qt::NoPen);
    // The inset of one pixel turns 35 by 32 into 33 by 30, which leaves room for the smoothed
    // edge.
    p.drawRoundedRect(logo.rect().adjusted(1, 1, -1, -1), 6, 6);
    QFont font = p.font();
    font.setBold(true);
    // A size in pixels keeps the letter in proportion to the tile whatever the screen's
    // resolution.
    font.setPixelSize(20);
    p.setFont(font);
    // Text is drawn with the pen, which was switched off above so that the tile has no outline.
    p.setPen(Qt::white);
    p.drawText(logo.rect(), Qt::AlignCenter, QStringLiteral("R"));
    return logo;
}

QLabel* newLabel(QWidget* parent, const char* name, const QString& text)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    return label;
}

// The size is relative to the label's current font: 9 points with a change of 10 becomes 19. The
// font must be sized in points, since pointSize() is -1 for one sized in pixels. The colour must
// not be null, because its first character is read; without text no style sheet is set.
void setLook(QLabel* label, int pointSizeChange, bool bold, const char* colour)
{
    QFont font = label->font();
    font.setPointSize(font.pointSize() + pointSizeChange);
    font.setBold(bold);
    label->setFont(font);
    if (*colour)
        label->setStyleSheet(QStringLiteral("color: %1").arg(QLatin1String(colour)));
}

}  // namespace

TAboutMe::TAboutMe(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("AboutMe"));
    setWindowTitle(QStringLiteral("RuravEVIRA"));
    platform::setFixedWindowSize(this, {548, 502});
    setAutoFillBackground(true);
    QPalette grey = palette();
    grey.setColor(QPalette::Window, QColor(0xc0, 0xc0, 0xc0));
    setPalette(grey);

    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    // A child widget does not paint its own background by default, so without this the white
    // palette would not show over the grey window.
    Panel1->setAutoFillBackground(true);
    QPalette white = Panel1->palette();
    white.setColor(QPalette::Window, Qt::white);
    Panel1->setPalette(white);

    Image1 = new platform::Image(Panel1);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setFixedSize(35, 32);
    Image1->setPixmap(programLogo());
    Image2 = new platform::Image(Panel1);
    Image2->setObjectName(QStringLiteral("Image2"));
    Image2->setFixedSize(39, 35);
    Image2->setPixmap(style()->standardIcon(QStyle::SP_DialogCloseButton).pixmap(24));
    Image2->setCursor(Qt::PointingHandCursor);
    Image2->setToolTip(QStringLiteral("เลิก... ครับ"));

    Label5 = newLabel(Panel1, "Label5", QStringLiteral("RuravEVIRA"));
    setLook(Label5, 10, true, "");
    Shape1 = new QFrame(Panel1);
    Shape1->setObjectName(QStringLiteral("Shape1"));
    Shape1->setFrameShape(QFrame::HLine);
    Label3 = newLabel(Panel1, "Label3", QStringLiteral("โปรแกรมบริหารโรงแรม รีสอร์ท"));
    setLook(Label3, 6, true, "");
    Label7 = newLabel(Panel1, "Label7", QStringLiteral("VER 7.9"));
    setLook(Label7, 2, true, "");
    for (QLabel* label : {Label5, Label3, Label7})
        label->setAlignment(Qt::AlignCenter);

    // Stands until FormActivate puts the real addresses in its place.
    Label12 = newLabel(Panel1, "Label12", QStringLiteral("IP xxx.xxx.xxx.xxx"));
    setLook(Label12, -1, false, "navy");
    // As high as its lines: every address of the computer is seen.
    Label12->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label11 = newLabel(Panel1, "Label11", cAboutMe::dialectLabel(myVar::M_SELECT_DATABASE));
    setLook(Label11, -1, false, "navy");
    Label11->setAlignment(Qt::AlignRight | Qt::AlignTop);
    Button1 = new QPushButton(QStringLiteral("Test"), Panel1);
    Button1->setObjectName(QStringLiteral("Button1"));

    auto* top = new QHBoxLayout;
    top->addWidget(Image1, 0, Qt::AlignTop);
    top->addStretch();
    top->addWidget(Image2, 0, Qt::AlignTop);
    auto* bottom = new QGridLayout;
    bottom->addWidget(Label12, 0, 0);
    bottom->addWidget(Label11, 0, 1);
    bottom->addWidget(Button1, 1, 0, Qt::AlignLeft);

    auto* content = new QVBoxLayout(Panel1);
    content->addLayout(top);
    content->addWidget(Label5);
    content->addWidget(Shape1);
    content->addSpacing(24);
    content->addWidget(Label3);
    content->addWidget(Label7);
    content->addStretch();
    content->addLayout(bottom);
    auto* layout = new QVBoxLayout(this);
    // The margin leaves a grey frame of 4 around the white panel.
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(Panel1);

    // Needs the final window size, so it comes after the size is fixed. For an available area of
    // 1920 by 1040 at the origin, the centres (959, 519) and (273, 250) give the position (686,
    // 269).
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());

    connect(Button1, &QPushButton::clicked, this, &TAboutMe::Button1Click);
    connect(Image2, &platform::Image::clicked, this, &TAboutMe::Image2Click);
    platform::onActivate(this, [this] { FormActivate(); });
}

void TAboutMe::FormActivate()
{
    if (!MFIRST_SHOW)
        return;
    Label12->setText(cAboutMe::addressLabel(GETIPS()));
    // Cleared last, so a lookup that throws is tried again on the next activation.
    MFIRST_SHOW = false;
}

void TAboutMe::Button1Click()
{
    dialogs::showMessage(myVar::MPROVIDER);
}

void TAboutMe::Image2Click()
{
    // The window is not set to be deleted on close, so the object and its address text are kept
    // for the next showing.
    close();
}

QStringList TAboutMe::GETIPS()
{
    return files::ipv4Addresses();
}

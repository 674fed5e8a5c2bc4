/*
 * Builds the toolbar and switches its buttons between browsing and editing. buildToolbar has to
 * run before setEditing, because the button pointers are null until its loop fills them. It
 * connects no clicks and sets no starting state, so both are left to the code that calls it.
 */
#include "core/editToolbar.h"

#include "core/captions.h"
#include "core/myVar.h"
#include "platform/controls.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/paths.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QPushButton>
#include <QStyle>

namespace {

constexpr captions::Texts cannotOpen = {"เปิดไฟล์ไม่ได้ ", "Cannot open "};

}  // namespace

void EditToolbar::buildToolbar(QWidget* form)
{
    Panel1 = new QFrame(form);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFrameShape(QFrame::StyledPanel);
    auto* row = new QHBoxLayout(Panel1);
    // Each entry holds the address of a member pointer, which lets the loop store the new button
    // in that member; the entries' order is the buttons' order in the row.
    const struct {
        QPushButton** button;
        const char* name;
        const char* hint;
    } buttons[] = {
        {&SpeedButton3, "SpeedButton3", "แก้ไข"},
        {&SpeedButton11, "SpeedButton11", "Refresh"},
        {&SpeedButton6, "SpeedButton6", "ยกเลิก"},
        {&SpeedButton8, "SpeedButton8", "บันทึก"},
        {&SpeedButton2, "SpeedButton2", "เลิกการทำงาน"},
    };
    for (const auto& b : buttons) {
        *b.button = new QPushButton(Panel1);
        (*b.button)->setObjectName(QString::fromLatin1(b.name));
        (*b.button)->setToolTip(QString::fromUtf8(b.hint));
        row->addWidget(*b.button);
    }
    row->addStretch();
    Image2 = new platform::Image(Panel1);
    Image2->setObjectName(QStringLiteral("Image2"));
    Image2->setPixmap(form->style()->standardIcon(QStyle::SP_DialogHelpButton).pixmap(24));
    Image2->setCursor(Qt::PointingHandCursor);
    row->addWidget(Image2);
}

void EditToolbar::setEditing(bool editing)
{
    SpeedButton3->setEnabled(!editing);
    SpeedButton11->setEnabled(true);
    SpeedButton6->setEnabled(editing);
    SpeedButton8->setEnabled(editing);
    SpeedButton2->setEnabled(!editing);
}

void EditToolbar::openHelpVideo(const QString& name)
{
    // The test stops at a missing file, so openDocument runs only for one that exists.
    if (!paths::fileExists(name) || !files::openDocument(name))
        dialogs::showError(captions::caption(cannotOpen, myVar::M_LANGQUE) + name);
}

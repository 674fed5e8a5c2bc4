#include "platform/controls.h"

#include <QMouseEvent>
#include <QRadioButton>
#include <QVBoxLayout>

namespace platform {

RadioGroup::RadioGroup(QWidget* parent) : QGroupBox(parent)
{
    auto* column = new QVBoxLayout(this);
    column->setAlignment(Qt::AlignTop);
}

void RadioGroup::setItems(const QStringList& items)
{
    const int chosen = itemIndex();
    for (QAbstractButton* button : buttons_.buttons()) {
        buttons_.removeButton(button);
        delete button;
    }
    for (int i = 0; i < items.size(); ++i) {
        auto* button = new QRadioButton(items[i], this);
        buttons_.addButton(button, i);
        layout()->addWidget(button);
    }
    setItemIndex(chosen);
}

QStringList RadioGroup::items() const
{
    QStringList list;
    for (int i = 0; i < count(); ++i)
        list << buttons_.button(i)->text();
    return list;
}

void RadioGroup::setItemIndex(int index)
{
    if (QAbstractButton* button = buttons_.button(index)) {
        button->setChecked(true);
        return;
    }
    // An exclusive group never unchecks its last checked button on its own.
    buttons_.setExclusive(false);
    for (QAbstractButton* b : buttons_.buttons())
        b->setChecked(false);
    buttons_.setExclusive(true);
}

Image::Image(QWidget* parent) : QLabel(parent)
{
    setAlignment(Qt::AlignCenter);
}

void Image::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
    QLabel::mouseReleaseEvent(event);
}

}  // namespace platform

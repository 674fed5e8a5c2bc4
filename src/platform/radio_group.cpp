/*
 * Each button's id in the group is its item's position, so the chosen index, the lookup by index
 * and the clicked signal share one number. Choosing an item from code emits no clicked, because
 * idClicked follows clicks and not changes of the checked state.
 */
#include "platform/radio_group.h"

#include <QButtonGroup>
#include <QRadioButton>
#include <QVBoxLayout>

namespace platform {

RadioGroup::RadioGroup(QWidget* parent)
    : QGroupBox(parent), buttons_(new QButtonGroup(this)), layout_(new QVBoxLayout(this))
{
    layout_->setContentsMargins(6, 2, 6, 2);
    layout_->setSpacing(0);
    connect(buttons_, &QButtonGroup::idClicked, this, &RadioGroup::clicked);
}

void RadioGroup::setItems(const QStringList& items)
{
    // buttons() returns a copy, so the group can shrink during the loop; deleting a button also
    // takes it out of the layout.
    for (QAbstractButton* button : buttons_->buttons()) {
        buttons_->removeButton(button);
        delete button;
    }
    for (int i = 0; i < items.size(); ++i) {
        auto* button = new QRadioButton(items[i], this);
        buttons_->addButton(button, i);
        layout_->addWidget(button);
    }
}

QStringList RadioGroup::items() const
{
    QStringList texts;
    for (QAbstractButton* button : buttons_->buttons())
        texts << button->text();
    return texts;
}

int RadioGroup::itemIndex() const
{
    return buttons_->checkedId();
}

void RadioGroup::setItemIndex(int index)
{
    // With three items, 0 to 2 find a button, while -1 or 3 finds none and goes on to the clearing
    // below.
    if (QAbstractButton* button = buttons_->button(index)) {
        button->setChecked(true);
        return;
    }
    // A button group keeps one button checked; letting go of exclusivity
    // for a moment clears it.
    if (QAbstractButton* checked = buttons_->checkedButton()) {
        buttons_->setExclusive(false);
        checked->setChecked(false);
        buttons_->setExclusive(true);
    }
}

}  // namespace platform

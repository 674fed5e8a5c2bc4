/*
 * Moves a list's current row through its selection model, lays out entry fields in a grid and puts
 * a record's picture on a label. The four navigator moves work out a target row, and moveTo()
 * alone checks it and sets it, so a grid sharing the selection model follows. FieldGrid fills its
 * page from the top down: addRow() for each field, then finish() once.
 */
#include "registries/register_widgets.h"

#include "platform/paths.h"
#include "registries/register_rules.h"

#include <QAbstractItemModel>
#include <QHBoxLayout>
#include <QPixmap>
#include <QStyle>
#include <QToolButton>

DBNavigator::DBNavigator(QWidget* parent) : QWidget(parent)
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto make = [&](const char* name, QStyle::StandardPixmap icon, void (DBNavigator::*slot)()) {
        auto* button = new QToolButton(this);
        button->setObjectName(QString::fromLatin1(name));
        button->setIcon(style()->standardIcon(icon));
        button->setAutoRaise(true);
        connect(button, &QToolButton::clicked, this, slot);
        layout->addWidget(button);
        return button;
    };
    make("First", QStyle::SP_MediaSkipBackward, &DBNavigator::first);
    make("Prior", QStyle::SP_MediaSeekBackward, &DBNavigator::prior);
    nextButton_ = make("Next", QStyle::SP_MediaSeekForward, &DBNavigator::next);
    make("Last", QStyle::SP_MediaSkipForward, &DBNavigator::last);
}

void DBNavigator::setDataSource(QItemSelectionModel* source)
{
    source_ = source;
}

void DBNavigator::first()
{
    moveTo(0);
}

void DBNavigator::prior()
{
    // Without a current row, row() is -1 and the target is max(0, -2) = 0, the first row.
    if (source_)
        moveTo(std::max(0, source_->currentIndex().row() - 1));
}

void DBNavigator::next()
{
    // No current row gives -1 + 1 = 0. On the last of 5 rows the target is 5, which moveTo()
    // ignores.
    if (source_)
        moveTo(source_->currentIndex().row() + 1);
}

void DBNavigator::last()
{
    // An empty list gives 0 - 1 = -1, which moveTo() ignores too.
    if (source_ && source_->model())
        moveTo(source_->model()->rowCount() - 1);
}

void DBNavigator::moveTo(int row)
{
    if (!source_ || !source_->model())
        return;
    const QAbstractItemModel* model = source_->model();
    if (row < 0 || row >= model->rowCount() || row == source_->currentIndex().row())
        return;
    // Current index and selection change together, over the whole row.
    source_->setCurrentIndex(model->index(row, 0),
                             QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

platform::RadioGroup* registerRadioGroup(QWidget* parent, const char* name, int items)
{
    auto* group = platform::named(
        new platform::RadioGroup(parent, platform::RadioGroup::CodeChoice::AsClick), name);
    // Creates `items` empty texts; the captions have to be set afterwards.
    group->setItems(QStringList(items));
    group->setColumns(items);
    return group;
}

FieldGrid::FieldGrid(QWidget* page) : page_(page), grid_(new QGridLayout(page))
{
    grid_->setColumnStretch(1, 1);
}

QLineEdit* FieldGrid::edit(const char* name, int maxLength)
{
    auto* field = new QLineEdit(page_);
    field->setObjectName(QString::fromLatin1(name));
    if (maxLength > 0)
        platform::limitLength(field, maxLength);
    return field;
}

QLabel* FieldGrid::label(const char* name)
{
    auto* label = new QLabel(page_);
    label->setObjectName(QString::fromLatin1(name));
    return label;
}

void FieldGrid::addRow(QWidget* field, const char* labelName, QWidget* beside)
{
    // A null or empty name leaves column 0 free, yet the field still takes a row of its own.
    if (labelName && *labelName) {
        QLabel* caption = label(labelName);
        caption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        caption->setBuddy(field);
        grid_->addWidget(caption, row_, 0);
    }
    grid_->addWidget(field, row_, 1);
    if (beside)
        grid_->addWidget(beside, row_, 2);
    ++row_;
}

void FieldGrid::finish()
{
    // row_ is now the first unused row, so the stretch falls below the last field.
    grid_->setRowStretch(row_, 1);
}

void showRecordPicture(QLabel* image, QLabel* name, const QString& mPath, const QString& code)
{
    // Cleared and renamed before the lookup, so that a throw from recordPicture() leaves no
    // picture of the previous record.
    image->clear();
    name->setText(QStringLiteral("ไม่พบรูป ..."));
    const registers::RecordPicture picture = registers::recordPicture(mPath, code);
    if (picture.own)
        name->setText(code + QStringLiteral(".jpg"));
    image->setPixmap(QPixmap(paths::nativePath(picture.file))
                         .scaled(image->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

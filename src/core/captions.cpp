/*
 * Puts texts in the chosen screen language onto a form's widgets, menu items and grid columns.
 * Applying a table resolves the text with Thai as the fallback, finds the target by objectName and
 * passes it to the routine for a whole control or for one of its items. A row without a target
 * goes to the log, the observer and an assertion in turn. Messages take a stricter path and stay
 * empty where the language has no text. The text pointers must not be null; an absent text is an
 * empty string.
 */
#include "core/captions.h"

#include "platform/controls.h"
#include "platform/dialogs.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLoggingCategory>
#include <QMenu>
#include <QSqlQueryModel>
#include <QSqlRecord>
#include <QTabWidget>
#include <QTableView>
#include <QWidget>

Q_LOGGING_CATEGORY(lcCaptions, "ruravevira.captions")

namespace captions {
namespace {

MissingControlObserver& missingControlObserver()
{
    // Kept in a function so that it exists at its first use, whatever the order in which other
    // static objects are built.
    static MissingControlObserver observer;
    return observer;
}

const char* textOf(const Texts& texts, const QString& language)
{
    if (language == QLatin1String("0"))
        return texts.thai;
    if (language == QLatin1String("1"))
        return texts.english;
    if (language == QLatin1String("2"))
        return texts.lao;
    return "";
}

}  // namespace

bool setItemCaption(QWidget* control, int item, const QString& text)
{
    if (auto* group = qobject_cast<platform::RadioGroup*>(control)) {
        if (item < 0 || item >= group->count())
            return false;
        group->setItemText(item, text);
        return true;
    }
    if (auto* pages = qobject_cast<QTabWidget*>(control)) {
        if (item < 0 || item >= pages->count())
            return false;
        pages->setTabText(item, text);
        return true;
    }
    // The model's own answer tells whether the column took the title; a grid without a model falls
    // through to false.
    if (auto* grid = qobject_cast<QAbstractItemView*>(control); grid && grid->model())
        return grid->model()->setHeaderData(item, Qt::Horizontal, text);
    return false;
}

void setCaption(QWidget* control, const QString& text)
{
    if (auto* button = qobject_cast<QAbstractButton*>(control))
        button->setText(text);
    else if (auto* label = qobject_cast<QLabel*>(control))
        label->setText(text);
    else if (auto* group = qobject_cast<QGroupBox*>(control))
        group->setTitle(text);
    else if (auto* menu = qobject_cast<QMenu*>(control))
        menu->setTitle(text);
    else
        control->setWindowTitle(text);
}

QString caption(const Texts& texts, const QString& language)
{
    const char* text = textOf(texts, language);
    // The first byte decides: if it is zero there is no text, so "2" with an empty Lao entry shows
    // the Thai one.
    return QString::fromUtf8(*text ? text : texts.thai);
}

QString message(const Texts& texts, const QString& language)
{
    return QString::fromUtf8(textOf(texts, language));
}

void say(const Texts& texts, const QString& language)
{
    const QString text = message(texts, language);
    if (!text.isEmpty())
        dialogs::showMessage(text);
}

bool apply(QWidget* form, const QString& control, const QString& text)
{
    if (control.isEmpty()) {
        form->setWindowTitle(text);
    } else if (control.contains(QLatin1Char('#'))) {
        // For "Pages#2" the part before # finds the owner and the part after it gives item 2.
        auto* owner = form->findChild<QWidget*>(control.section(QLatin1Char('#'), 0, 0));
        if (!owner || !setItemCaption(owner, control.section(QLatin1Char('#'), 1).toInt(), text))
            return false;
    } else if (auto* widget = form->findChild<QWidget*>(control)) {
        setCaption(widget, text);
    } else if (auto* item = form->findChild<QAction*>(control)) {
        item->setText(text);
    } else {
        return false;
    }
    return true;
}

void setMissingControlObserver(MissingControlObserver observer)
{
    missingControlObserver() = std::move(observer);
}

void apply(QWidget* form, std::span<const Row> table, const QString& language)
{
    for (const Row& row : table) {
        const QString control = QString::fromLatin1(row.control);
        if (apply(form, control, caption(row.texts, language)))
            continue;
        qCWarning(lcCaptions).noquote()
            << "caption row names no control of" << form->objectName() << ":" << control;
        // The observer hears of the row before the assertion can stop a debug build; without
        // assertions the loop goes on with the next row.
        if (missingControlObserver())
            missingControlObserver()(form->objectName(), control);
        Q_ASSERT_X(false, "captions::apply", row.control);
    }
}

void arrangeColumns(QTableView* grid, std::span<const GridColumn> columns, const QString& language)
{
    auto* model = static_cast<QSqlQueryModel*>(grid->model());
    const QSqlRecord record = model->record();
    QHeaderView* header = grid->horizontalHeader();
    for (int column = 0; column < record.count(); ++column)
        grid->setColumnHidden(column, true);
    // Placing from left to right keeps the columns already placed where they are. With fields a,
    // b, c and the wanted order c, a, moving c from 2 to 0 gives c, a, b, and a is then already at
    // 1.
    for (size_t i = 0; i < columns.size(); ++i) {
        const int column = record.indexOf(QString::fromLatin1(columns[i].field));
        if (column < 0)
            continue;
        grid->setColumnHidden(column, false);
        header->moveSection(header->visualIndex(column), int(i));
        model->setHeaderData(column, Qt::Horizontal, caption(columns[i].title, language));
    }
    grid->resizeColumnsToContents();
}

}  // namespace captions

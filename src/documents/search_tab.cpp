/*
 * Runs the search page of a document screen, from showing it to handing the chosen record back.
 * The screen calls open, then fill with its statement; clicks, Enter and locate mark a row as
 * chosen, and close decides from that mark whether to load it. The model and the connection are
 * held by reference and must outlive the tab.
 */
#include "documents/search_tab.h"

#include "platform/controls.h"
#include "platform/keyboard.h"

#include <QItemSelectionModel>
#include <QLineEdit>
#include <QSqlRecord>
#include <QStackedWidget>
#include <QTableView>

#include <algorithm>

namespace documents {

SearchTab::SearchTab(Controls controls, Rules rules, QSqlQueryModel& model, platform::Connection& db)
    : c_(controls), rules_(std::move(rules)), model_(model), db_(db)
{
    c_.grid->setModel(&model_);
    platform::choiceList(
        c_.grid,
        [this] {
            showChosen();
            c_.close->setFocus();
        },
        [this] { close(); });
    platform::escapeCloses(c_.page, [this] { close(); });
    QObject::connect(c_.grid, &QTableView::clicked, c_.grid, [this] { showChosen(); });
    // Connected after setModel, which gives the grid a new selection model. This catches moves
    // made by keyboard too.
    QObject::connect(c_.grid->selectionModel(), &QItemSelectionModel::currentRowChanged, c_.grid,
                     [this] { chosen_ = true; });
}

void SearchTab::open()
{
    c_.toolbar->hide();
    c_.pages->setCurrentWidget(c_.page);
    c_.text->clear();
    c_.text->setFocus();
}

void SearchTab::fill(const platform::Statement& search, const QString& language)
{
    model_.setQuery(db_.exec(search.sql, search.params));
    platform::fetchAll(model_);
    captions::arrangeColumns(c_.grid, rules_.columns, language);
    platform::setCurrentRow(c_.grid, 0);
    // Reset last, because making the first row current can fire currentRowChanged and set the
    // mark.
    chosen_ = false;
}

QString SearchTab::field() const
{
    const int last = static_cast<int>(rules_.fields.size()) - 1;
    return QString::fromLatin1(rules_.fields[std::clamp(c_.field->itemIndex(), 0, last)]);
}

void SearchTab::locate()
{
    const QString typed = c_.text->text();
    // The match is case-sensitive. The current row counts as chosen afterwards even when nothing
    // matched.
    platform::locateRow(c_.grid, model_, field(), [&](const QString& value) { return value.startsWith(typed); });
    showChosen();
}

void SearchTab::showChosen()
{
    chosen_ = true;
    platform::showCurrentField(c_.grid, model_, field(), c_.text);
}

void SearchTab::close()
{
    const int row = c_.grid->currentIndex().row();
    // With rows found but none touched, the first row is loaded, unless choiceNeeded is set; then
    // nothingChosen runs.
    const bool taken = row >= 0 && row < model_.rowCount() && (chosen_ || !rules_.choiceNeeded);
    // The record is copied out here because the model is cleared before load runs.
    const QSqlRecord found = taken ? model_.record(row) : QSqlRecord();
    c_.pages->setCurrentWidget(c_.documentPage);
    c_.toolbar->show();
    if (!taken) {
        if (rules_.nothingChosen)
            rules_.nothingChosen();
        return;
    }
    model_.clear();
    rules_.load(found);
}

}  // namespace documents

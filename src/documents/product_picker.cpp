/*
 * Keeps a product list, the switch that orders it and the code field working together. The
 * switch's item picks one configured column, and that column drives both the order of the query
 * and the search of typed text. Rows are turned into products through their code, read from the
 * list's model. The list is empty until the first reload, which the screen has to ask for.
 */
#include "documents/product_picker.h"

#include "core/myVar.h"
#include "platform/controls.h"
#include "platform/dialogs.h"
#include "platform/keyboard.h"
#include "registries/register_widgets.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTableView>
#include <algorithm>
#include <functional>

namespace {

// The list's select must return this column even if it is not shown, since codes are read from the
// model by this name.
const QString CODE_COLUMN = QStringLiteral("pro_no");

}  // namespace

// Each connection copies the handlers, so the caller's object may go away afterwards. `db` is kept
// by reference and must outlive the picker.
ProductPicker::ProductPicker(Controls controls, platform::Connection& db, std::function<QString()> language,
                             Config config, const Handlers& handlers)
    : c_(controls), db_(db), language_(std::move(language)), config_(std::move(config))
{
    c_.list->setModel(&model_);
    const int columns = static_cast<int>(config_.columns.size());
    // Makes one blank item per column; the captions are not set here.
    c_.searchBy->setItems(QStringList(columns));
    c_.searchBy->setColumns(columns);
    c_.searchBy->setItemIndex(0);

    QObject::connect(c_.searchBy, &platform::RadioGroup::clicked, c_.searchBy, [h = handlers] { h.searchByChanged(); });
    QObject::connect(c_.typed, &QLineEdit::returnPressed, c_.typed, [h = handlers] { h.typedEntered(); });
    QObject::connect(c_.list, &QTableView::clicked, c_.list, [h = handlers] { h.listClicked(); });
    platform::choiceList(c_.list, handlers.listEntered);
    QObject::connect(c_.refresh, &QPushButton::clicked, c_.refresh, [h = handlers] { h.refresh(); });
}

int ProductPicker::searchedBy() const
{
    // An index of -1 (no item chosen) reads as 0. At least one column must be configured, because
    // std::clamp needs an upper bound not below the lower.
    return std::clamp(c_.searchBy->itemIndex(), 0, static_cast<int>(config_.columns.size()) - 1);
}

QString ProductPicker::searchedColumn() const
{
    return QString::fromLatin1(config_.columns[searchedBy()].field);
}

void ProductPicker::reload()
{
    // The order is appended last, so listSql must not end with an order of its own.
    model_.setQuery(db_.exec(config_.listSql + QStringLiteral(" order by ") + searchedColumn()
                                           + QLatin1Char(' ')));
    // QSqlQueryModel loads large results in parts; without this, row counts and searches could
    // miss later rows.
    platform::fetchAll(model_);
    captions::arrangeColumns(c_.list, config_.columns, language_());
    platform::setCurrentRow(c_.list, 0);
}

bool ProductPicker::loaded() const
{
    // The model's query has no text until reload() has set one.
    return !model_.query().lastQuery().isEmpty();
}

int ProductPicker::row() const
{
    const int row = c_.list->currentIndex().row();
    return row >= 0 && row < model_.rowCount() ? row : -1;
}

QString ProductPicker::codeAt(int row) const
{
    return model_.record(row).value(CODE_COLUMN).toString();
}

QString ProductPicker::searchedAt(int row) const
{
    return model_.record(row).value(searchedColumn()).toString();
}

QString ProductPicker::currentCode() const
{
    const int current = row();
    return current >= 0 ? codeAt(current) : QString();
}

std::optional<documents::Product> ProductPicker::productAt(int row)
{
    if (row < 0)
        return std::nullopt;
    return documents::productByCode(db_, codeAt(row));
}

bool ProductPicker::locateCode(const QString& code)
{
    return platform::locateRow(c_.list, model_, CODE_COLUMN,
                               [&](const QString& value) { return value.compare(code, Qt::CaseInsensitive) == 0; });
}

bool ProductPicker::locateTyped(const QString& typed)
{
    platform::fetchAll(model_);
    // With wholeCode, "ab1" finds "AB1" but not "AB10". Otherwise "AB1" finds "AB10" and "ab1"
    // does not. An empty text is the beginning of any value, so there it matches the first row
    // tested.
    if (config_.wholeCode && searchedBy() == 0)
        return locateCode(typed);
    return platform::locateRow(c_.list, model_, searchedColumn(),
                               [&](const QString& value) { return value.startsWith(typed); });
}

void ProductPicker::enableList()
{
    c_.list->setEnabled(true);
}

bool ProductPicker::searchByCode()
{
    // Reads the raw index, not the clamped one, so a switch with no item chosen is also set to the
    // code and reported as changed.
    if (c_.searchBy->itemIndex() == 0)
        return false;
    c_.searchBy->setItemIndex(0);
    return true;
}

void ProductPicker::showPicture(const QString& code)
{
    if (!c_.picture)
        return;
    dialogs::runGuarded([&] { showRecordPicture(c_.picture, c_.pictureName, myVar::M_PATH, code); });
}

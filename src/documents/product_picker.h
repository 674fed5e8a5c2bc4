#pragma once
// The product picker of a document screen's line panel: the product list, the
// switch that chooses what it is ordered and searched by (code, name, and on
// some screens more), the lookup of what is typed in the code field, and the
// product picture. The screen builds the controls in its own layout and hands
// them here with its read connection, its language, its list statement and
// columns and its handlers; the picker gives the switch its items and ties
// the controls to the handlers. What a picked product does to the screen's
// working line stays the screen's own.

#include "core/captions.h"
#include "documents/document_rules.h"
#include "platform/database.h"

#include <QSqlQueryModel>
#include <QString>
#include <functional>
#include <optional>
#include <span>

class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;

namespace platform {
class RadioGroup;
}

class ProductPicker {
public:
    struct Controls {
        platform::RadioGroup* searchBy = nullptr;  // item i orders and searches by column i
        QTableView* list = nullptr;
        QLineEdit* typed = nullptr;
        QPushButton* refresh = nullptr;  // reads the list again
        QLabel* picture = nullptr;      // where the screen shows the product's picture
        QLabel* pictureName = nullptr;  // and the name of the picture file
    };
    struct Config {
        QString listSql;                                // the list's select, without its order
        std::span<const captions::GridColumn> columns;  // the columns shown, one per item of the switch
        // A code typed names the whole code, in any letter case; otherwise
        // what is typed is the beginning of the chosen column, as written.
        bool wholeCode = false;
    };

    // What the screen does when the switch is clicked, Enter is pressed in
    // the code field, a row of the list is clicked or taken with Enter, and
    // Refresh is pressed.
    struct Handlers {
        std::function<void()> searchByChanged;
        std::function<void()> typedEntered;
        std::function<void()> listClicked;
        std::function<void()> listEntered;
        std::function<void()> refresh;
    };

    // `db` is the connection the list and the products are read on;
    // `language` gives the screen's language as it is when the list is read.
    ProductPicker(Controls controls, platform::Connection& db, std::function<QString()> language,
                  Config config, const Handlers& handlers);

    // The item of the switch chosen, and the column it orders and searches by.
    int searchedBy() const;
    bool byName() const { return searchedBy() == 1; }
    QString searchedColumn() const;

    // Reads the list again in the chosen order and titles its columns in the
    // screen's language; the list stands on its first row, so Enter takes a
    // product at once. It has been read once when loaded() says so.
    void reload();
    bool loaded() const;

    // The list's current row, or -1 when it stands on none.
    int row() const;
    // The code of a row, and its value in the searched column.
    QString codeAt(int row) const;
    QString searchedAt(int row) const;
    // The code of the current row; the empty text when it stands on none.
    QString currentCode() const;
    // The product of a row by its code, so two products of one name stay two;
    // nothing when the row is -1 or the product is gone.
    std::optional<documents::Product> productAt(int row);

    // Moves the list to the first row of `code` (any letter case); it stays
    // where it is when there is none. Returns whether there was one.
    bool locateCode(const QString& code);
    // Moves the list to the first row that what is typed names (see
    // Config::wholeCode); it stays where it is when there is none.
    bool locateTyped(const QString& typed);

    // The list may be used once the code field is entered.
    void enableList();

    // Turns the switch back to the code; true when it was on something else.
    bool searchByCode();

    // Shows the picture of product `code`, where the screen has a place for it.
    void showPicture(const QString& code);

private:
    Controls c_;
    platform::Connection& db_;
    std::function<QString()> language_;
    Config config_;
    QSqlQueryModel model_;
};

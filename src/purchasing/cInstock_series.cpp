// The purchase window's document list: the series of the kind shown, its
// navigation (first, previous, next, last, refresh), the search tab, and
// the loading of a document's header and lines when the list moves.

#include "purchasing/cInstock.h"

#include "core/captions.h"
#include "core/myVar.h"
#include "platform/controls.h"
#include "registries/register_widgets.h"

#include <QHash>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTableView>
#include <algorithm>

using namespace cInstock;

namespace {

// Column titles of the lines grid.
const captions::GridColumn DBGRID2_COLUMNS[] = {
    {"pro_no", {"รหัสสินค้า", "Product Id", "Product Id"}},
    {"pro_name", {"ชื่อสินค้า", "Product Name", "Product Name"}},
    {"attrib", {"รายละเอียด / SN", "Lot No - S/N", "Lot No - S/N"}},
    {"exp_date", {"วันสิ้นอายุ", "Expire", "Expire"}},
    {"pro_qty", {"จำนวน", "Qty", "Qty"}},
    {"pro_unit", {"หน่วยนับ", "Unit", "Unit"}},
    {"unit_price", {"ราคา/หน่วย", "Unit Price", "Unit Price"}},
    {"discount", {"ลด%", "Disc %", "Disc %"}},
    {"price", {"เป็นเงิน", "Price", "Price"}},
};
const captions::Texts NO_SEARCH_TEXT = {"ไม่มีรายการค้นหา...", "No Data...", "No Data..."};

}  // namespace

// ---------------------------------------------------------------------------
// The lines grid

QVariant cInstock::LinesModel::data(const QModelIndex& index, int role) const
{
    // The keys are lower-case field names, so the column's name is lowered before the lookup. A
    // field without a mask here is shown as it was read.
    static const QHash<QString, QString> masks = {{QStringLiteral("pro_qty"), QStringLiteral("#,##0.00")},
                                                  {QStringLiteral("unit_price"), QStringLiteral("###,#0.00")},
                                                  {QStringLiteral("price"), QStringLiteral("#,##0.00")}};
    const QString field = record().fieldName(index.column()).toLower();
    // Amounts stand right-aligned, their decimals one under another.
    if (role == Qt::TextAlignmentRole && (masks.contains(field) || field == QLatin1String("discount")))
        return QVariant(Qt::AlignRight | Qt::AlignVCenter);
    const QVariant value = QSqlQueryModel::data(index, role);
    if (role != Qt::DisplayRole)
        return value;
    const auto mask = masks.constFind(field);
    return mask == masks.constEnd() ? value : convert::FormatFloat(*mask, value.toDouble());
}

// ---------------------------------------------------------------------------
// Document list, navigation and search

void Tinstock::PROCESS_SUM_RECORD()
{
    // ">" and "last" take the end of the series from this figure, so it has to be counted again
    // once documents are added or removed.
    MSUM_RECCORD = countSeries(Database1, seriesKey());
}

void Tinstock::GET_MASTER()
{
    openList(seriesListSql(), {{QStringLiteral(":pkey"), seriesKey()}}, QString());
}

// The position counts from 0 and serves as the query's offset, so the list then holds at most that
// one row, which openList makes current.
void Tinstock::OPEN_MASTER(int position)
{
    const platform::WaitCursor wait;
    openList(seriesListSql() + QStringLiteral(" limit 1 offset :pposition "),
             {{QStringLiteral(":pkey"), seriesKey()}, {QStringLiteral(":pposition"), position}}, QString());
}

// Fills the list and makes one row current, which loads its document through
// Data_MasterDataChange. The row is the one whose first column equals invNo, ignoring case; with
// an empty or unknown number it is the last. Returns that row, or -1 for an empty list, when
// nothing is loaded.
int Tinstock::openList(const QString& sql, const QVariantMap& params, const QString& invNo)
{
    q_master.setQuery(Database1.exec(sql, params));
    platform::fetchAll(q_master);
    // A fresh current row, so that the row opened always loads its document.
    DBNavigator1->setDataSource(nullptr);
    delete masterSelection;
    masterSelection = new QItemSelectionModel(&q_master, this);
    // Connected before the current row is set below; otherwise that first change would go unheard
    // and the document would not load.
    connect(masterSelection, &QItemSelectionModel::currentRowChanged, this, &Tinstock::Data_MasterDataChange);
    DBNavigator1->setDataSource(masterSelection);
    int row = q_master.rowCount() - 1;
    for (int r = 0; r < q_master.rowCount() && !invNo.isEmpty(); ++r) {
        if (q_master.record(r).value(0).toString().compare(invNo, Qt::CaseInsensitive) == 0) {
            row = r;
            break;
        }
    }
    if (row >= 0)
        masterSelection->setCurrentIndex(q_master.index(row, 0), QItemSelectionModel::ClearAndSelect);
    return row;
}

// While a document is being added, a move of the list only puts MRANDOM_INV_NO back as its number.
// In any other mode but Normal nothing is touched, so entries under way are not overwritten by a
// stored document.
void Tinstock::Data_MasterDataChange()
{
    if (MYMODE == Mode::Add) {
        T.TINV_NO = MRANDOM_INV_NO;
        return;
    }
    if (MYMODE != Mode::Normal || !masterSelection)
        return;
    const int row = masterSelection->currentIndex().row();
    if (row < 0)
        return;
    const std::optional<QSqlRecord> header =
        storedHeaderRow(q_master.record(row).value(QStringLiteral("inv_no")).toString());
    // The row may have gone since the list was read; the document shown before then stays.
    if (!header)
        return;
    showStoredHeader(*header);
    // Has to follow showStoredHeader, which sets the T.TINV_NO used here.
    reloadLines(T.TINV_NO);
}

std::optional<QSqlRecord> Tinstock::storedHeaderRow(const QString& invNo)
{
    QSqlQuery header = Database1.exec(QStringLiteral(" select * from order0  where inv_no = :pinv_no "),
                                      {{QStringLiteral(":pinv_no"), invNo}});
    if (!header.next())
        return std::nullopt;
    return header.record();
}

// Reads the current document's header again and shows it, leaving the lines as they are. Does
// nothing until a header has been loaded once.
void Tinstock::takeStoredHeader()
{
    if (loadedHeader.isEmpty())
        return;
    if (const std::optional<QSqlRecord> header = storedHeaderRow(T.TINV_NO))
        showStoredHeader(*header);
}

void Tinstock::showStoredHeader(const QSqlRecord& header)
{
    // Kept as the sign for takeStoredHeader that a stored document has been shown.
    loadedHeader = header;
    T = readHeader(loadedHeader);
    MSALE_NO = T.TSALE_NO;
    MSALE_NAME = T.TSALE_NAME;

    // The vendor's current register entry, empty when it is gone.
    const QSqlRecord supplier = vendor(Database1, T.TCUST_NO);
    takeVendorRecord(supplier);
    MCUST_ATTN = supplier.value(QStringLiteral("cust_attn")).toString();
    SWAP_EDIT();
    TOTAL_PRICE();
}

void Tinstock::reloadLines(const QString& invNo)
{
    Table4.setQuery(Database2.exec(linesSql(), {{QStringLiteral(":pinv_no"), invNo}}));
    platform::fetchAll(Table4);
    captions::arrangeColumns(DBGrid2, DBGRID2_COLUMNS, language());
    platform::fitColumns(DBGrid2, Table4.record().indexOf(QStringLiteral("pro_name")));
    // Without lines, DataSource4DataChange is called directly: it finds no current row and empties
    // M1, so the previous document's line does not remain the working one.
    if (Table4.rowCount() > 0)
        platform::setCurrentRow(DBGrid2, 0);
    else
        DataSource4DataChange();
}

void Tinstock::showDocument(const QString& invNo)
{
    PROCESS_SUM_RECORD();
    // The whole series is loaded here, so the row is also the position: the second of three
    // documents gives 1, and "<" then opens offset 0. The -1 of an empty list becomes 0.
    MPOINTER_RECCORD = std::max(0, openList(seriesListSql(), {{QStringLiteral(":pkey"), seriesKey()}}, invNo));
}

void Tinstock::Edit15KeyPress()
{
    // The typed text becomes a prefix pattern: "AB" is sent as "AB%".
    search_->fill({searchSql(RadioGroup3->itemIndex(), false),
                   {{QStringLiteral(":pkey"), seriesKey()},
                    {QStringLiteral(":ppattern"), Edit15->text() + QLatin1Char('%')}}},
                  language());
    Button25->setFocus();
}

void Tinstock::Button25Click()
{
    if (Edit15->text().isEmpty()) {
        say(NO_SEARCH_TEXT);
        return;
    }
    {
        const platform::WaitCursor wait;
        Edit15KeyPress();
    }
    // Comes after the search, because Edit15KeyPress leaves the focus on Button25.
    DBGrid4->setFocus();
}

void Tinstock::Button24Click()
{
    const platform::WaitCursor wait;
    // This form of the search takes no pattern, only the series key, so the text in Edit15 plays
    // no part.
    search_->fill({searchSql(RadioGroup3->itemIndex(), true), {{QStringLiteral(":pkey"), seriesKey()}}}, language());
}

void Tinstock::loadFound(const QSqlRecord& found)
{
    // "<" and ">" go on from the document's place in the series.
    MPOINTER_RECCORD = positionInSeries(Database1, seriesKey(), found.value(QStringLiteral("inv_no")).toString());
    OPEN_MASTER(MPOINTER_RECCORD);
}

void Tinstock::Button20Click()
{
    MPOINTER_RECCORD = 0;
    OPEN_MASTER(0);
    Button21->setEnabled(true);
    Button19->setEnabled(true);
    Button18->setEnabled(false);
}

void Tinstock::Button18Click()
{
    // From position 1 this opens 0 and leaves the button enabled; the next press reaches -1, is
    // set back to 0, disables the button and opens the first document again.
    MPOINTER_RECCORD -= 1;
    if (MPOINTER_RECCORD < 0) {
        MPOINTER_RECCORD = 0;
        Button18->setEnabled(false);
    } else {
        Button18->setEnabled(true);
        Button19->setEnabled(true);
    }
    const bool rows = q_master.rowCount() > 0;
    Button20->setEnabled(rows);
    Button21->setEnabled(rows);
    OPEN_MASTER(MPOINTER_RECCORD);
}

void Tinstock::Button19Click()
{
    // With 5 documents the last position is 4: a press at 3 opens 4, and only a further press
    // finds no next one and disables the button.
    if (MPOINTER_RECCORD < MSUM_RECCORD - 1) {
        MPOINTER_RECCORD += 1;
        Button19->setEnabled(true);
        Button18->setEnabled(true);
        OPEN_MASTER(MPOINTER_RECCORD);
    } else {
        Button19->setEnabled(false);
    }
}

void Tinstock::Button21Click()
{
    MPOINTER_RECCORD = MSUM_RECCORD - 1;
    OPEN_MASTER(MPOINTER_RECCORD);
    Button20->setEnabled(true);
    Button18->setEnabled(true);
    Button19->setEnabled(false);
}

void Tinstock::Button22Click()
{
    // The number is taken from the field before the reload, which may change what is shown. The
    // series is then counted and read again with that document current, or the last one if the
    // number is not found.
    myVar::MOLD_INV_NO = convert::Trim(DBEdit2->text());
    showDocument(myVar::MOLD_INV_NO);
}

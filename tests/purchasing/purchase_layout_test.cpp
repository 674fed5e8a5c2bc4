// The purchase window on a screen of 1366 x 768: its frame and totals stay on
// the screen whatever list of the line panel is open, and its lines grid is
// one a desk can read.

#include "purchase_fixture.h"

#include <QHeaderView>
#include <QSqlQueryModel>
#include <QSqlRecord>

namespace {

// Opens the purchase window on stored documents and measures real widget geometry, so events are
// processed after each show or click before anything is read. One test records the frame size at
// opening, then opens the line panel's lists one after another in the same window and compares
// each state with that size. The other reads the lines grid's model and header to check alignment
// and column widths.
class PurchaseLayoutTest : public PurchaseTest {
protected:
    // Counts the whole rows the grid has room for, not the rows its model holds: a viewport 100
    // pixels high with rows of 24 gives 100 / 24 = 4. The viewport leaves out the heading.
    static int rowsShown(const QTableView* grid)
    {
        return (grid->viewport()->height()) / grid->verticalHeader()->defaultSectionSize();
    }
};

TEST_F(PurchaseLayoutTest, TheWindowKeepsItsFrameWhateverListIsOpen)
{
    addProduct("P001", "Coffee", "1");
    addHeader("PURN3000001", "V001");
    // Prices run from 10 to 21, all different, because the earlier prices list shows each price
    // once.
    for (int i = 0; i < 12; ++i)
        addLine("order1", "PURN3000001", "P001", 1, "LOT", 2, 10 + i);
    for (const char* langque : {"0", "1", "2"}) {
        SCOPED_TRACE(langque);
        Tinstock* screen = open(langque);
        screen->show();
        QApplication::processEvents();
        const QSize opening = screen->frameGeometry().size();
        EXPECT_LE(opening.height(), 768);
        EXPECT_LE(opening.width(), 1366);

        struct Step {
            const char* what;
            std::function<void()> act;
            QWidget* list;
        };
        // The order matters: the line panel must be open before its lists, and each step starts
        // from the state the one before left.
        const Step steps[] = {
            {"line panel", [&] { screen->BitBtn1Click(); }, screen->DBGrid3},
            {"earlier prices", [&] { screen->Button12Click(); }, screen->Panel18},
            {"lots", [&] { screen->Button23Click(); }, screen->DBGrid6},
        };
        for (const Step& step : steps) {
            SCOPED_TRACE(step.what);
            step.act();
            QApplication::processEvents();
            ASSERT_TRUE(step.list->isVisible());
            EXPECT_EQ(opening, screen->frameGeometry().size());
            for (QWidget* shown : {screen->Panel12, screen->Panel1, screen->Panel8})
                EXPECT_TRUE(screen->rect().contains(QRect(shown->mapTo(screen, QPoint(0, 0)), shown->size())))
                    << shown->objectName().toStdString();
            // The list open shows rows to choose from.
            const auto* grid = step.list == screen->Panel18 ? screen->DBGrid5
                                                            : static_cast<QTableView*>(step.list);
            // Panel18 is only the frame around its list, so DBGrid5 is measured in its place.
            EXPECT_GE(rowsShown(grid), 4);
        }
        // The lots closed: the product list is back.
        screen->Button23Click();
        EXPECT_TRUE(screen->DBGrid6->isHidden());
        EXPECT_FALSE(screen->DBGrid3->isHidden());
    }
}

TEST_F(PurchaseLayoutTest, TheLinesGridRightAlignsItsAmountsAndShowsEveryHeading)
{
    addProduct("P001", "Coffee", "1");
    addHeader("PURN3000001", "V001");
    addLine("order1", "PURN3000001", "P001", 1234, "LOT-2025-000123", 2, 10450.5);
    Tinstock* screen = open();
    screen->resize(1366, 700);
    screen->show();
    QApplication::processEvents();

    // The stored document is the one shown at opening.
    const auto* model = static_cast<const QSqlQueryModel*>(screen->DBGrid2->model());
    ASSERT_EQ(1, model->rowCount());
    // Columns are found by field name, so their order in the query may change.
    const QSqlRecord record = model->record();
    QHeaderView* header = screen->DBGrid2->horizontalHeader();
    const QFontMetrics metrics = screen->DBGrid2->fontMetrics();
    for (const char* field : {"pro_qty", "unit_price", "discount", "price"}) {
        const QModelIndex cell = model->index(0, record.indexOf(field));
        EXPECT_EQ(Qt::AlignRight | Qt::AlignVCenter, cell.data(Qt::TextAlignmentRole).toInt()) << field;
    }
    for (const char* field : {"pro_no", "attrib", "exp_date", "pro_qty", "unit_price", "price"}) {
        const int column = record.indexOf(field);
        // The wider of value and heading decides; the strict comparison below also fails a column
        // that fits its text exactly.
        const int needs = std::max(metrics.horizontalAdvance(model->index(0, column).data().toString()),
                                   metrics.horizontalAdvance(model->headerData(column, Qt::Horizontal).toString()));
        EXPECT_GT(header->sectionSize(column), needs) << field;
    }
    // The grid's whole width is used, the rest going to the product's name.
    EXPECT_EQ(screen->DBGrid2->viewport()->width(), header->length());
    EXPECT_EQ(QHeaderView::Stretch, header->sectionResizeMode(record.indexOf("pro_name")));
}

}  // namespace

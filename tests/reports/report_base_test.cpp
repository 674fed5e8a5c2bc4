// The report base configured as the single-piece reports take it: no period,
// no office choice, no totals footer, a calculated field, a failure a report
// keeps to itself.

#include "core/myVar.h"
#include "report_fixture.h"

#include <QSqlQuery>

namespace {

// Runs a minimal ReportScreen subclass through one good Process and one that fails. The first must
// list two customers with a label put together from two selected fields; the second reads a table
// that does not exist and must leave the first result standing.
const reports::Field FIELDS[] = {{"label", true}, {"cust_no"}, {"cust_name"}};
const reports::GridColumn COLUMNS[] = {{"cust_no", {"รหัส", "Code", ""}},
                                       {"label", {"ชื่อ", "Name", ""}}};

reports::ReportSetup bareSetup()
{
    reports::ReportSetup s;
    // "label" is flagged true because no statement selects it; calculate() fills it from the two
    // selected fields.
    s.fields = FIELDS;
    s.columns = COLUMNS;
    s.hasPeriod = false;
    s.hasOffices = false;
    s.hasFooter = false;
    return s;
}

// A customer list whose Process swallows its failures.
class CustomerList : public reports::ReportScreen {
public:
    CustomerList() : ReportScreen(bareSetup()) {}
    QString table = QStringLiteral("customer");
    bool failed = false;

    // Records the failure in a flag, since process() returns true both for a good run and for a
    // swallowed one. An exception of another type still reaches the guard in process().
    void PROCESS_SERVICE() override
    {
        try {
            ReportScreen::PROCESS_SERVICE();
        } catch (const platform::DbError&) {
            failed = true;
        }
    }

protected:
    reports::Statement lineStatement() const override
    {
        return {QStringLiteral("select cust_no, cust_name from %1 order by cust_no").arg(table), {}};
    }
    std::optional<reports::Statement> discountStatement() const override { return std::nullopt; }
    void calculate(reports::CalcRow& row) const override
    {
        row.set("label", row.text("cust_no") + " " + row.text("cust_name"));
    }
};

class ReportBaseTest : public ReportTest {};

TEST_F(ReportBaseTest, AReportWithoutPeriodOfficesOrFooterShowsNoneOfThem)
{
    folder->exec("insert into customer (cust_no, cust_name) values ('C1', 'Anan'), ('C2', 'Boon')");
    // Set before the screen opens, so that the check after Process shows a report without office
    // choice leaving the global alone.
    myVar::M_BRANCH = "001";
    CustomerList* list = open<CustomerList>();
    for (const char* name : {"Label1", "DT_Picker1", "Label2", "DT_Picker2", "Label31", "ComboBox2",
                             "Label11", "Label12", "Label5", "Label8"})
        EXPECT_TRUE(list->findChild<QWidget*>(name)->isHidden()) << name;
    EXPECT_EQ(list->ComboBox2->count(), 0);

    ASSERT_TRUE(process(list));
    EXPECT_QSTRING_EQ("001", myVar::M_BRANCH);
    EXPECT_EQ(column(list, "label"), QStringList({"C1 Anan", "C2 Boon"}));
    // Grid column 1 is the calculated label: COLUMNS puts cust_no first, unlike FIELDS.
    EXPECT_EQ(list->DBGrid1->model()->index(1, 1).data().toString(), "C2 Boon");
    EXPECT_TRUE(rowButtonsEnabled(list));

    // Its own failure handling: no box, the last rows stay.
    list->table = "no_such_table";
    // True here means that no exception left the click; the flag below proves that the statement
    // did fail.
    EXPECT_TRUE(process(list));
    EXPECT_TRUE(list->failed);
    EXPECT_TRUE(dialogs->shown().empty());
    EXPECT_EQ(list->rows().count(), 2);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

}  // namespace

// A register's Save without a window: what it stores, the duplicate test of
// a typed code inside its write transaction, and how it fails.

#include "other_desk.h"
#include "platform/errors.h"
#include "registries/register_save.h"
#include "test_support.h"

#include <functional>

namespace {

using registers::RegisterEntry;
using registers::SaveRefusal;
using registers::ValueKind;

// A register over the staff table, with typed codes.
registers::RegisterTable staffTable()
{
    registers::RegisterTable t;
    t.listSql = " select * from sale \n order by sale_no ";
    t.codeColumn = "sale_no";
    t.insertSql = " insert into sale (sale_no, sale_name, salary, sale_com) "
                  " values (:psale_no, :psale_name, :psalary, :psale_com) ";
    t.updateSql = " update sale set sale_no=:psale_no, sale_name=:psale_name, salary=:psalary, "
                  " sale_com=:psale_com where sale_no =:posale_no ";
    t.oldKeyParam = ":posale_no";
    t.codeLookupSql = " select sale_no from sale where sale_no =:m_code ";
    t.codeLookupParam = ":m_code";
    return t;
}

RegisterEntry staff(Mode mode, const QString& code, const QString& name, const QString& salary,
                    const QString& commission)
{
    RegisterEntry e;
    e.mode = mode;
    e.code = code;
    e.values = {{"sale_no", code},
                {"sale_name", name},
                {"salary", salary, ValueKind::Number},
                {"sale_com", commission, ValueKind::NumberOrZero}};
    return e;
}

// An edit of the stored staff member S01 (Anan, 9000, 5) as the fields
// showed him when Edit was pressed, then typed over.
RegisterEntry editAnan(const QString& code, const QString& name, const QString& salary,
                       const QString& commission)
{
    RegisterEntry e = staff(Mode::Edit, code, name, salary, commission);
    e.oldCode = "S01";
    e.loaded = {{"sale_no", "S01"}, {"sale_name", "Anan"}, {"salary", "9000"}, {"sale_com", "5"}};
    return e;
}

class RegisterSaveTest : public DatabaseTest {
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        folder->exec("delete from sale");
        folder->exec("insert into sale (sale_no, sale_name, salary, sale_com) values "
                     "('S01', 'Anan', 9000, 5), ('S02', 'Boonmee', 8000, 0)");
    }
    QVariant staffColumn(const QString& code, const QString& column) const
    {
        return folder->stored("sale", column, "sale_no", code);
    }
    int staffCount() const { return folder->count("sale"); }

    registers::RegisterTable table = staffTable();
};

TEST_F(RegisterSaveTest, AnAddStoresTheTypedValuesAndNumbersAsNumbers)
{
    const auto saved =
        registers::saveRow(db, table, staff(Mode::Add, "S03", "Chai", "12000.5", ""));
    EXPECT_EQ(SaveRefusal::None, saved.refusal);
    EXPECT_QSTRING_EQ("S03", saved.code);
    EXPECT_QSTRING_EQ("Chai", staffColumn("S03", "sale_name").toString());
    EXPECT_EQ(12000.5, staffColumn("S03", "salary").toDouble());
    // An empty commission that may be empty is stored as 0, a number.
    EXPECT_QSTRING_EQ("real", folder->scalar("select typeof(sale_com) from sale where sale_no = 'S03'")
                                  .toString());
    EXPECT_EQ(0.0, staffColumn("S03", "sale_com").toDouble());
    EXPECT_EQ(3, staffCount());
}

TEST_F(RegisterSaveTest, ACodeThatAnotherRowHasIsRefusedAndNothingIsWritten)
{
    struct Case {
        const char* what;
        RegisterEntry entry;
        SaveRefusal refusal;
    };
    const Case cases[] = {
        {"a new row under a stored code", staff(Mode::Add, "S02", "Chai", "1", "1"),
         SaveRefusal::DuplicateCode},
        {"an edit to another row's code", editAnan("S02", "Anan", "9000", "5"),
         SaveRefusal::DuplicateCode},
        {"an edit that keeps its own code", editAnan("S01", "Anan", "9100", "5"), SaveRefusal::None},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto saved = registers::saveRow(db, table, c.entry);
        EXPECT_EQ(c.refusal, saved.refusal);
        EXPECT_EQ(2, staffCount());
        EXPECT_QSTRING_EQ("Boonmee", staffColumn("S02", "sale_name").toString());
        EXPECT_EQ(8000.0, staffColumn("S02", "salary").toDouble());
    }
    EXPECT_EQ(9100.0, staffColumn("S01", "salary").toDouble());
}

// Both desks typed S03 while it was free; the other desk saves first.
TEST_F(RegisterSaveTest, TheDuplicateTestRunsInsideTheSaveTransaction)
{
    OtherDesk other(folder->databaseFile());
    other.holdWriteLock({"insert into sale (sale_no, sale_name) values ('S03', 'Dara')"});
    other.commitWhenWaiting(db);

    const auto saved = registers::saveRow(db, table, staff(Mode::Add, "S03", "Chai", "1", "1"));

    ASSERT_TRUE(other.committed());
    EXPECT_EQ(SaveRefusal::DuplicateCode, saved.refusal);
    EXPECT_EQ(1, folder->count("sale", "sale_no = 'S03'"));
    EXPECT_QSTRING_EQ("Dara", staffColumn("S03", "sale_name").toString());
}

// A running code is taken inside the save: a code the other desk stored
// while this desk waited for the file is not taken again.
TEST_F(RegisterSaveTest, ARunningCodeIsTakenInsideTheTransaction)
{
    table.newCode = [](platform::Connection& c) {
        return QStringLiteral("S%1").arg(c.scalar("select count(*) from sale").toInt() + 1, 2, 10,
                                         QLatin1Char('0'));
    };
    OtherDesk other(folder->databaseFile());
    other.holdWriteLock({"insert into sale (sale_no, sale_name) values ('S03', 'Dara')"});
    other.commitWhenWaiting(db);

    const auto saved = registers::saveRow(db, table, staff(Mode::Add, "AUTO", "Chai", "1", "1"));

    ASSERT_TRUE(other.committed());
    EXPECT_QSTRING_EQ("S04", saved.code);
    EXPECT_QSTRING_EQ("Chai", staffColumn("S04", "sale_name").toString());
    EXPECT_EQ(0, folder->count("sale", "sale_no = 'AUTO'"));
}

TEST_F(RegisterSaveTest, AFailedSaveThrowsItsKindAndLeavesNothingWritten)
{
    // A register's own writes: a second statement that fails after the first.
    const registers::RowWrite failsHalfWay = [this](platform::Connection& c,
                                                    const RegisterEntry& e) -> QString {
        registers::writeRow(c, table, e);
        throw platform::DbError("the second statement failed");
    };
    const auto halfWritten = [&] {
        registers::saveRow(db, table, staff(Mode::Add, "S03", "Chai", "1", "1"), failsHalfWay);
    };
    EXPECT_THROW(halfWritten(), platform::DbError);
    EXPECT_EQ(2, staffCount());
    EXPECT_EQ(0, folder->count("sale", "sale_no = 'S03'"));
    EXPECT_EQ(5.0, staffColumn("S01", "sale_com").toDouble());

    // The row being edited was deleted at another desk meanwhile.
    folder->exec("delete from sale where sale_no = 'S01'");
    EXPECT_THROW(registers::saveRow(db, table, editAnan("S01", "Anan", "9500", "5")),
                 platform::DbError);
    EXPECT_EQ(1, staffCount());
}

// Every number a register stores is one the money type holds: a field that
// is no number, or beyond the range, is refused by its column before
// anything is written, whether a row is added or edited.
TEST_F(RegisterSaveTest, ANumberFieldThatIsNoAmountIsRefusedByItsColumn)
{
    struct Field {
        const char* column;
        std::function<RegisterEntry(const QString&)> entry;
    };
    const Field fields[] = {
        {"salary", [](const QString& v) { return staff(Mode::Add, "S03", "Chai", v, "1"); }},
        {"sale_com", [](const QString& v) { return staff(Mode::Add, "S03", "Chai", "1", v); }},
        {"salary", [](const QString& v) { return editAnan("S01", "Anan", v, "5"); }},
        {"sale_com", [](const QString& v) { return editAnan("S01", "Anan", "9000", v); }},
    };
    const char* badValues[] = {"abc", "1e20", "-1e20", "1e15", "1,000", "12.5x", " "};
    for (const Field& f : fields) {
        for (const char* value : badValues) {
            SCOPED_TRACE(std::string(f.column) + " [" + value + "]");
            const auto saved = registers::saveRow(db, table, f.entry(value));
            EXPECT_EQ(SaveRefusal::BadNumber, saved.refusal);
            EXPECT_QSTRING_EQ(f.column, saved.column);
            EXPECT_EQ(2, staffCount());
            EXPECT_EQ(9000.0, staffColumn("S01", "salary").toDouble());
            EXPECT_EQ(5.0, staffColumn("S01", "sale_com").toDouble());
        }
    }
    // A number field that may not be empty is refused empty.
    const auto emptySalary = registers::saveRow(db, table, staff(Mode::Add, "S03", "Chai", "", "1"));
    EXPECT_EQ(SaveRefusal::BadNumber, emptySalary.refusal);
    EXPECT_QSTRING_EQ("salary", emptySalary.column);
    EXPECT_EQ(2, staffCount());

    // The largest amounts within the range are stored.
    EXPECT_EQ(SaveRefusal::None,
              registers::saveRow(db, table, staff(Mode::Add, "S03", "Chai", "9e14", "-9e14")).refusal);
    EXPECT_EQ(9e14, staffColumn("S03", "salary").toDouble());
    EXPECT_EQ(-9e14, staffColumn("S03", "sale_com").toDouble());
}

// Another desk saved the row after this desk pressed Edit: what this desk
// left as it was loaded takes the other desk's values, what it typed wins.
TEST_F(RegisterSaveTest, AnEditKeepsWhatAnotherDeskSavedInTheFieldsItLeftAlone)
{
    folder->exec("update sale set sale_name = 'Anan K.', salary = 9500 where sale_no = 'S01'");

    const auto saved = registers::saveRow(db, table, editAnan("S01", "Anan Kanda", "9000", "6"));

    EXPECT_EQ(SaveRefusal::None, saved.refusal);
    EXPECT_QSTRING_EQ("S01", saved.code);
    EXPECT_QSTRING_EQ("Anan Kanda", staffColumn("S01", "sale_name").toString());
    EXPECT_EQ(9500.0, staffColumn("S01", "salary").toDouble());
    EXPECT_EQ(6.0, staffColumn("S01", "sale_com").toDouble());
}

TEST_F(RegisterSaveTest, AnEditedCodeIsWrittenUnderTheOldKey)
{
    const auto saved = registers::saveRow(db, table, editAnan("S09", "Anan", "9000", "5"));
    EXPECT_QSTRING_EQ("S01", saved.code);  // what the list looks for again
    EXPECT_EQ(0, folder->count("sale", "sale_no = 'S01'"));
    EXPECT_QSTRING_EQ("Anan", staffColumn("S09", "sale_name").toString());
    EXPECT_EQ(2, staffCount());
}

// A product's tier prices are its sale price, its stock flag is no field of
// the row, and a parameter the table binds on every save overwrites what the
// row held; in an edit, the copies follow the merged sale price.
TEST_F(RegisterSaveTest, TheTablesOwnParametersAreBoundAfterTheMerge)
{
    folder->exec("insert into product (pro_no, pro_name, pro_sprice, pro_sp2, pro_sp3, "
                 "pro_sp4, pro_sp5, cut_stock, fine) values ('P001', 'Soap', 100, 100, 100, 100, "
                 "100, '1', 3)");
    registers::RegisterTable products;
    products.listSql = " select * from product order by pro_no ";
    products.codeColumn = "pro_no";
    products.updateSql = " update product set pro_no=:ppro_no, pro_name=:ppro_name, "
                         " pro_sprice=:ppro_sprice, pro_sp2=:ppro_sp2, pro_sp3=:ppro_sp3, "
                         " pro_sp4=:ppro_sp4, pro_sp5=:ppro_sp5, cut_stock=:pcut_stock, "
                         " fine=:pfine where pro_no =:popro_no ";
    products.oldKeyParam = ":popro_no";
    products.fixedParams = {{":pfine", 0.0}};
    for (const char* tier : {":ppro_sp2", ":ppro_sp3", ":ppro_sp4", ":ppro_sp5"})
        products.copiedParams.emplace_back(tier, ":ppro_sprice");
    RegisterEntry e;
    e.mode = Mode::Edit;
    e.code = e.oldCode = "P001";
    e.values = {{"pro_no", "P001"}, {"pro_name", "Soap bar"}, {"pro_sprice", "100", ValueKind::Number}};
    e.loaded = {{"pro_no", "P001"}, {"pro_name", "Soap"}, {"pro_sprice", "100"}};
    e.unmerged = {{":pcut_stock", "0"}};
    folder->exec("update product set pro_sprice = 120 where pro_no = 'P001'");

    registers::saveRow(db, products, e);

    EXPECT_QSTRING_EQ("Soap bar", folder->stored("product", "pro_name", "pro_no", "P001").toString());
    for (const char* column : {"pro_sprice", "pro_sp2", "pro_sp3", "pro_sp4", "pro_sp5"})
        EXPECT_EQ(120.0, folder->stored("product", column, "pro_no", "P001").toDouble()) << column;
    EXPECT_QSTRING_EQ("0", folder->stored("product", "cut_stock", "pro_no", "P001").toString());
    EXPECT_EQ(0.0, folder->stored("product", "fine", "pro_no", "P001").toDouble());
}

}  // namespace

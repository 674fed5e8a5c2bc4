// The delivered database: every table with its columns and types as the
// screens expect them, the seed rows the program needs before its first run,
// and the program folder that scripts/make-program-folder.sh builds.

#include "test_support.h"

#include "platform/database.h"

#include <QByteArray>
#include <QColor>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QStringList>
#include <QTemporaryDir>

namespace {

// Layouts written as the tables are documented: text(n), integer, real, and
// "key" for the row number the engine assigns on insert.
const char* const kHeader =
    "inv_no text(11), of_no text(3), ret_no text(11), ref_bill text(11), p_bill text(20), "
    "inv_type text(1), inv_date text(10), inv_time text(11), accessory_no text(15), "
    "acc_index integer, book_id integer, time_begin text(11), time_all real, "
    "time_end text(11), warn_date text(10), ret_date text(10), cust_no text(10), "
    "cust_name text(50), cust_card text(13), cust_birth text(10), cust_com real, "
    "sale_no text(10), sale_name text(50), broker_no text(13), ref_order text(50), "
    "tax_rate real, total real, discount real, tax real, sum_total real, cash real, "
    "due_date text(10), get_bill text(10), fg_bill integer, get_money text(10), "
    "fg_money integer, money_ok text(10), fg_ok integer, cust_cre text(6), cust_disc real, "
    "earn real, fp text(1), fg_end text(1), fg_bye text(1), fg_clear text(1), "
    "fg_time text(1), timer text(1), pay_type text(1), card_no text(20), fg_use text(1), "
    "rem text(250)";

// The four line tables invoice1, order1, tmpord1 and quotation1 share this layout, as their four
// header tables share kHeader, so one edit here changes what is expected of four tables at once.
// The first column is named "auto"; "key" is its type.
const char* const kLine =
    "auto key, inv_no text(11), of_no text(3), inv_ref text(11), inv_date text(10), "
    "inv_time text(11), cust_no text(10), accessory_no text(15), pro_no text(15), "
    "pro_name text(50), pro_type integer, pro_mix text(5), attrib text(40), "
    "attrib2 text(40), pro_qty real, pro_sale real, pro_result real, pro_unit text(10), "
    "unit_price real, pro_sprice real, pro_sp2 real, pro_sp3 real, pro_sp4 real, "
    "pro_sp5 real, earn real, warn_date text(10), exp_date text(10), discount real, "
    "v_status text(1), price real, s_price real, fg_bill integer, p_bill text(11), "
    "tax_rate real, tax real, old_total real, total real, cut_stock text(1), "
    "stk_post real, type_price text(1), per_no text(5), fg_send text(1)";

// One expected table. The columns string must keep the form that parseLayout splits: entries
// parted by a comma and one space, and within an entry one space between name and type.
struct TableLayout {
    const char* table;
    const char* columns;
};

// The order of the tables here is free, because the name check sorts both sides. The order of the
// columns within a table is not: it is compared with the order in the file. A new table needs an
// entry here, and the tests that loop over this list then cover it too.
const TableLayout kTables[] = {
    {"zelvosys",
     "of_id integer, of_default text(1), of_no text(3), of_name text(80), "
     "of_branch text(80), of_add1 text(80), of_add2 text(80), of_add3 text(80), "
     "of_add4 text(80), of_zip text(5), of_add5 text(1), of_taxid text(13), "
     "of_tel text(25), of_fax text(25), of_email text(50), of_phead text(1), "
     "of_state text(1), prefix0 text(4), prefix1 text(4), prefix2 text(4), prefix3 text(4), "
     "prefix4 text(4), prefix5 text(4), prefix6 text(4), prefix7 text(4), prefix8 text(4), "
     "prefix9 text(4), line1 text(1), line2 text(1), line3 text(1), line4 text(1), "
     "line5 text(1), line6 text(1), line9 text(1), view1 text(1), view2 text(1), "
     "view3 text(1), view4 text(1), head1 text(80), head2 text(80), head3 text(80), "
     "head4 text(80), foot1 text(80), foot2 text(80), foot3 text(80), foot4 text(80), "
     "prn_top real, prn_left real, prn_c_top real, prn_c_left real, prn_preview text(1), "
     "prn_logo text(1), com_port text(1), skin_business text(1), skin_service text(1), "
     "skin_rent text(1), have_vat text(1), type_vat text(1), app_path text(100), "
     "pos_chk_stk text(1), pos_print text(1), hide_date text(1), os text(1), "
     "cheque_top real, cheque_left real, print_copy integer, pos_confirm text(1), "
     "ctrl_stk text(1), auto_mix text(1), pos_pass text(1), touch text(1), langque text(1), "
     "fg_stock text(1), accessory_name text(10), fg_control text(1), timmer text(1), "
     "relay_port text(1), of_version text(10), fg_sn text(1), lang_bill text(1), "
     "version text(5)"},
    {"que",
     "que_id integer, of_no text(3), que_inv_n text(11), que_inv_v text(11), "
     "que_ord_n text(11), que_ord_v text(11), que_quo2_n text(11), que_quo2_v text(11), "
     "que_quo_n text(11), que_quo_v text(11), que_srv_n text(11), que_srv_v text(11)"},
    {"market",
     "usrname text(16), passwd text(16), name text(40), position text(20), ac1 integer, "
     "ac2 integer, ac3 integer, ac4 integer, ac5 integer, ac6 integer, ac7 integer, "
     "ac8 integer, ac9 integer, ac10 integer, ac11 integer, ac12 integer, ac13 integer, "
     "ac14 integer, ac15 integer, ac16 integer, ac17 integer, ac18 integer, ac19 integer, "
     "ac20 integer, ac21 integer, ac22 integer, ac23 integer, ac24 integer, ac25 integer, "
     "ac26 integer, ac27 integer, ac28 integer, ac29 integer, ac30 integer, per_no text(5), "
     "type_user text(1)"},
    {"customer",
     "cust_no text(10), cust_flag text(1), cust_head text(6), cust_name text(100), "
     "cust_card text(20), cust_birth text(10), cust_attn text(50), cust_add1 text(80), "
     "cust_add2 text(80), cust_add3 text(80), cust_add4 text(80), cust_add5 text(1), "
     "cust_zip text(5), cust_tel text(25), cust_fax text(25), cust_email text(100), "
     "cust_cre text(6), cust_disc real, cust_com real, cust_group text(1), "
     "cust_favorite text(200)"},
    {"supply",
     "cust_no text(10), cust_flag text(1), cust_head text(6), cust_name text(100), "
     "cust_card text(13), cust_birth text(10), cust_attn text(50), cust_add1 text(80), "
     "cust_add2 text(80), cust_add3 text(80), cust_add4 text(80), cust_add5 text(1), "
     "cust_zip text(5), cust_tel text(25), cust_fax text(25), cust_email text(100), "
     "cust_cre text(6), cust_disc real, cust_group text(5), cust_rem text(200)"},
    {"sale",
     "sale_no text(10), sale_name text(80), sale_com real, sale_add1 text(80), "
     "sale_add2 text(80), sale_add3 text(80), sale_add4 text(80), sale_zip text(5), "
     "sale_tel text(25), sale_email text(100), salary real, div_no text(3), "
     "sale_rem text(200)"},
    {"broker",
     "broker_no text(13), broker_name text(50), broker_add1 text(50), broker_add2 text(50), "
     "broker_add4 text(50), broker_zip text(5), broker_tel text(25), broker_fax text(25), "
     "broker_email text(100), broker_com real"},
    {"product",
     "pro_no text(15), pro_name text(50), attrib text(20), pro_brand text(40), "
     "pro_group text(5), how_no text(5), pro_type text(100), pro_function text(40), "
     "pro_search text(100), pro_bprice real, pro_sprice real, pro_rprice real, earn real, "
     "fine real, f_vat text(1), warn_term text(10), pro_total real, pro_unit text(10), "
     "pro_pack text(15), pro_rorder real, last_buy text(10), last_sale text(10), "
     "inven_no text(40), inv_no text(11), fp text(1), pro_sp2 real, pro_sp3 real, "
     "pro_sp4 real, pro_sp5 real, cut_stock text(1), tax_rate real, lot_default text(20), "
     "scale1 real, scale2 real, scale3 real, scale4 real, scale5 real, pro_mix text(5), "
     "scale1_mix real, scale2_mix real, scale3_mix real, scale4_mix real, scale5_mix real, "
     "price1_mix real, price2_mix real, price3_mix real, price4_mix real, price5_mix real, "
     "type_price text(1)"},
    {"scale",
     "auto key, scale1 real, scale2 real, scale3 real, scale4 real, scale5 real, "
     "scale6 real, scale7 real, scale8 real, attrib text(20)"},
    {"accessory_type", "accessory_type text(3), accessory_type_name text(40)"},
    {"accessory",
     "acc_index integer, accessory_no text(5), accessory_name text(40), "
     "accessory_type text(3), accessory_detail text(250), accessory_link text(250), "
     "fg_use text(1), acc_price1 real, acc_price2 real, acc_price3 real, acc_price4 real, "
     "acc_price5 real, accessory_ip text(20), accessory_rem text(250)"},
    {"h_booking_detail",
     "book_id key, room_no text(13), mem_no text(10), book_date text(10), "
     "book_beg text(10), book_end text(10), broker_no text(10), fg_book text(1), "
     "mem_name text(80), mem_add1 text(80), mem_add2 text(80), mem_add4 text(80), "
     "mem_zip text(5), mem_tel text(25), mem_fax text(25), mem_email text(100), "
     "mem_cre text(6), mem_com real, book_earn real, book_rem text(250), "
     "broker_name text(80)"},
    {"h_booking",
     "mem_id key, mem_no text(10), room_no text(10), mem_name text(50), mem_card text(13), "
     "mem_add1 text(80), mem_add2 text(80), mem_add4 text(80), mem_zip text(5), "
     "mem_tel text(25), mem_fax text(25), mem_email text(80), mem_rem text(250), "
     "broker_no text(10)"},
    {"invoice", kHeader},
    {"invoice1", kLine},
    {"order0", kHeader},
    {"order1", kLine},
    {"tmpord", kHeader},
    {"tmpord1", kLine},
    {"quotation", kHeader},
    {"quotation1", kLine},
};

// One parsed entry of a layout, in the wording that SQLite reports back, so that it can be
// compared as text.
struct Column {
    QString name;
    QString declared;  // the declared type as the file reports it
    // Set for the "key" type, whose declared type is INTEGER like that of a plain integer column.
    // Without the flag the two could not be told apart.
    bool key = false;
};

// Turns a layout into columns in the order written. For example "inv_no text(11), tax real" gives
// inv_no with VARCHAR(11) and tax with REAL, neither of them a key.
std::vector<Column> parseLayout(const char* layout)
{
    static const QRegularExpression text(QStringLiteral("^text\\((\\d+)\\)$"));
    std::vector<Column> columns;
    // The comma is the separator between entries, so a type with a comma of its own, such as one
    // with a precision and a scale, could not be written in a layout.
    for (const QString& entry : QString::fromLatin1(layout).split(QStringLiteral(", "))) {
        const QStringList parts = entry.split(QLatin1Char(' '));
        Column c{parts.at(0), QString(), false};
        // An entry needs both a name and a type; one without the space between them has no second
        // part to read here.
        const QString type = parts.at(1);
        // The pattern is anchored at both ends, so a slip such as "text(11" falls through to the
        // failure at the end of the chain and is not taken for some other type.
        if (const auto m = text.match(type); m.hasMatch())
            c.declared = QStringLiteral("VARCHAR(%1)").arg(m.captured(1));
        else if (type == QLatin1String("integer"))
            c.declared = QStringLiteral("INTEGER");
        else if (type == QLatin1String("real"))
            c.declared = QStringLiteral("REAL");
        else if (type == QLatin1String("key")) {
            // SQLite makes a column the row number itself when it is declared as INTEGER PRIMARY
            // KEY, so the type reported for a key is INTEGER.
            c.declared = QStringLiteral("INTEGER");
            c.key = true;
        } else
            ADD_FAILURE() << "unknown type " << type.toStdString();
        // An entry of unknown type is still added, with an empty declared type. The failure does
        // not stop the test, and the columns after it keep their places in the comparison.
        columns.push_back(c);
    }
    return columns;
}

// Gives the name of the first key column, or an empty string for a layout without one, which
// callers use to pass over the table.
QString keyColumn(const char* layout)
{
    for (const Column& c : parseLayout(layout))
        if (c.key)
            return c.name;
    return QString();
}

// A file that cannot be opened gives the same empty bytes as an empty file. Whether a file is
// there at all has to be checked by other means, such as tree().
QByteArray readFile(const QString& fileName)
{
    QFile f(fileName);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Every file under `root` by its relative name, folders marked with a slash.
QStringList tree(const QString& root)
{
    QStringList names;
    // Hidden entries are asked for as well, so that a stray dot file left in a program folder
    // shows up as a difference.
    QDirIterator it(root, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        const QString name = QDir(root).relativeFilePath(it.filePath());
        // The slash keeps a folder from matching a plain file of the same name, and it makes empty
        // folders count in the comparison.
        names << (it.fileInfo().isDir() ? name + QLatin1Char('/') : name);
    }
    // The iterator promises no order, so two equal folders could list differently without the
    // sort.
    names.sort();
    return names;
}

// Tests on the database of the program folder that ProgramTest provides as `folder`.
class SchemaTest : public ProgramTest {
protected:
    // Reads one value as text. SQL NULL comes back as an empty string, so a check for "not empty"
    // also fails on NULL and on a query that finds no row.
    QString text(const QString& sql, const QVariantMap& params = {}) const
    {
        return folder->scalar(sql, params).toString();
    }
};

// Both sides become one sorted, comma-joined string, so a missing table and an extra one both
// fail, and the message shows the two lists. sqlite_sequence is left out because SQLite creates it
// by itself once a table uses AUTOINCREMENT.
TEST_F(SchemaTest, TheFileHoldsExactlyTheTablesOfTheProgram)
{
    QStringList expected;
    for (const TableLayout& t : kTables)
        expected << QString::fromLatin1(t.table);
    expected.sort();
    EXPECT_QSTRING_EQ(expected.join(QLatin1Char(',')),
                      text("select group_concat(name) from (select name from sqlite_master "
                           "where type = 'table' and name <> 'sqlite_sequence' order by name)"));
}

// The layout and the file are both written out as "name TYPE, name TYPE" and compared as one
// string, so a wrong name, type, position or number of columns fails alike.
TEST_F(SchemaTest, EveryTableHasItsColumnsInOrderWithTheirTypes)
{
    for (const TableLayout& t : kTables) {
        SCOPED_TRACE(t.table);
        QStringList expected;
        QString key;
        for (const Column& c : parseLayout(t.columns)) {
            expected << c.name + QLatin1Char(' ') + c.declared;
            if (c.key)
                key = c.name;
        }
        const QVariantMap table{{":t", QString::fromLatin1(t.table)}};
        EXPECT_QSTRING_EQ(expected.join(QStringLiteral(", ")),
                          text("select group_concat(d, ', ') from (select name || ' ' || type as d "
                               "from pragma_table_info(:t) order by cid)", table));
        // pk is above 0 for columns of the primary key. A table without one gives NULL, read as an
        // empty string, which equals the empty `key`. A key on a table that should have none fails
        // here too, as does a key made of two columns.
        EXPECT_QSTRING_EQ(key, text("select group_concat(name) from pragma_table_info(:t) "
                                    "where pk > 0", table));
    }
}

// The screens look for duplicate codes themselves and report them; a declared
// constraint would turn their message into an engine error.
TEST_F(SchemaTest, NoTableDeclaresAUniqueCode)
{
    // "unique" is quoted because it is an SQL keyword. The key columns do not upset the count: an
    // INTEGER PRIMARY KEY is the row number itself and needs no index of its own.
    for (const TableLayout& t : kTables)
        EXPECT_EQ(0, folder->scalar("select count(*) from pragma_index_list(:t) where \"unique\"",
                                    {{":t", QString::fromLatin1(t.table)}}).toInt())
            << t.table;
    // The second check works by deed: two customers with the same code go in with one statement,
    // which a unique constraint would refuse as a whole.
    folder->exec("insert into customer (cust_no, cust_name) values ('0000001', 'a'), ('0000001', 'b')");
    EXPECT_EQ(2, folder->count("customer", "cust_no = '0000001'"));
}

// A row number is assigned on insert and never given again, even after the
// newest row is deleted: a booking number or line key found later still names
// the row it was issued for, or none.
TEST_F(SchemaTest, RowNumbersAreAssignedOnInsertAndNeverReused)
{
    // With no rows at the start the steps run like this: two inserts give 1 and 2, row 2 is
    // deleted, and the next insert must give 3. A plain INTEGER PRIMARY KEY would take the highest
    // number left plus one and hand out 2 again; it is AUTOINCREMENT that remembers the 2.
    for (const TableLayout& t : kTables) {
        const QString key = keyColumn(t.columns);
        if (key.isEmpty())
            continue;
        SCOPED_TRACE(t.table);
        const QString table = QString::fromLatin1(t.table);
        // max() over an empty table is NULL, so coalesce sets the starting point to 0. The seeded
        // rows must include the highest number ever issued, or the first insert would jump past
        // before + 1.
        const int before = folder->scalar("select coalesce(max(" + key + "), 0) from " + table).toInt();
        // Inserting default values names no column, so it works for every layout with a key,
        // provided that no column demands a value without having a default.
        folder->exec("insert into " + table + " default values");
        folder->exec("insert into " + table + " default values");
        EXPECT_EQ(before + 2, folder->scalar("select max(" + key + ") from " + table).toInt());
        // The newest row is the one to delete. Removing an older one would leave the maximum in
        // place, and the next number would be the same with or without AUTOINCREMENT.
        folder->exec("delete from " + table + " where " + key + " = " + QString::number(before + 2));
        folder->exec("insert into " + table + " default values");
        EXPECT_EQ(before + 3, folder->scalar("select max(" + key + ") from " + table).toInt());
    }
}

// SQLite does not enforce the width in VARCHAR(n) and stores longer text without complaint, so the
// widths have to be checked by query. length() counts characters, not bytes, which matters for
// Thai text.
TEST_F(SchemaTest, NoSeededTextIsWiderThanItsColumn)
{
    for (const TableLayout& t : kTables)
        for (const Column& c : parseLayout(t.columns)) {
            if (!c.declared.startsWith(QLatin1String("VARCHAR")))
                continue;
            // Takes the number out of the declared type: "VARCHAR(11)" without its first eight
            // characters is "11)", and without the last one "11".
            const QString width = c.declared.mid(8).chopped(1);
            EXPECT_EQ(0, folder->count(QString::fromLatin1(t.table),
                                       "length(" + c.name + ") > " + width))
                << t.table << "." << c.name.toStdString();
        }
}

// The queries below read the settings without a condition, which has a clear meaning only while
// the table holds one row. That is why the row count is an assertion that ends the test.
TEST_F(SchemaTest, TheSettingsRowIsThereWithAValidValueInEveryChoice)
{
    ASSERT_EQ(1, folder->count("zelvosys"));
    EXPECT_EQ(1, folder->scalar("select of_id from zelvosys").toInt());
    EXPECT_QSTRING_EQ("000", text("select of_no from zelvosys"));
    EXPECT_FALSE(text("select trim(of_name) from zelvosys").isEmpty());

    // The document series need exactly four bytes, so a prefix of Thai letters
    // (three bytes each) would break every document number.
    for (const char* prefix : {"prefix1", "prefix2", "prefix3", "prefix4"})
        EXPECT_EQ(4, folder->scalar(QStringLiteral("select length(cast(%1 as blob)) from zelvosys")
                                        .arg(QLatin1String(prefix))).toInt())
            << prefix;
    // Stacks the four prefixes into one column and counts the different values. If prefix2 and
    // prefix3 were equal, the count would be 3.
    EXPECT_EQ(4, folder->scalar("select count(distinct prefix) from (select prefix1 as prefix from "
                                "zelvosys union all select prefix2 from zelvosys union all select "
                                "prefix3 from zelvosys union all select prefix4 from zelvosys)")
                     .toInt())
        << "two kinds would share a series";

    // The values are compared as text, as the columns are text. NULL is read as an empty string,
    // which is in none of the lists, so an unset choice fails as well.
    const struct {
        const char* column;
        QStringList values;
    } choices[] = {
        {"line1", {"0", "1"}},       {"line4", {"0", "1"}},      {"line5", {"0", "1", "2"}},
        {"view1", {"0", "1", "2"}},  {"pos_print", {"0", "1", "2"}},
        {"have_vat", {"0", "1"}},    {"type_vat", {"0", "1"}},   {"langque", {"0", "1"}},
        {"lang_bill", {"0", "1", "2"}},
    };
    for (const auto& choice : choices)
        EXPECT_TRUE(choice.values.contains(
            text(QStringLiteral("select %1 from zelvosys").arg(QLatin1String(choice.column)))))
            << choice.column;

    // The settings screen keeps the port column and the file equal.
    EXPECT_QSTRING_EQ(QString::fromLatin1(readFile(folder->file("App_Cash.txt"))),
                      text("select com_port from zelvosys"));
    EXPECT_EQ(1, folder->count("zelvosys", "prn_top between 0 and 50 and prn_left between 0 and 30"));
}

// The counters must hold empty strings and not NULL: a comparison of NULL with '' is not true, so
// such a row would drop out of the count.
TEST_F(SchemaTest, TheCounterRowStartsEverySeriesEmpty)
{
    ASSERT_EQ(1, folder->count("que"));
    EXPECT_EQ(1, folder->count("que",
                               "que_id = 1 and of_no = '000' and que_inv_n = '' and que_inv_v = '' "
                               "and que_ord_n = '' and que_ord_v = '' and que_quo2_n = '' "
                               "and que_quo2_v = '' and que_quo_n = '' and que_quo_v = ''"));
}

// Each step must be a real increase. Thresholds such as 10, 20, 20 make the condition false, and a
// NULL among the five keeps it from being true; either way the count falls to 0.
TEST_F(SchemaTest, ThePriceTierThresholdsIncrease)
{
    ASSERT_EQ(1, folder->count("scale"));
    EXPECT_EQ(1, folder->count("scale", "0 < scale1 and scale1 < scale2 and scale2 < scale3 "
                                        "and scale3 < scale4 and scale4 < scale5"));
}

TEST_F(SchemaTest, FiveHundredFreeRoomsFillTheBoards)
{
    // 500 rows, together with 500 different slots between 1 and 500, leave one room for each slot:
    // no gap, no double and no slot outside the range.
    EXPECT_EQ(500, folder->count("accessory"));
    EXPECT_EQ(500, folder->scalar("select count(distinct acc_index) from accessory "
                                  "where acc_index between 1 and 500").toInt());
    // The glob finds codes with any character that is not a digit. It is needed beside the cast,
    // which reads "12a" as 12. The cast also drops leading zeros, so "007" is right for slot 7.
    // Those zeros matter for the order checked at the end: codes sort as text, where "10" comes
    // before "2".
    EXPECT_EQ(0, folder->count("accessory", "accessory_no glob '*[^0-9]*' or accessory_no = '' "
                                            "or cast(accessory_no as integer) <> acc_index"))
        << "a code whose number is not its slot";
    EXPECT_EQ(0, folder->count("accessory", "fg_use <> '0'"));
    EXPECT_EQ(0, folder->count("accessory", "accessory_type not in "
                                            "(select accessory_type from accessory_type)"))
        << "a room whose type has no name";
    // NOT binds more loosely than the comparison in SQL, so this counts the rooms whose price is
    // zero or less.
    EXPECT_EQ(0, folder->count("accessory", "not acc_price1 > 0"));
    // Lists ordered by code show the rooms in slot order too.
    EXPECT_QSTRING_EQ(
        text("select group_concat(acc_index) from (select acc_index from accessory order by acc_index)"),
        text("select group_concat(acc_index) from (select acc_index from accessory order by accessory_no)"));
}

TEST_F(SchemaTest, TheAdministratorCanLogInAndGoToWork)
{
    ASSERT_EQ(1, folder->count("market", "usrname = 'admin'"));
    EXPECT_EQ(1, folder->count("market", "usrname = 'admin' and ac1 = 1"));
    // A glob pattern must match the whole value, so this accepts exactly four digits, neither
    // three nor five.
    EXPECT_EQ(1, folder->count("market", "usrname = 'admin' and passwd glob '[0-9][0-9][0-9][0-9]'"))
        << "the login window's caption shows a four-digit password";
    // The inner join gives no row when per_no names nobody in sale. The scalar is then read as an
    // empty string, the same as for a staff member without a name.
    EXPECT_FALSE(text("select s.sale_name from market m join sale s on s.sale_no = m.per_no "
                      "where m.usrname = 'admin'").isEmpty())
        << "without a staff member the administrator cannot go to work";
    // count(distinct) passes over NULL, so a user without a name fails this check just as two
    // users with the same name do.
    EXPECT_EQ(folder->count("market"), folder->scalar("select count(distinct usrname) from market").toInt());
}

// The document screens' and reports' statements as they are written find
// the index meant for them: an index whose expression differs from the
// statement's by a character is never used. Without the indexes the same
// statements still run.
TEST_F(SchemaTest, TheDocumentStatementsFindTheirIndexes)
{
    // Dates are stored with the day first, and this expression puts the parts in sortable order:
    // "15/01/2026" becomes "20260115". As text, that falls between 20260101 and 20260131, while
    // the stored form would sort by day.
    const QString dateKey = QStringLiteral("substr(inv_date,7,4)||substr(inv_date,4,2)||substr(inv_date,1,2)");
    // One pool of values for all the statements. The series key "INVN1" has five characters
    // because the statements compare it with substr(inv_no,1,5), and "INVN1000001" fills the
    // eleven characters of inv_no.
    const QVariantMap params{{":k", "INVN1"}, {":n", "INVN1000001"}, {":p", "P1"}, {":lot", ""},
                             {":b", "20260101"}, {":e", "20260131"}};
    // Each statement is paired with the index its plan must name. Odd spacing and letter case in
    // column names do no harm, since SQLite compares the parsed expressions; a change in the
    // expression itself, in its arguments or their order, does.
    const struct {
        QString sql;
        const char* index;
    } statements[] = {
        {"select inv_no from invoice where substr(inv_no,1,5) = :k order by inv_no desc", "invoice_series"},
        {"select inv_no from order0 where substr(inv_no,1,5) = :k order by inv_no desc", "order0_series"},
        {"select count(*) from order0 where substr(Inv_No,1,5) = :k", "order0_series"},
        {"select * from invoice where inv_no = :n", "invoice_number"},
        {"update order0 set total = 1 where inv_no = :n", "order0_number"},
        {" select * from invoice1  where inv_no =:n  order by pro_type,auto ", "invoice1_document"},
        {" select * from order1  where inv_no = :n  order by auto ", "order1_document"},
        {" select Pro_Qty from Order1  where pro_No = :p  and stk_post = 2.00 ", "order1_stock"},
        {" select Pro_Qty from invoice1  where pro_No = :p  and attrib =:lot  and stk_post = 1.00 ",
         "invoice1_stock"},
        {"select sum(total) from invoice where " + dateKey + " between :b and :e", "invoice_date"},
        {"select sum(total) from order0 where " + dateKey + " between :b and :e", "order0_date"},
        {"select sum(pro_qty) from invoice1 where " + dateKey + " between :b and :e", "invoice1_date"},
        {"select sum(pro_qty) from order1 where " + dateKey + " between :b and :e", "order1_date"},
        {"select inv_no from invoice where " + dateKey + "||inv_time between :b and :e", "invoice_date_time"},
        {" Select * from Product  where Pro_No = :p ", "product_code"},
    };
    platform::Connection db;
    db.setDatabaseName(folder->databaseFile());
    // Leaves a statement with the parameters it mentions. The test is a plain search for the name,
    // so no name in `params` may be the beginning of another one, or the shorter would be kept
    // along with the longer.
    const auto withoutUnused = [&params](const QString& sql) {
        QVariantMap used;
        for (auto it = params.begin(); it != params.end(); ++it)
            if (sql.contains(it.key()))
                used.insert(it.key(), it.value());
        return used;
    };
    for (const auto& s : statements) {
        QStringList plan;
        // The fourth column of EXPLAIN QUERY PLAN holds the readable step. The query lives in the
        // loop header, so it is closed before the next statement is prepared.
        for (QSqlQuery q = db.exec("explain query plan " + s.sql, withoutUnused(s.sql)); q.next();)
            plan << q.value(3).toString();
        // SQLite writes "USING INDEX name" or "USING COVERING INDEX name"; searching from " INDEX
        // " on accepts both. A full scan without an index has neither.
        EXPECT_TRUE(plan.join(' ').contains(QStringLiteral(" INDEX %1").arg(QLatin1String(s.index))))
            << s.sql.toStdString() << " -> " << plan.join("; ").toStdString();
    }

    // The names are collected before anything is dropped, because SQLite refuses to drop an index
    // while a query on the same connection is still open. Indexes that SQLite makes for
    // constraints have no sql text and cannot be dropped, hence the condition.
    QStringList indexes;
    for (QSqlQuery q = db.exec("select name from sqlite_master where type = 'index' and sql is not null"); q.next();)
        indexes << q.value(0).toString();
    for (const QString& index : indexes)
        db.exec("drop index " + index);
    // This has to follow the plan checks, since the indexes are gone from here on. It shows that
    // they serve speed and that no statement depends on one by name.
    for (const auto& s : statements)
        EXPECT_NO_THROW(db.exec(s.sql, withoutUnused(s.sql))) << s.sql.toStdString();
}

TEST_F(SchemaTest, TheBoardPicturesShowTheirMeaning)
{
    const struct {
        const char* file;
        // In degrees on the colour circle, as hsvHue() reports it, from 0 to 359.
        int hue;  // red, green, yellow
    } boards[] = {{"use.jpg", 0}, {"no_use.jpg", 120}, {"booking.jpg", 50}};
    for (const auto& board : boards) {
        const QImage image(folder->file(QString::fromLatin1(board.file)));
        // Ends the test at a picture that cannot be loaded, since a null image has no pixel to
        // read.
        ASSERT_FALSE(image.isNull()) << board.file;
        const QColor centre = image.pixelColor(image.width() / 2, image.height() / 2);
        // JPEG compression shifts colours a little, so the hue may be off by 15 degrees: green
        // passes from 105 to 135.
        EXPECT_NEAR(board.hue, centre.hsvHue(), 15) << board.file;
        // Also needed for the red board: a grey pixel has no hue and reports -1, which lies within
        // 15 of 0 and would pass as red. Its saturation of 0 fails here.
        EXPECT_GT(centre.hsvSaturation(), 128) << board.file;
    }
    for (const char* picture : {"picture/temp.jpg", "logo.bmp", "refresh.jpg", "brand.jpg", "business.jpg"})
        EXPECT_FALSE(QImage(folder->file(QString::fromLatin1(picture))).isNull()) << picture;
}

// scripts/make-program-folder.sh, run as a user runs it.
class ProgramFolderScriptTest : public ProgramTest {
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        // A skip in SetUp returns at once and keeps the test body from running, so a machine
        // without the command reports the tests as skipped and not as failed.
        if (QStandardPaths::findExecutable(QStringLiteral("sqlite3")).isEmpty())
            GTEST_SKIP() << "the sqlite3 command is not installed";
        ASSERT_TRUE(work.isValid());
    }

    // Runs the script in the work folder with `dir` as its argument.
    int run(const QString& dir)
    {
        // The script is passed to bash as an argument, so it need not be marked executable. A
        // relative `dir` lands in the temporary work folder because the script starts there.
        QProcess script;
        script.setWorkingDirectory(work.path());
        script.start(QStringLiteral("bash"),
                     {sourceFile(QStringLiteral("scripts/make-program-folder.sh")), dir});
        // The limit is one minute. The wait also fails when bash could not be started. The result
        // -1 lies outside the exit codes of a script, so it satisfies no check for 0.
        if (!script.waitForFinished(60000)) {
            ADD_FAILURE() << "the script did not finish";
            return -1;
        }
        errors = QString::fromUtf8(script.readAllStandardError());
        // The exit code means something only after a normal end; a script killed by a signal
        // counts as -1.
        return script.exitStatus() == QProcess::NormalExit ? script.exitCode() : -1;
    }

    // The absolute path of the folder made by run("demo"). It ends in a slash so that file names
    // can be appended directly, and so that it equals the text expected in app_path.txt.
    QString made() const { return QDir(work.path()).absoluteFilePath(QStringLiteral("demo")) + '/'; }

    // A folder of its own for each test, deleted with everything the script put there when the
    // fixture goes away.
    QTemporaryDir work;
    // What the last finished run wrote to standard error; each such run replaces the text.
    QString errors;
};

TEST_F(ProgramFolderScriptTest, MakesTheFolderThatTheTestsUse)
{
    ASSERT_EQ(0, run(QStringLiteral("demo"))) << errors.toStdString();

    // Compares the names first, folders included. The contents follow file by file; app_path.txt
    // is checked apart from the others because it names its own folder and so differs between the
    // two.
    EXPECT_EQ(tree(folder->path()), tree(made()));
    // The whole text is the folder: absolute, with its separator, no line break.
    EXPECT_EQ(made().toUtf8(), readFile(made() + "app_path.txt"));
    for (const char* same : {"APP_DATABASE.txt", "App_Cash.txt", "use.jpg", "no_use.jpg",
                             "booking.jpg", "logo.bmp", "picture/temp.jpg", "refresh.jpg",
                             "brand.jpg", "business.jpg"})
        EXPECT_EQ(readFile(folder->file(QString::fromLatin1(same))),
                  readFile(made() + QString::fromLatin1(same)))
            << same;

    // The same tables and the same rows as the database the tests start from.
    platform::Connection db;
    db.setDatabaseName(made() + "dat_hotel.s3db");
    // Attaching the tests' database to the same connection lets one query compare both. From here
    // on `main` is the database the script made and `fixture` the one the tests use.
    db.exec(QStringLiteral("attach database :file as fixture"), {{":file", folder->databaseFile()}});
    // Counts the tables, indexes and other objects, with their full SQL text, that the script's
    // database has and the fixture lacks or words differently.
    EXPECT_EQ(0, db.scalar(QStringLiteral(
                               "select count(*) from (select type, name, sql from main.sqlite_master "
                               "except select type, name, sql from fixture.sqlite_master)"))
                     .toInt());
    // Two counts are needed. The intersection shows that the fixture's rows are all in the new
    // database; the plain count shows that there are no more. With rows A and B against A, B and
    // C, the intersection gives 2 as expected, but the count of 3 fails. Because intersect merges
    // equal rows, no seeded table may hold the same row twice.
    for (const TableLayout& t : kTables) {
        const QString table = QString::fromLatin1(t.table);
        EXPECT_EQ(folder->count(table),
                  db.scalar("select count(*) from (select * from main." + table +
                            " intersect select * from fixture." + table + ")").toInt())
            << t.table;
        EXPECT_EQ(folder->count(table), db.scalar("select count(*) from main." + table).toInt())
            << t.table;
    }
}

// Runs the script twice on one folder. The customer added in between would be lost if the second
// run built the database anew.
TEST_F(ProgramFolderScriptTest, LeavesAnExistingDatabaseAlone)
{
    ASSERT_EQ(0, run(QStringLiteral("demo"))) << errors.toStdString();
    {
        // The connection lives in a block of its own, so it is closed before the script meets the
        // file again.
        platform::Connection db;
        db.setDatabaseName(made() + "dat_hotel.s3db");
        db.exec(QStringLiteral("insert into customer (cust_no, cust_name) values ('0000001', 'kept')"));
    }
    // A missing file serves as a probe: if the second run wrote anything before it refused,
    // App_Cash.txt would be back.
    QFile::remove(made() + "App_Cash.txt");

    EXPECT_NE(0, run(QStringLiteral("demo")));
    EXPECT_TRUE(errors.contains(QStringLiteral("dat_hotel.s3db"))) << errors.toStdString();
    platform::Connection db;
    db.setDatabaseName(made() + "dat_hotel.s3db");
    EXPECT_QSTRING_EQ("kept", db.scalar(QStringLiteral("select cust_name from customer")).toString());
    EXPECT_FALSE(QFile::exists(made() + "App_Cash.txt")) << "the refused run changed the folder";
    // One entry fewer than a full folder, the one removed above. A temporary or half-made file
    // left behind by the refused run would spoil the number.
    EXPECT_EQ(tree(folder->path()).size() - 1, tree(made()).size());
}

}  // namespace

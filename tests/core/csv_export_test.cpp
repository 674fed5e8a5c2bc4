// The CSV export of the reports: the file's bytes, reading it back, and what
// the user is told.

#include "test_support.h"

#include "core/Nuvikfunc.h"
#include "file_mask.h"
#include "file_size_limit.h"
#include "core/myVar.h"
#include "platform/database.h"

#include <QDir>
#include <QFile>
#include <QSqlQuery>
#include <QSqlRecord>
#include <vector>

using Nuvikfunc::EXPORTTOCSV;

namespace {

QString s(const char* utf8)
{
    return QString::fromUtf8(utf8);
}

// A CSV reader with the apostrophe as its quote: a quoted field may hold
// commas, line breaks and doubled apostrophes; every record ends with CR LF.
std::vector<QStringList> readCsv(const QString& text)
{
    // Three levels are filled from the inside out: characters into field, fields into record,
    // records into the result. In 'O''Hara, Ltd.' the first apostrophe opens, the pair adds one
    // apostrophe, the comma counts as text and the last apostrophe closes, which gives O'Hara,
    // Ltd.
    std::vector<QStringList> records;
    QStringList record;
    QString field;
    bool inQuotes = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        // Past the end this is a null character, which equals none of the characters tested, so an
        // apostrophe at the very end closes its field.
        const QChar next = i + 1 < text.size() ? text.at(i + 1) : QChar();
        if (inQuotes) {
            if (c != QLatin1Char('\'')) {
                field += c;
            } else if (next == QLatin1Char('\'')) {
                field += c;
                // Skips the second apostrophe of the pair; it would otherwise be taken for the
                // closing quote.
                ++i;
            } else {
                inQuotes = false;
            }
        } else if (c == QLatin1Char('\'')) {
            inQuotes = true;
        } else if (c == QLatin1Char(',')) {
            record << field;
            field.clear();
        } else if (c == QLatin1Char('\r') && next == QLatin1Char('\n')) {
            // The last field of a record has no comma after it, so the line end has to store it.
            record << field;
            field.clear();
            records.push_back(record);
            record.clear();
            ++i;
        } else {
            field += c;
        }
    }
    // A file cut off in the middle leaves an open quote or a rest behind. Both are reported to the
    // calling test, which still gets the records read so far.
    EXPECT_FALSE(inQuotes) << "a quote left open";
    EXPECT_TRUE(field.isEmpty() && record.isEmpty()) << "a last record without CR LF";
    return records;
}

// A file that cannot be opened gives empty bytes, so a comparison with expected content fails
// instead of crashing.
QByteArray fileBytes(const QString& fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll();
}

// The fixed order makes the exported bytes predictable, whatever order the rows are stored in.
const char* const CUSTOMERS_SQL =
    "select cust_no, cust_name, cust_cre, cust_com, cust_add1 from customer order by cust_no";

class CsvExport : public ProgramTest {
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        db.setDatabaseName(myVar::MPROVIDER);
        // Tests that do not set a language themselves expect the Thai messages.
        myVar::M_LANGQUE = "0";
    }

    // The last two values are variants so that a test can store NULL as well as a number or an
    // empty text.
    void addCustomer(const QString& no, const QString& name, const QString& cre,
                     const QVariant& com, const QVariant& add1)
    {
        folder->exec("insert into customer (cust_no, cust_name, cust_cre, cust_com, cust_add1) "
                     "values (:no, :name, :cre, :com, :add1)",
                     {{":no", no}, {":name", name}, {":cre", cre}, {":com", com}, {":add1", add1}});
    }

    // Between them the rows hold an apostrophe with a comma, a line break inside a text, a
    // trailing blank, a whole and a fractional number, a NULL number, a NULL and an empty text,
    // and a text that itself stands in apostrophes.
    void addThreeCustomers()
    {
        addCustomer("0000001", "O'Hara, Ltd.", s("สด"), 12.5, QVariant());
        addCustomer("0000002", s("โรงแรม\nสยาม"), s("1 ว. "), 3.0, "");
        addCustomer("0000003", s("ທ່ານ ສົມ"), "CASH", QVariant(), "'quoted'");
    }

    // The export is given a path with backslashes, while the checks open the same file through
    // csvFile() with forward slashes.
    QString csvPath() const { return myVar::M_PATH + "CSV\\customers.csv"; }
    QString csvFile() const { return folder->file("CSV/customers.csv"); }

    platform::Connection db;
};

}  // namespace

TEST_F(CsvExport, WritesTheRowsByteForByte)
{
    addThreeCustomers();
    QSqlQuery query = db.exec(CUSTOMERS_SQL);

    EXPORTTOCSV(csvPath(), query);

    // Numbers are quoted like texts and lose needless decimals: 3.0 becomes '3'. NULL and the
    // empty text both become ''. The text 'quoted' has its two apostrophes doubled and is then
    // wrapped, which gives three on each side.
    const QByteArray expected = QString(
        "'cust_no','cust_name','cust_cre','cust_com','cust_add1'\r\n"
        "'0000001','O''Hara, Ltd.','" + s("สด") + "','12.5',''\r\n"
        "'0000002','" + s("โรงแรม\nสยาม") + "','" + s("1 ว. ") + "','3',''\r\n"
        "'0000003','" + s("ທ່ານ ສົມ") + "','CASH','','''quoted'''\r\n").toUtf8();
    EXPECT_EQ(expected, fileBytes(csvFile()));
    // The file must not begin with a UTF-8 byte order mark.
    EXPECT_FALSE(fileBytes(csvFile()).startsWith("\xEF\xBB\xBF"));
    EXPECT_EQ(QStringList{s("บันทึกลงแฟ้ม  ") + csvPath() + s(" สำเร็จ...")}, dialogs->texts());
    // The export reads the caller's query to its end, so a caller that wants the rows again has to
    // run it anew.
    EXPECT_EQ(QSql::AfterLastRow, query.at());
}

TEST_F(CsvExport, TheFileReadsBackAsTheRowsItCameFrom)
{
    addThreeCustomers();
    QSqlQuery query = db.exec(CUSTOMERS_SQL);
    EXPORTTOCSV(csvPath(), query);

    std::vector<QStringList> expected{{"cust_no", "cust_name", "cust_cre", "cust_com", "cust_add1"}};
    QSqlQuery rows = db.exec(CUSTOMERS_SQL);
    while (rows.next()) {
        expected.push_back({rows.value(0).toString(), rows.value(1).toString(), rows.value(2).toString(),
                            rows.value(3).isNull() ? QString() : QString::number(rows.value(3).toDouble()),
                            rows.value(4).toString()});
    }
    // The header and three rows. Without this count, a query that returned nothing would shrink
    // the comparison to the header.
    ASSERT_EQ(4u, expected.size());
    EXPECT_EQ(expected, readCsv(QString::fromUtf8(fileBytes(csvFile()))));
}

TEST_F(CsvExport, OneFieldGivesLinesWithoutAComma)
{
    addCustomer("0000001", "Alpha Tours", "", 0, "");
    addCustomer("0000002", "Beta Co.", "", 0, "");
    QSqlQuery query = db.exec("select cust_name from customer order by cust_no");
    EXPORTTOCSV(csvPath(), query);
    EXPECT_EQ(QByteArray("'cust_name'\r\n'Alpha Tours'\r\n'Beta Co.'\r\n"), fileBytes(csvFile()));
}

TEST_F(CsvExport, ASecondExportReplacesTheFile)
{
    addThreeCustomers();
    QSqlQuery all = db.exec(CUSTOMERS_SQL);
    EXPORTTOCSV(csvPath(), all);
    // The second export is much shorter than the first, so any leftover tail of the old content
    // would show in the exact comparison.
    QSqlQuery one = db.exec("select cust_no from customer where cust_no = :no", {{":no", "0000003"}});
    EXPORTTOCSV(csvPath(), one);
    EXPECT_EQ(QByteArray("'cust_no'\r\n'0000003'\r\n"), fileBytes(csvFile()));
}

// An export started under no file mask is still writable by its owner
// only: another user of the computer cannot change the figures it holds.
// An export under a private mask stays private.
TEST_F(CsvExport, TheFileIsNeverWritableByOthers)
{
    addThreeCustomers();
    // A mask of 0 takes no bits away, so 0644 has to come from the export itself. Under 077 the
    // bits for group and others go: 0644 becomes 0600.
    for (const auto& [mask, bits] : {std::pair{mode_t(0), 0644}, std::pair{mode_t(077), 0600}}) {
        SCOPED_TRACE(mask);
        // Removed so that the second pass cannot inherit the permissions of the file made by the
        // first.
        QFile::remove(csvFile());
        {
            const FileMask noMask(mask);
            QSqlQuery all = db.exec(CUSTOMERS_SQL);
            EXPORTTOCSV(csvPath(), all);
        }
        EXPECT_EQ(bits, permissionBits(csvFile()));
    }
}

TEST_F(CsvExport, TheSavedMessageInEachScreenLanguage)
{
    addThreeCustomers();
    const QString path = csvPath();
    const struct {
        const char* lang;
        QStringList texts;
    } cases[] = {
        {"0", {s("บันทึกลงแฟ้ม  ") + path + s(" สำเร็จ...")}},
        {"1", {"Save  " + path + " OK..."}},
        {"2", {s("ບິນທຄກລງແັ້ມ  ") + path + s("ສຳເຮ໊ຂ...")}},
        {"", {}},
    };
    // The message depends on the language but the writing does not: with an empty language the
    // file appears and nothing is said.
    for (const auto& c : cases) {
        myVar::M_LANGQUE = c.lang;
        dialogs->clear();
        // Without this, the existence check could be met by the file of the pass before.
        QFile::remove(csvFile());
        QSqlQuery query = db.exec(CUSTOMERS_SQL);
        EXPORTTOCSV(path, query);
        EXPECT_EQ(c.texts, dialogs->texts()) << "language " << c.lang;
        EXPECT_TRUE(QFile::exists(csvFile())) << "language " << c.lang;
    }
}

TEST_F(CsvExport, NoRowsWritesNothingAndSaysSo)
{
    // Content from an earlier export, which an export without rows must leave untouched.
    const QByteArray earlier("'cust_no'\r\n'0000009'\r\n");
    {
        QFile file(csvFile());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(earlier);
    }
    for (const char* lang : {"0", "1", "2", "7"}) {
        myVar::M_LANGQUE = lang;
        dialogs->clear();
        QSqlQuery query = db.exec(CUSTOMERS_SQL);
        EXPORTTOCSV(csvPath(), query);
        // Only "0" has a text of its own here; "2" gets the English one, as does the unlisted "7".
        const QString expected = QString(lang) == "0" ? s("ไม่มีรายการ...") : QString("No Data...");
        EXPECT_EQ(QStringList{expected}, dialogs->texts()) << "language " << lang;
    }
    EXPECT_EQ(earlier, fileBytes(csvFile()));

    dialogs->clear();
    QSqlQuery query = db.exec(CUSTOMERS_SQL);
    // A name not used before shows that no file holding just a header is created either.
    EXPORTTOCSV(myVar::M_PATH + "CSV\\new.csv", query);
    EXPECT_FALSE(QFile::exists(folder->file("CSV/new.csv")));
}

TEST_F(CsvExport, AFileThatCannotBeWrittenIsReportedNotRaised)
{
    addThreeCustomers();
    const QString path = myVar::M_PATH + "no such folder\\customers.csv";
    const struct {
        const char* lang;
        QStringList texts;
    } cases[] = {
        {"0", {s("ไม่สามารถดำเนิการได้...")}},
        {"1", {" File not save..."}},
        {"2", {s(" ໄມ່ສາມາຮຸດຳເນຶນກາຮໄດ້...")}},
        {"5", {" File not save..."}},
    };
    // The failure is told through a dialog and no exception reaches the caller. The unlisted
    // language "5" falls back to the English text.
    for (const auto& c : cases) {
        myVar::M_LANGQUE = c.lang;
        dialogs->clear();
        QSqlQuery query = db.exec(CUSTOMERS_SQL);
        EXPECT_NO_THROW(EXPORTTOCSV(path, query));
        EXPECT_EQ(c.texts, dialogs->texts()) << "language " << c.lang;
        // The query is read to its end even though nothing could be written, just as after a
        // successful export.
        EXPECT_EQ(QSql::AfterLastRow, query.at());
    }
    EXPECT_FALSE(QFile::exists(folder->file("no such folder")));
}

TEST_F(CsvExport, ComputedRowsWriteTheFileAQueryOfTheSameValuesWrites)
{
    addThreeCustomers();
    QSqlQuery query = db.exec(CUSTOMERS_SQL);
    EXPORTTOCSV(csvPath(), query);
    const QByteArray fromQuery = fileBytes(csvFile());

    // The same rows as a screen holds them after computing.
    QStringList fields;
    std::vector<QVariantList> rows;
    QSqlQuery again = db.exec(CUSTOMERS_SQL);
    // The column names are known before the first next(), so they can be collected without using
    // up a row.
    for (int i = 0; i < again.record().count(); ++i)
        fields << again.record().fieldName(i);
    while (again.next()) {
        QVariantList row;
        for (int i = 0; i < fields.size(); ++i)
            row << again.value(i);
        rows.push_back(row);
    }
    // Ensures that the bytes compared below were written by the overload that takes computed rows.
    QFile::remove(csvFile());
    dialogs->clear();
    EXPORTTOCSV(csvPath(), fields, rows);
    EXPECT_EQ(fromQuery, fileBytes(csvFile()));
    EXPECT_EQ(QStringList{s("บันทึกลงแฟ้ม  ") + csvPath() + s(" สำเร็จ...")}, dialogs->texts());

    // A calculated value (a double) is written as the query writes a real.
    dialogs->clear();
    // 2.5 * 3 is 7.5 and is written as '7.5'; an invalid variant is written like NULL, as ''.
    EXPORTTOCSV(csvPath(), {"calc", "none"}, {{2.5 * 3, QVariant()}});
    EXPECT_EQ(QByteArray("'calc','none'\r\n'7.5',''\r\n"), fileBytes(csvFile()));

    dialogs->clear();
    // Field names without rows count as no data, the same as a query that returns none.
    EXPORTTOCSV(myVar::M_PATH + "CSV\\new.csv", fields, {});
    EXPECT_EQ(QStringList{s("ไม่มีรายการ...")}, dialogs->texts());
    EXPECT_FALSE(QFile::exists(folder->file("CSV/new.csv")));
}

TEST_F(CsvExport, AnExportThatFailsPartWayLeavesTheEarlierFile)
{
    addThreeCustomers();
    QSqlQuery first = db.exec(CUSTOMERS_SQL);
    EXPORTTOCSV(csvPath(), first);
    const QByteArray earlier = fileBytes(csvFile());
    // Adds 200 guests numbered 1000001 to 1000200, which cannot clash with the three customers and
    // make the next export far larger than the earlier file.
    folder->exec("with recursive n(i) as (select 1 union all select i + 1 from n where i < 200) "
                 "insert into customer (cust_no, cust_name) select printf('1%06d', i), 'Guest' from n");

    dialogs->clear();
    QSqlQuery all = db.exec(CUSTOMERS_SQL);
    {
        // The limit leaves room for the earlier content and 100 bytes more, so writing starts
        // normally and breaks off part way through the new rows. The block keeps the limit away
        // from the checks that follow.
        const FileSizeLimit disk(earlier.size() + 100);
        EXPORTTOCSV(csvPath(), all);
    }
    EXPECT_EQ(QStringList{s("ไม่สามารถดำเนิการได้...")}, dialogs->texts());
    EXPECT_EQ(earlier, fileBytes(csvFile()));
    // Hidden files are listed too, so a temporary file left behind by the broken export would be
    // noticed.
    EXPECT_EQ(QStringList{"customers.csv"}, QDir(folder->file("CSV")).entryList(QDir::Files | QDir::Hidden));
}

/*
 * Gives a test two ways into one program folder: the routines under test work on the connection
 * `db`, while the helpers write and check rows through the inherited `folder`. A test first puts
 * in the customers, products, purchases and stays it needs, then calls a routine with `db`, then
 * reads the outcome with the small query helpers. The helpers insert rows directly and skip the
 * rules of the posting code, so they can also build states a screen would refuse. Today is fixed
 * at 10 March 2026 for the length of each test.
 */
#pragma once
// A program folder with a connection for the stay document routines, and
// helpers that put documents, lines, customers, products, purchases and
// bookings into its file the way another desk would have.

#include "core/myVar.h"
#include "document_builder.h"
#include "documents/stay_document.h"
#include "platform/conversions.h"
#include "test_support.h"

#include <QSqlQuery>

class StayTest : public ProgramTest {
protected:
    void SetUp() override
    {
        // The base goes first; only then is the database name taken from myVar::MPROVIDER.
        ProgramTest::SetUp();
        db.setDatabaseName(myVar::MPROVIDER);
        convert::setToday(QDate(2026, 3, 10));
    }
    void TearDown() override
    {
        // The fixed date is set through a free function, not held by the fixture, so it would
        // carry over into later tests if it were not cleared. The connection is closed before the
        // base teardown so that none stays open on the folder.
        convert::setToday(QDate());
        db.close();
        ProgramTest::TearDown();
    }

    // A stored header with the columns a test looks at; the rest as a save
    // leaves them.
    struct Stay {
        // Tests fill this by position, as in {"INVN1000001", "0003", "0"}, so the order of the
        // fields matters and a new one belongs at the end.
        QString inv_no;
        QString room = QStringLiteral("0003");
        // "1" is an open stay, "0" a closed one.
        QString fg_clear = QStringLiteral("1");
        QString cust_no = QStringLiteral("C001");
        QString first = QStringLiteral("10/03/2026");
        QString last = QStringLiteral("12/03/2026");
        // Counts both end days: 10, 11 and 12 March make 3. It is stored as given, not worked out
        // from the dates, so a test that changes one must change the other.
        double nights = 3;
        // An INVV number alone does not bring VAT; a test of a VAT stay sets 7 here.
        double tax_rate = 0;
        // An amount, not a percentage: 20 turns a bill of 100 into 80.
        double cust_disc = 0;
        int book_id = 0;
        double cash = 0;
    };
    void addStay(const Stay& s)
    {
        testdocs::Header h = testdocs::stay(s.inv_no);
        h.inv_time = QStringLiteral("14:05:09");
        h.accessory_no = s.room;
        // The same for each room, so it fits only the default 0003.
        h.acc_index = 3;
        h.book_id = s.book_id;
        h.time_begin = s.first;
        h.time_all = s.nights;
        h.time_end = s.last;
        h.cust_no = s.cust_no;
        h.tax_rate = s.tax_rate;
        h.cash = s.cash;
        h.cust_disc = s.cust_disc;
        h.fg_clear = h.fg_use = s.fg_clear;
        testdocs::addHeader(*folder, testdocs::Book::Sales, h);
        // Sets the room's use to match the stay. The last call wins: a closed stay added after an
        // open one in the same room leaves that room marked free.
        folder->exec("update accessory set fg_use = :use where accessory_no = :room",
                     {{":use", s.fg_clear}, {":room", s.room}});
    }

    // A stored line; returns its key.
    int addLine(const QString& invNo, const QString& proNo, double qty, double unitPrice,
                int proType = 1, const QString& lot = QString(), double taxRate = 7,
                double discount = 0)
    {
        // Stores cut_stock "1" for room charges and services too. With `lot` left out the column
        // becomes null, while "" stores an empty text; the stock tests need both forms.
        return testdocs::addLine(*folder, testdocs::Book::Sales,
                               {.inv_no = invNo,
                                .pro_no = proNo,
                                .pro_name = proNo,
                                .pro_type = proType,
                                .attrib = lot,
                                .pro_qty = qty,
                                .unit_price = unitPrice,
                                .discount = discount,
                                .tax_rate = taxRate,
                                .cut_stock = QStringLiteral("1")});
    }

    void addCustomer(const QString& code, const QString& name, double disc = 5, double com = 3)
    {
        // The fixed values are asserted by the customer lookup test, so a change here has to be
        // made there as well.
        folder->exec(
            "insert into customer (cust_no, cust_name, cust_card, cust_birth, cust_group, "
            "cust_add1, cust_add2, cust_add3, cust_add4, cust_zip, cust_tel, cust_fax, cust_cre, "
            "cust_disc, cust_com) values (:code, :name, '3100', '01/02/1980', 'A', 'Moo 1', "
            "'Tambon', 'Thai', 'Surat', '84320', '077', '078', '30 ว.', :disc, :com)",
            {{":code", code}, {":name", name}, {":disc", disc}, {":com", com}});
    }

    void addProduct(const QString& code, const QString& name, const QString& cutStock,
                    double taxRate = 7, double openingQty = 0,
                    const QString& warnTerm = QString())
    {
        // The prices fall from 100 to 60 in steps of ten so that a test can tell from the price
        // which level was read. The opening quantity goes to pro_total, apart from any purchases.
        folder->exec(
            "insert into product (pro_no, pro_name, pro_unit, pro_sprice, pro_sp2, pro_sp3, "
            "pro_sp4, pro_sp5, type_price, pro_total, cut_stock, tax_rate, warn_term, lot_default) "
            "values (:code, :name, 'ea', 100, 90, 80, 70, 60, '0', :total, :cut, :rate, :warn, 'L1')",
            {{":code", code}, {":name", name}, {":total", openingQty}, {":cut", cutStock},
             {":rate", taxRate}, {":warn", warnTerm}});
    }

    // A purchase line of `qty` (counted into stock when stkPost is 2).
    void addPurchase(const QString& proNo, double qty, double stkPost = 2)
    {
        // Only the line is written, with no purchase header and no lot.
        testdocs::addLine(*folder, testdocs::Book::Purchases,
                        {.inv_no = QStringLiteral("ORDN3000001"),
                         .pro_no = proNo,
                         .pro_qty = qty,
                         .stk_post = stkPost});
    }

    int addBooking(const QString& room, const QString& first, const QString& last,
                   const QString& active = QStringLiteral("1"))
    {
        folder->exec("insert into h_booking_detail (room_no, mem_no, book_beg, book_end, fg_book) "
                     "values (:room, 'C001', :first, :last, :active)",
                     {{":room", room}, {":first", first}, {":last", last}, {":active", active}});
        // The highest key is the row just inserted, as long as nothing else adds a booking in
        // between.
        return folder->scalar("select max(book_id) from h_booking_detail").toInt();
    }

    // A null column also comes back as empty text here, and as 0 from number(); where the
    // difference matters, ask folder->scalar for isNull().
    QString text(const QString& sql, const QVariantMap& params = {}) const
    {
        return folder->scalar(sql, params).toString();
    }
    double number(const QString& sql, const QVariantMap& params = {}) const
    {
        return folder->scalar(sql, params).toDouble();
    }
    QString roomUse(const QString& room) const
    {
        return folder->stored("accessory", "fg_use", "accessory_no", room).toString();
    }

    // Every row of a list statement, its first column.
    QStringList firstColumn(const cmobile::Statement& statement)
    {
        // Runs on `db`, as the program would, and keeps the order of the rows, so a comparison
        // with the result also checks the sorting.
        QStringList values;
        QSqlQuery query = db.exec(statement.sql, statement.params);
        while (query.next())
            values << query.value(0).toString();
        return values;
    }

    platform::Connection db;
};

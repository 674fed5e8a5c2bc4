#pragma once
// Stored documents written straight into a program folder's file, the way a
// save on another desk would have left them: a header of the sales book
// (invoice) or the purchase book (order0), and lines of either book
// (invoice1, order1). A column left unset is not written and stays NULL, as
// in rows older versions of the program left behind.

#include "program_folder.h"

#include <QVariant>

namespace testdocs {

// The sales book holds stays, services and sales; the purchase book holds
// purchases into stock. Both have the same columns.
enum class Book { Sales, Purchases };

// A document header, its columns in the order of the table.
struct Header {
    QVariant inv_no = {};
    QVariant of_no = QStringLiteral("000");
    QVariant ref_bill = {};
    QVariant inv_type = {};
    QVariant inv_date = {};
    QVariant inv_time = {};
    QVariant accessory_no = {};
    QVariant acc_index = {};
    QVariant book_id = {};
    QVariant time_begin = {};
    QVariant time_all = {};
    QVariant time_end = {};
    QVariant cust_no = {};
    QVariant cust_name = {};
    QVariant cust_com = {};
    QVariant sale_no = {};
    QVariant sale_name = {};
    QVariant broker_no = {};
    QVariant ref_order = {};
    QVariant tax_rate = {};
    QVariant total = {};
    QVariant discount = 0;
    QVariant tax = {};
    QVariant sum_total = {};
    QVariant cash = {};
    QVariant due_date = {};
    QVariant fg_bill = {};
    QVariant fg_ok = {};
    QVariant cust_cre = {};
    QVariant cust_disc = {};
    QVariant earn = {};
    QVariant fg_clear = {};
    QVariant fg_time = {};
    QVariant timer = {};
    QVariant pay_type = {};
    QVariant card_no = {};
    QVariant fg_use = {};
    QVariant rem = {};
};

// A document line, its columns in the order of the table. A saved line is
// counted out of stock (stk_post 1) unless it is a purchase.
struct Line {
    QVariant inv_no = {};
    QVariant of_no = {};
    QVariant cust_no = {};
    QVariant pro_no = {};
    QVariant pro_name = {};
    QVariant pro_type = {};
    QVariant attrib = {};
    QVariant attrib2 = {};
    QVariant pro_qty = {};
    QVariant pro_unit = {};
    QVariant unit_price = {};
    QVariant discount = {};
    QVariant v_status = {};
    QVariant price = {};
    QVariant tax_rate = {};
    QVariant tax = {};
    QVariant total = {};
    QVariant cut_stock = {};
    QVariant stk_post = 1;
    QVariant type_price = {};
};

// The header of a stay as the stay screen's save leaves it, the one default
// of every test that stores stays: the kind from the number ("INVN1..." is
// kind 1), dated 10/03/2026 10:00:00, open (fg_clear and fg_use "1") in room
// "0001" for the three nights 10/03/2026 to 12/03/2026, customer "C001"
// "Somchai" on term "0", saved by the staff member "00001", no VAT, nothing
// charged or paid yet. A test sets what it is about and stores it with
// addHeader(folder, Book::Sales, ...); the room's own fg_use is not touched.
Header stay(const QString& invNo);

void addHeader(const ProgramFolder& folder, Book book, const Header& header);
// Returns the stored line's key.
int addLine(const ProgramFolder& folder, Book book, const Line& line);

}  // namespace testdocs

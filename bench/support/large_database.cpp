/*
 * Builds a large, repeatable hotel database in a cache folder under the temporary directory and
 * hands out its paths or copies of it. The first call to largeDatabase() goes through build(),
 * which looks for a finished cache named by a hash and otherwise has generate() make one in a side
 * folder and renames it into place. Inside generate(), a Generator fills the tables over a single
 * connection, its steps sharing the random stream, the products and rooms held in memory, and the
 * last number issued per document kind. Those steps depend on one another, so their order in
 * fill() matters. SQLite and file failures that are checked surface as std::runtime_error.
 */
#include "large_database.h"

#include "program_folder.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDate>
#include <QDir>
#include <QFile>
#include <sqlite3.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

namespace bench {
namespace {

// Changing what is generated changes this, so an older cache is not reused.
constexpr const char* kGeneratorVersion = "documents-1";

// Day 0 of the generated period; the day numbers used below are offsets from it and index
// Generator::dates_.
const QDate kFirstDay(2024, 1, 1);
constexpr int kDays = 1096;  // 01/01/2024 .. 31/12/2026
constexpr int kCustomers = 5000;
constexpr int kVendors = 200;
constexpr int kStaff = 40;
constexpr int kAgents = 20;
// 300,000 / 30,000 = 10. The division must come out even, or purchases() would write fewer lines
// than kPurchaseLines promises.
constexpr int kLinesPerPurchase = LargeDatabase::kPurchaseLines / LargeDatabase::kPurchases;

// Must be called right after the failing SQLite call, because sqlite3_errmsg describes the most
// recent one on that connection. The null check covers an open that could not even allocate a
// handle.
[[noreturn]] void fail(sqlite3* db, const std::string& what)
{
    throw std::runtime_error(what + ": " + (db ? sqlite3_errmsg(db) : "no database"));
}

// For SQL without results worth reading; on failure the statement itself becomes the start of the
// error message.
void run(sqlite3* db, const std::string& sql)
{
    if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK)
        fail(db, sql);
}

// One prepared insert, run once per row with its values in column order.
class Statement {
public:
    Statement(sqlite3* db, const std::string& sql) : db_(db)
    {
        // When preparing fails, SQLite leaves stmt_ null, so nothing leaks although the destructor
        // does not run after a throwing constructor.
        if (sqlite3_prepare_v2(db, sql.c_str(), -1, &stmt_, nullptr) != SQLITE_OK)
            fail(db, sql);
    }
    ~Statement() { sqlite3_finalize(stmt_); }
    // A copy would finalize the same sqlite3_stmt a second time.
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    // The comma fold binds from left to right, so the first argument goes to placeholder 1. Pass
    // exactly as many values as the SQL has placeholders: sqlite3_reset keeps old bindings, so a
    // value left out would repeat the one from the row before.
    template <typename... Values>
    void run(const Values&... values)
    {
        int i = 0;
        (bind(++i, values), ...);
        if (sqlite3_step(stmt_) != SQLITE_DONE)
            fail(db_, "insert");
        // Without the reset, SQLite refuses new bindings and the next row could not be bound.
        sqlite3_reset(stmt_);
    }

private:
    // The overload follows the argument's C++ type, so 0 in a call is stored as an integer and 0.0
    // as a real; hence the double(...) casts in the calls below. SQLITE_TRANSIENT makes SQLite
    // copy the text, so a binding kept after the call does not point at a destroyed temporary.
    void bind(int i, const std::string& v) { sqlite3_bind_text(stmt_, i, v.data(), int(v.size()), SQLITE_TRANSIENT); }
    void bind(int i, const char* v) { sqlite3_bind_text(stmt_, i, v, -1, SQLITE_TRANSIENT); }
    void bind(int i, double v) { sqlite3_bind_double(stmt_, i, v); }
    void bind(int i, int v) { sqlite3_bind_int(stmt_, i, v); }

    sqlite3* db_;
    sqlite3_stmt* stmt_ = nullptr;
};

// Pads with zeros to at least `width` digits: code("P", 42, 5) gives "P00042". A longer number is
// not cut to the width, and head and digits together must fit in 31 characters.
std::string code(const char* head, int n, int width)
{
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%s%0*d", head, width, n);
    return buffer;
}

// Rounds to two decimals, halves away from zero: 13.337 becomes 13.34.
double money(double v) { return std::round(v * 100) / 100; }

// What the sale and purchase lines need of a product, kept in memory so that writing a line takes
// no query. An empty `lot` means the product has no default lot.
struct Product {
    std::string no, name, unit, lot, typePrice, cutStock;
    double bprice, sprice, taxRate;
};

// A room as the delivered database describes it; rooms are read, not generated.
struct Room {
    std::string no, name;
    int index;
    double price;
};

// Draws everything from one random stream with a fixed seed. One more or one fewer draw shifts all
// the values after it, so even a small change here alters the data and calls for a new
// kGeneratorVersion.
class Generator {
public:
    explicit Generator(sqlite3* db) : db_(db), random_(20240101)
    {
        // The 40 spare days are for dates that run past the period. The furthest is a purchase
        // line's expiry, day 1095 + 30 = 1125, within the 1136 entries.
        for (int d = 0; d < kDays + 40; ++d)
            dates_.push_back(kFirstDay.addDays(d).toString(QStringLiteral("dd/MM/yyyy")).toStdString());
    }

    // The reads come first because number() needs the prefixes, and bookings() and stays() need
    // the rooms. registers() must precede stays() and purchases(), which pick from products_, and
    // counters() comes last because it stores the final numbers issued.
    void fill()
    {
        readPrefixes();
        readRooms();
        registers();
        bookings();
        stays();
        purchases();
        counters();
    }

private:
    // Uniform from 0 to n - 1; n must be at least 1.
    int below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }
    bool chance(int percent) { return below(100) < percent; }
    // From 07:00:00 to 22:59:59.
    std::string time()
    {
        char buffer[16];
        std::snprintf(buffer, sizeof buffer, "%02d:%02d:%02d", 7 + below(16), below(60), below(60));
        return buffer;
    }
    std::string office() { return chance(10) ? "001" : "000"; }
    // Popular products sell more: the lower codes come up more often.
    const Product& product()
    {
        // Squaring a uniform number pulls it towards 0: u = 0.5 gives index 2500 of 10,000, so
        // half of the draws land in the first quarter of the products. Needs products_ to be
        // filled.
        const double u = std::uniform_real_distribution<double>(0, 1)(random_);
        return products_[static_cast<size_t>(u * u * products_.size())];
    }
    // Issues the next number of a kind from 1 to 4: prefix, kind digit, then a six-digit count
    // that starts at 000001. With the prefix INVN, the first number of kind 1 is INVN1000001. Each
    // call uses a number up, so call it once per document and in date order.
    std::string number(int kind)
    {
        return prefixes_[static_cast<size_t>(kind - 1)] + std::to_string(kind) + code("", ++issued_[static_cast<size_t>(kind - 1)], 6);
    }

    void readPrefixes()
    {
        sqlite3_stmt* q = nullptr;
        // The step runs only if the prepare succeeded, and a settings table without a row counts
        // as a failure too.
        if (sqlite3_prepare_v2(db_, "select prefix1, prefix2, prefix3, prefix4 from zelvosys", -1, &q, nullptr) != SQLITE_OK
            || sqlite3_step(q) != SQLITE_ROW)
            fail(db_, "the settings row");
        // Copied into strings before the finalize, which invalidates the pointers SQLite returned.
        for (int i = 0; i < 4; ++i)
            prefixes_[static_cast<size_t>(i)] = reinterpret_cast<const char*>(sqlite3_column_text(q, i));
        sqlite3_finalize(q);
    }

    void readRooms()
    {
        sqlite3_stmt* q = nullptr;
        if (sqlite3_prepare_v2(db_, "select accessory_no, accessory_name, acc_index, acc_price1 from accessory "
                                    "order by acc_index", -1, &q, nullptr) != SQLITE_OK)
            fail(db_, "the rooms");
        while (sqlite3_step(q) == SQLITE_ROW)
            rooms_.push_back({reinterpret_cast<const char*>(sqlite3_column_text(q, 0)),
                              reinterpret_cast<const char*>(sqlite3_column_text(q, 1)), sqlite3_column_int(q, 2),
                              sqlite3_column_double(q, 3)});
        sqlite3_finalize(q);
        // bookings() and stays() index rooms_ up to kRooms - 1, and stays() gives each room one
        // open stay, so any other count has to stop the run.
        if (rooms_.size() != LargeDatabase::kRooms)
            throw std::runtime_error("the delivered database has " + std::to_string(rooms_.size()) + " rooms");
    }

    // Only the products are kept in memory. Customers, vendors, staff and agents are written again
    // later from their number alone, so the code widths and name patterns used here must match
    // those in bookings(), stays() and purchases().
    void registers()
    {
        Statement product(db_, "insert into product (pro_no, pro_name, pro_group, pro_unit, pro_bprice, pro_sprice, "
                               "pro_sp2, pro_sp3, pro_sp4, pro_sp5, type_price, pro_total, cut_stock, tax_rate, "
                               "warn_term, lot_default, pro_rorder) values (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)");
        for (int i = 1; i <= LargeDatabase::kProducts; ++i) {
            Product p;
            // The fields cycle with i, independent of the random stream. Product 20 gets the code
            // P00020, default lot LOT020, price type "1" and cutStock "1".
            p.no = code("P", i, 5);
            p.name = (i % 3 ? "สินค้า " : "Product ") + std::to_string(i);
            p.unit = i % 5 ? "ชิ้น" : "กล่อง";
            p.cutStock = i % 5 == 4 ? "0" : "1";  // one in five is a service
            p.lot = i % 4 == 0 ? code("LOT", i % 97, 3) : "";
            p.typePrice = i % 10 == 0 ? "1" : "0";
            // Buying prices run from 10.00 to 999.99, and selling prices lie 30% above, from 13.00
            // to 1299.99.
            p.bprice = money(10 + below(99000) / 100.0);
            p.sprice = money(p.bprice * 1.3);
            p.taxRate = 7;
            product.run(p.no, p.name, code("G", 1 + i % 50, 2), p.unit, p.bprice, p.sprice, money(p.sprice * 0.98),
                        money(p.sprice * 0.96), money(p.sprice * 0.94), money(p.sprice * 0.92), p.typePrice,
                        double(below(100)), p.cutStock, p.taxRate, i % 7 ? "" : "1 ด.", p.lot, 10.0);
            // Moved only after the insert, since the move leaves p without its strings.
            products_.push_back(std::move(p));
        }
        Statement customer(db_, "insert into customer (cust_no, cust_name, cust_card, cust_birth, cust_add1, cust_add2, "
                                "cust_add3, cust_add4, cust_zip, cust_tel, cust_cre, cust_disc, cust_com, cust_group) "
                                "values (?,?,?,?,?,?,?,?,?,?,?,?,?,?)");
        // stays() repeats the card number (customer 1 has 0000001000007) and the commission i % 10
        // with the same formulas; change them in both places.
        for (int i = 1; i <= kCustomers; ++i)
            customer.run(code("C", i, 6), "ลูกค้า " + std::to_string(i), code("", 1000000 + i * 7, 13),
                         dates_[static_cast<size_t>(below(kDays))], std::to_string(i) + " ถนนสุขุมวิท", "แขวงคลองเตย",
                         i % 4 ? "ไทย" : "Lao", i % 2 ? "กรุงเทพมหานคร" : "สุราษฎร์ธานี", "10110",
                         code("08", i, 8), std::to_string(i % 25), double(i % 3 ? 0 : 5), double(i % 10),
                         std::to_string(1 + i % 5));
        Statement vendor(db_, "insert into supply (cust_no, cust_name, cust_add1, cust_add4, cust_tel, cust_cre, "
                              "cust_disc) values (?,?,?,?,?,?,?)");
        for (int i = 1; i <= kVendors; ++i)
            vendor.run(code("V", i, 4), "ผู้ขาย " + std::to_string(i), std::to_string(i) + " ถนนพระราม 4",
                       "กรุงเทพมหานคร", code("02", i, 7), std::to_string(i % 25), double(i % 4));
        Statement staff(db_, "insert into sale (sale_no, sale_name, sale_com, div_no, salary) values (?,?,?,?,?)");
        for (int i = 1; i <= kStaff; ++i)
            staff.run(code("S", i, 3), "พนักงาน " + std::to_string(i), double(i % 5), code("", 1 + i % 5, 2),
                      15000.0 + i * 100);
        Statement agent(db_, "insert into broker (broker_no, broker_name, broker_tel, broker_com) values (?,?,?,?)");
        for (int i = 1; i <= kAgents; ++i)
            agent.run(code("B", i, 3), "Agent " + std::to_string(i), code("02", i, 7), 5.0);
    }

    void bookings()
    {
        Statement booking(db_, "insert into h_booking_detail (room_no, mem_no, mem_name, mem_tel, book_date, book_beg, "
                               "book_end, broker_no, broker_name, fg_book, mem_cre, mem_com, book_earn) "
                               "values (?,?,?,?,?,?,?,?,?,?,?,?,?)");
        for (int i = 0; i < LargeDatabase::kBookings; ++i) {
            // Days 5 to 1095, so that the booking date, up to 4 days earlier, never falls before
            // the first entry of dates_. The end, up to 4 days later, falls within the spare days.
            const int day = below(kDays - 5) + 5;
            const int customer = 1 + below(kCustomers);
            // 0 stands for no agent and leaves both broker columns empty.
            const int agent = chance(30) ? 1 + below(kAgents) : 0;
            booking.run(rooms_[static_cast<size_t>(below(LargeDatabase::kRooms))].no, code("C", customer, 6),
                        "ลูกค้า " + std::to_string(customer), code("08", customer, 8),
                        dates_[static_cast<size_t>(day - below(5))], dates_[static_cast<size_t>(day)],
                        dates_[static_cast<size_t>(day + below(5))], agent ? code("B", agent, 3) : "",
                        agent ? "Agent " + std::to_string(agent) : "", chance(2) ? "1" : "0", "สด", 0.0,
                        double(chance(50) ? 500 : 0));
        }
    }

    void stays()
    {
        Statement header(db_, "insert into invoice (inv_no, of_no, p_bill, inv_type, inv_date, inv_time, accessory_no, "
                              "acc_index, book_id, time_begin, time_all, time_end, cust_no, cust_name, cust_card, "
                              "cust_com, sale_no, sale_name, broker_no, ref_order, tax_rate, total, discount, tax, "
                              "sum_total, cash, due_date, fg_bill, fg_money, fg_ok, cust_cre, cust_disc, earn, "
                              "fg_clear, fg_time, timer, pay_type, card_no, fg_use, rem) "
                              "values (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)");
        Statement line(db_, "insert into invoice1 (inv_no, of_no, inv_date, inv_time, pro_no, pro_name, pro_type, "
                            "cust_no, accessory_no, attrib, attrib2, pro_qty, pro_unit, unit_price, earn, warn_date, "
                            "discount, v_status, price, s_price, fg_bill, p_bill, tax_rate, tax, total, cut_stock, "
                            "stk_post, per_no, fg_send) "
                            "values (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)");
        // What remains after the one room line per stay: 700,000 - 300,000 = 400,000 product
        // lines.
        constexpr int kExtraLines = LargeDatabase::kSaleLines - LargeDatabase::kStays;
        for (int i = 0; i < LargeDatabase::kStays; ++i) {
            // The last stay of every room is still open.
            const bool open = i >= LargeDatabase::kStays - LargeDatabase::kRooms;
            // The last 500 stays take the rooms from index 499 down to 0, one each, so no room
            // ends up with two open stays. The earlier ones draw a room at random.
            const Room& room = open ? rooms_[static_cast<size_t>(LargeDatabase::kStays - 1 - i)]
                                    : rooms_[static_cast<size_t>(below(LargeDatabase::kRooms))];
            const int kind = chance(40) ? 2 : 1;
            const double rate = kind == 2 ? 7 : 0;
            // Spreads the stays evenly, about 274 a day, and never goes back a day as i grows,
            // which keeps the numbers from number() in date order. The open stays fall on the last
            // two days, 1094 and 1095.
            const int day = static_cast<int>(int64_t(i) * kDays / LargeDatabase::kStays);
            const int nights = 1 + below(7);
            const int customer = 1 + below(kCustomers);
            const int staff = 1 + below(kStaff);
            const std::string inv = number(kind);
            const std::string of = office();
            const std::string date = dates_[static_cast<size_t>(day)];
            const std::string at = time();
            const std::string cust = code("C", customer, 6);
            double net = 0;
            double tax = 0;
            // Writes one line and adds it to net and tax, which the header needs afterwards, so
            // all lines must be posted before header.run. `discount` is a percentage here: 2 at
            // 100.00 less 10% is 180.00, plus 12.60 tax at 7% makes 192.60. Price and tax are
            // rounded per line, so the header sums the amounts the lines hold.
            const auto post = [&](const std::string& proNo, const std::string& name, int type, const std::string& lot,
                                  double qty, const std::string& unit, double unitPrice, double discount,
                                  const std::string& cutStock) {
                const double price = money(qty * unitPrice * (100 - discount) / 100);
                const double lineTax = money(price * rate / 100);
                net += price;
                tax += lineTax;
                line.run(inv, of, date, at, proNo, name, type, cust, room.no, lot, "", qty, unit, unitPrice, 1.0, "",
                         discount, "0", price, 0.0, 0, "", rate, lineTax, price + lineTax, cutStock, 1.0, "00001", "0");
            };
            // The room charge is a line of type 0 with the nights as quantity; product lines have
            // type 1.
            post(room.no, room.name, 0, "", double(nights), "คืน", room.price, 0, "0");
            // Taking the difference of two running totals spreads 400,000 lines over 300,000 stays
            // without a remainder: the stays get 1, 1, 2, 1, 1, 2 and so on. The products reach
            // 1.2e11, beyond a 32-bit int, hence int64_t.
            const int extra = static_cast<int>(int64_t(i + 1) * kExtraLines / LargeDatabase::kStays
                                               - int64_t(i) * kExtraLines / LargeDatabase::kStays);
            for (int k = 0; k < extra; ++k) {
                const Product& p = product();
                post(p.no, p.name, 1, p.lot, double(1 + below(5)), p.unit, p.sprice, chance(10) ? 10 : 0, p.cutStock);
            }
            // An amount taken off the whole document, unlike the percentage on a line.
            const double discount = chance(5) ? 100 : 0;
            // Dates are dd/MM/yyyy, so substr(8, 2) is the two-digit year and substr(3, 2) the
            // month: 05/03/2025, kind 2 and customer 42 give "025032C000042". The end date is that
            // of the last night, equal to the start for a single night. An open stay has both
            // fg_clear and fg_use at "1".
            header.run(inv, of, "0" + date.substr(8, 2) + date.substr(3, 2) + std::to_string(kind) + cust,
                       std::to_string(kind), date, at, room.no, room.index, 0, date, double(nights),
                       dates_[static_cast<size_t>(day + nights - 1)], cust, "ลูกค้า " + std::to_string(customer),
                       code("", 1000000 + customer * 7, 13), double(customer % 10), code("S", staff, 3),
                       "พนักงาน " + std::to_string(staff), chance(30) ? code("B", 1 + below(kAgents), 3) : "", "",
                       rate, net, discount, tax, net + tax - discount, net + tax - discount, date, 0, 0, 1, "0", 0.0,
                       0.0, open ? "1" : "0", "1", "0", std::to_string(below(3)), "", open ? "1" : "0", "");
        }
        // Each room has an open stay by now, so all are marked, to agree with the invoices.
        run(db_, "update accessory set fg_use = '1'");
    }

    void purchases()
    {
        Statement header(db_, "insert into order0 (inv_no, of_no, p_bill, inv_type, inv_date, inv_time, cust_no, "
                              "cust_name, sale_no, sale_name, ref_order, tax_rate, total, tax, sum_total, due_date, "
                              "fg_bill, fg_money, fg_ok, cust_cre, cust_disc, earn, discount) "
                              "values (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)");
        Statement line(db_, "insert into order1 (inv_no, of_no, inv_date, inv_time, cust_no, pro_no, pro_name, attrib, "
                            "attrib2, pro_qty, pro_unit, unit_price, type_price, pro_sprice, pro_sp2, pro_sp3, "
                            "pro_sp4, pro_sp5, earn, warn_date, exp_date, discount, v_status, price, s_price, "
                            "fg_bill, p_bill, tax_rate, tax, total, cut_stock, stk_post) "
                            "values (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)");
        for (int i = 0; i < LargeDatabase::kPurchases; ++i) {
            const int kind = chance(50) ? 4 : 3;
            // Rises with i as in stays(), so purchase numbers follow the dates too.
            const int day = static_cast<int>(int64_t(i) * kDays / LargeDatabase::kPurchases);
            const int vendor = 1 + below(kVendors);
            const int staff = 1 + below(kStaff);
            const std::string inv = number(kind);
            const std::string of = office();
            const std::string date = dates_[static_cast<size_t>(day)];
            const std::string at = time();
            const std::string cust = code("V", vendor, 4);
            double net = 0;
            double tax = 0;
            for (int k = 0; k < kLinesPerPurchase; ++k) {
                const Product& p = product();
                const double qty = double(1 + below(100));
                const double price = money(qty * p.bprice);
                // Only kind 4 bears tax. Its header below states a fixed 7.0, which agrees with
                // the lines only while registers() gives all products a rate of 7.
                const double rate = kind == 4 ? p.taxRate : 0;
                const double lineTax = money(price * rate / 100);
                net += price;
                tax += lineTax;
                // Most purchases count into stock; a few are entered without.
                const double stkPost = chance(95) ? 2.0 : 0.0;
                // One line in five gets a random lot from LOT000 to LOT096 in place of the
                // product's default.
                line.run(inv, of, date, at, cust, p.no, p.name, chance(20) ? code("LOT", below(97), 3) : p.lot, "",
                         qty, p.unit, p.bprice, p.typePrice, p.sprice, money(p.sprice * 0.98), money(p.sprice * 0.96),
                         money(p.sprice * 0.94), money(p.sprice * 0.92), 1.0, "", dates_[static_cast<size_t>(day + 30)],
                         0.0, "0", price, 0.0, 0, "", p.taxRate, lineTax, price + lineTax, p.cutStock, stkPost);
            }
            // An amount, for kind 3 only. Ten lines of at least 10.00 each make a net of 100.00 or
            // more, so taking off 50 cannot turn the total negative.
            const double discount = kind == 3 && chance(10) ? 50 : 0;
            header.run(inv, of, "0" + date.substr(8, 2) + date.substr(3, 2) + std::to_string(kind) + cust,
                       std::to_string(kind), date, at, cust, "ผู้ขาย " + std::to_string(vendor), code("S", staff, 3),
                       "พนักงาน " + std::to_string(staff), "", kind == 4 ? 7.0 : 0.0, net, tax,
                       net + tax - discount, date, 0, 0, 1, "0", discount, 0.0, discount);
        }
    }

    void counters()
    {
        // In the order of the kinds, 1 to 4, like prefixes_ and issued_.
        const char* columns[] = {"que_inv_n", "que_inv_v", "que_ord_n", "que_ord_v"};
        for (int kind = 1; kind <= 4; ++kind) {
            const size_t k = static_cast<size_t>(kind - 1);
            // Must build the number exactly as number() does. A kind that issued none gets an
            // empty string.
            const std::string last = issued_[k] ? prefixes_[k] + std::to_string(kind) + code("", issued_[k], 6) : "";
            // A column name cannot be a bound parameter, so each column needs a statement of its
            // own.
            Statement counter(db_, std::string("update que set ") + columns[k] + " = ?");
            counter.run(last);
        }
    }

    // Borrowed from generate(), which closes it.
    sqlite3* db_;
    std::mt19937_64 random_;
    std::vector<std::string> dates_;
    std::array<std::string, 4> prefixes_;
    // Last number issued per kind, at index kind - 1; it starts at zero so that the first is 1.
    std::array<int, 4> issued_{};
    std::vector<Product> products_;
    std::vector<Room> rooms_;
};

// Holds a connection for one scope. Statements on it must be finalized earlier, because
// sqlite3_close refuses to close while one remains.
struct Database {
    sqlite3* db = nullptr;
    explicit Database(const QString& file)
    {
        if (sqlite3_open(QFile::encodeName(file).constData(), &db) != SQLITE_OK)
            fail(db, "open " + file.toStdString());
    }
    ~Database() { sqlite3_close(db); }
};

// Generates into `folder` (a new program folder): drops the indexes, fills
// the tables in one transaction, keeps that file as the copy without
// indexes, then builds the indexes again on the delivered file.
void generate(const QString& folder)
{
    makeProgramFolder(folder);
    const QString database = folder + QStringLiteral("/dat_hotel.s3db");
    std::vector<std::string> indexes;
    {
        // The inner scope closes the connection before the file is copied below.
        Database file(database);
        sqlite3_stmt* q = nullptr;
        // Indexes that SQLite creates itself for primary keys and unique constraints have no SQL
        // text and cannot be dropped, so they stay in both files.
        if (sqlite3_prepare_v2(file.db, "select name, sql from sqlite_master where type = 'index' and sql is not null",
                               -1, &q, nullptr) != SQLITE_OK)
            fail(file.db, "the index list");
        std::vector<std::string> names;
        while (sqlite3_step(q) == SQLITE_ROW) {
            names.push_back(reinterpret_cast<const char*>(sqlite3_column_text(q, 0)));
            indexes.push_back(reinterpret_cast<const char*>(sqlite3_column_text(q, 1)));
        }
        sqlite3_finalize(q);
        // Dropped only after the query is finalized, since SQLite does not drop an index while a
        // select is still being read.
        for (const std::string& name : names)
            run(file.db, "drop index " + name);
        run(file.db, "pragma journal_mode = off");
        run(file.db, "pragma synchronous = off");
        run(file.db, "begin");
        Generator(file.db).fill();
        run(file.db, "commit");
    }
    if (!QFile::copy(database, folder + QStringLiteral("/without_indexes.s3db")))
        throw std::runtime_error("cannot copy the large database");
    Database file(database);
    // Journal mode "off" holds per connection, so the new one has to set it again.
    run(file.db, "pragma journal_mode = off");
    // Building an index once over the full table costs less than updating it at every insert.
    for (const std::string& index : indexes)
        run(file.db, index);
}

// A change to either script gives another folder name and so a fresh build. The row counts and the
// generator's code are not hashed; only kGeneratorVersion stands for them.
QString cacheFolder()
{
    QCryptographicHash hash(QCryptographicHash::Sha1);
    for (const char* source : {"db/schema.sql", "db/seed.sql"}) {
        QFile file(sourceFile(QString::fromLatin1(source)));
        if (!file.open(QIODevice::ReadOnly))
            throw std::runtime_error(std::string("cannot read ") + source);
        hash.addData(file.readAll());
    }
    hash.addData(QByteArray(kGeneratorVersion));
    return QDir::tempPath() + QStringLiteral("/ruravevira-large-") + QString::fromLatin1(hash.result().toHex().left(16));
}

LargeDatabase build()
{
    const QString folder = cacheFolder();
    // The marker file decides, not the folder, because it is created only after generate() has
    // returned.
    if (!QFile::exists(folder + QStringLiteral("/complete"))) {
        // Built aside and moved in whole, so that a benchmark stopped midway,
        // or another one building at the same time, leaves no half-made cache.
        const QString partial = folder + QStringLiteral(".part-") + QString::number(QCoreApplication::applicationPid());
        // Clears what an earlier process with the same id may have left behind.
        QDir(partial).removeRecursively();
        QDir().mkpath(partial);
        std::printf("Generating the large database in %s ...\n", qPrintable(folder));
        // Shows the message before the long work starts, even where stdout is buffered.
        std::fflush(stdout);
        generate(partial);
        QFile complete(partial + QStringLiteral("/complete"));
        if (!complete.open(QIODevice::WriteOnly))
            throw std::runtime_error("cannot finish the large database");
        complete.close();
        // The rename fails when the other run's folder is already there; that one is then used and
        // this one deleted.
        if (!QDir().rename(partial, folder))
            QDir(partial).removeRecursively();  // another run finished first
    }
    LargeDatabase large;
    large.folder = folder + QLatin1Char('/');
    large.database = large.folder + QStringLiteral("dat_hotel.s3db");
    large.databaseWithoutIndexes = large.folder + QStringLiteral("without_indexes.s3db");
    return large;
}

}  // namespace

const LargeDatabase& largeDatabase()
{
    // Built once per process, on the first call. If build() throws, the next call tries again.
    static const LargeDatabase large = build();
    return large;
}

QString largeDatabaseFile(bool withIndexes)
{
    return withIndexes ? largeDatabase().database : largeDatabase().databaseWithoutIndexes;
}

void makeLargeProgramFolder(const QString& folder, bool withIndexes)
{
    const LargeDatabase& large = largeDatabase();
    makeProgramFolder(folder);
    const QString target = QDir(folder).absoluteFilePath(QStringLiteral("dat_hotel.s3db"));
    // QFile::copy does not overwrite, so a database already in the program folder has to go first.
    QFile::remove(target);
    if (!QFile::copy(withIndexes ? large.database : large.databaseWithoutIndexes, target))
        throw std::runtime_error("cannot copy the large database to " + target.toStdString());
    // The copy takes over the cached file's permissions; this makes sure that its owner can write
    // to it.
    QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner);
}

}  // namespace bench

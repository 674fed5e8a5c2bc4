/*
 * Drives real Tmobile windows over a test database by calling their handlers directly, as the menu
 * and the user's actions would. Rows are written straight into the tables, a window is opened on
 * them, and the stored columns are read back to see what the screen saved. The day, the user, the
 * language and the menu choice are globals shared with the program, so they are set before a
 * window is built and the day and user are reset after each test. Each window opened here is
 * remembered and deleted at the end of the test.
 */
#pragma once
// The stay screen offscreen: windows opened as the menu opens them, documents,
// customers and bookings arranged in the database file, and short ways to
// reach the screen's controls.

#include "core/cmain.h"
#include "core/myVar.h"
#include "document_builder.h"
#include "documents/cmobile.h"
#include "platform/controls.h"
#include "platform/date_field.h"
#include "platform/conversions.h"
#include "test_support.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <functional>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableView>
#include <QToolButton>
#include <vector>

// Base class of the stay screen tests. The database folder, the scripted dialogs and the captured
// reports used by the helpers are inherited from ProgramTest.
class StayScreenTest : public ProgramTest {
protected:
    void SetUp() override
    {
        // The base comes first, as the helpers and tests rely on what it prepares.
        ProgramTest::SetUp();
        // A fixed day keeps the results independent of the day the tests run. It is also the first
        // night of a default Doc, so such a stay begins today.
        convert::setToday(QDate(2026, 3, 10));
        cmain::MPASS = 1;
        myVar::M_USER_NAME = QStringLiteral("ผู้ดูแลระบบ");
    }
    void TearDown() override
    {
        // The windows go first, while the globals and the base's test data are still in place. A
        // window already destroyed has left a null pointer here, and deleting null does nothing.
        for (QPointer<Tmobile>& w : windows)
            delete w;
        cmain::MPASS = 0;
        myVar::M_USER_NAME.clear();
        convert::setToday(QDate());
        ProgramTest::TearDown();
    }

    // A stay screen opened from the add menu ("1") or the edit menu ("0"),
    // in a screen language, after its first activation.
    Tmobile* open(const char* para = "1", const char* langque = "0")
    {
        // Both globals are set before the constructor runs, so the constructor and FormActivate
        // see the same values.
        myVar::M_PARA = QString::fromLatin1(para);
        myVar::M_LANGQUE = QString::fromLatin1(langque);
        auto* w = new Tmobile;
        // Registered before activation, so that TearDown deletes the window however the activation
        // ends.
        windows.push_back(w);
        w->FormActivate();
        return w;
    }

    // The same, shown and active, so that focus and layout take effect.
    Tmobile* openShown(const char* para = "1")
    {
        Tmobile* w = open(para);
        w->show();
        w->activateWindow();
        // Showing and activating only take full effect once their events are handled; without
        // this, focus and geometry could still be the old ones.
        QCoreApplication::processEvents();
        return w;
    }

    // A stored stay document of the series "INVN1" (kind 1) or "INVV2".
    struct Doc {
        // Tests fill this struct by position, as in {"INVN1000002", "0002", "1"} for number, room
        // and fg_clear, so the order of the fields must not change.
        QString inv_no;
        QString room = QStringLiteral("0001");
        // "1" is an open stay; paying it turns the stored value to "0".
        QString fg_clear = QStringLiteral("1");
        QString cust_no = QStringLiteral("0000001");
        QString cust_name = QStringLiteral("Alpha");
        QString begin = QStringLiteral("10/03/2026");
        QString end = QStringLiteral("12/03/2026");
        double sum_total = 0;
        int book_id = 0;
        QString broker_no = {};
        QString cust_cre = QStringLiteral("0");
        double cust_disc = 0;
    };
    void addDocument(const Doc& d)
    {
        // Starts from the builder's stay header and overrides what a test may want to vary.
        testdocs::Header h = testdocs::stay(d.inv_no);
        h.accessory_no = d.room;
        h.book_id = d.book_id;
        h.time_begin = d.begin;
        h.time_end = d.end;
        h.cust_no = d.cust_no;
        h.cust_name = d.cust_name;
        h.broker_no = d.broker_no;
        h.ref_order = QStringLiteral("REF-") + d.inv_no;
        h.total = h.sum_total = d.sum_total;
        h.cust_cre = d.cust_cre;
        h.cust_disc = d.cust_disc;
        // One flag sets the header's two columns and, in the update below, the room's fg_use, so
        // an open stay also occupies its room. With several documents for one room, the last one
        // added decides.
        h.fg_clear = h.fg_use = d.fg_clear;
        h.rem = QStringLiteral("remark ") + d.inv_no;
        testdocs::addHeader(*folder, testdocs::Book::Sales, h);
        folder->exec("update accessory set fg_use = :clear where accessory_no = :room",
                     {{":clear", d.fg_clear}, {":room", d.room}});
    }

    // The price argument is the price of one unit, while the stored price and total are the
    // amount: 2 at 350 gives 700. Tax and discount are 0, so both amounts are equal.
    void addLine(const QString& invNo, const QString& proNo, double qty, double price, int type = 1)
    {
        testdocs::addLine(*folder, testdocs::Book::Sales,
                        {.inv_no = invNo,
                         .pro_no = proNo,
                         .pro_name = QStringLiteral("Item ") + proNo,
                         .pro_type = type,
                         .pro_qty = qty,
                         .pro_unit = QStringLiteral("pc"),
                         .unit_price = price,
                         .discount = 0,
                         .price = qty * price,
                         .tax_rate = 0,
                         .tax = 0,
                         .total = qty * price,
                         .cut_stock = QStringLiteral("0")});
    }

    void addCustomer(const QString& no, const QString& name, const QString& cre = "0",
                     double disc = 0, double com = 0)
    {
        // Most texts are built from the customer number, such as CARD-0000001, so a test can tell
        // both which customer and which column a shown value came from.
        folder->exec("insert into customer (cust_no, cust_name, cust_card, cust_birth, cust_add1, "
                     "cust_add2, cust_add3, cust_add4, cust_zip, cust_tel, cust_fax, cust_cre, "
                     "cust_disc, cust_com) values (:no, :name, 'CARD-' || :no, '01/01/1980', "
                     "'1 Road ' || :no, 'Village', 'Thai', 'Province ' || :no, '50000', "
                     "'053-' || :no, 'FAX-' || :no, :cre, :disc, :com)",
                     {{":no", no}, {":name", name}, {":cre", cre}, {":disc", disc}, {":com", com}});
    }

    // A product of the register sold at one price on every level, counted
    // in no stock.
    void addProduct(const QString& no, const QString& name, const QString& unit, double price)
    {
        // The parameter :p is bound once and used for all five price columns.
        folder->exec("insert into product (pro_no, pro_name, pro_unit, pro_sprice, pro_sp2, pro_sp3, "
                     "pro_sp4, pro_sp5, cut_stock, tax_rate, warn_term, lot_default, pro_total) "
                     "values (:no, :name, :unit, :p, :p, :p, :p, :p, '0', 7, '', '', 0)",
                     {{":no", no}, {":name", name}, {":unit", unit}, {":p", price}});
    }

    int addBooking(const QString& room, const QString& first, const QString& last,
                   const QString& active = "1", const QString& cre = "สด",
                   const QString& broker = {})
    {
        // The booker's name contains the first night, which tells apart several bookings of one
        // room. A broker number is stored only when a broker name is given.
        folder->exec("insert into h_booking_detail (room_no, mem_no, mem_name, mem_add1, "
                     "mem_add2, mem_add4, mem_zip, mem_tel, mem_fax, book_date, book_beg, "
                     "book_end, fg_book, mem_cre, book_rem, broker_no, broker_name) values "
                     "(:room, '0000009', 'Booker ' || :first, 'Addr 1', 'Addr 2', 'Prov', "
                     "'10110', '02-111', '02-222', '01/03/2026', :first, :last, :active, :cre, "
                     "'booked by phone', :bno, :broker)",
                     {{":room", room}, {":first", first}, {":last", last}, {":active", active},
                      {":cre", cre}, {":bno", broker.isEmpty() ? QString() : QStringLiteral("A01")},
                      {":broker", broker}});
        // Takes the highest id as that of the row just inserted, which holds as long as ids rise.
        // The result can be used as a Doc's book_id.
        return folder->scalar("select max(book_id) from h_booking_detail").toInt();
    }

    // A column of a stored header, and a room's fg_use.
    QString header(const QString& column, const QString& invNo = "INVN1000001") const
    {
        return folder->stored("invoice", column, "inv_no", invNo).toString();
    }
    QString roomUse(const QString& room) const
    {
        return folder->stored("accessory", "fg_use", "accessory_no", room).toString();
    }

    // A new stay entered up to its save: the room, two nights from
    // 10/03/2026, customer 0000001.
    Tmobile* newStay(const char* room = "0005", const char* para = "1", const char* langque = "0")
    {
        // The steps follow the clerk's order: add, room, nights, confirm, then customer. The
        // document is not saved; the test does that itself.
        Tmobile* w = open(para, langque);
        w->SpeedButton1Click();
        chooseRoom(w, room);
        setNights(w, "10/03/2026", "12/03/2026");
        w->Button23Click();
        // Button23Click may leave the status tab in front; in that case Button18Click is needed to
        // go on with the entry.
        if (w->PageControl1->currentWidget() == w->status)
            w->Button18Click();
        w->Edit2->setText("0000001");
        w->Edit2KeyPress();
        // Messages raised during the entry are dropped, so the test sees only those its own steps
        // cause.
        dialogs->clear();
        return w;
    }

    static void setNights(Tmobile* w, const QString& first, const QString& last)
    {
        w->DateTimePicker1->setDate(convert::StrToDate(first));
        w->DateTimePicker2->setDate(convert::StrToDate(last));
    }

    static QStringList items(QComboBox* box)
    {
        QStringList list;
        for (int i = 0; i < box->count(); ++i)
            list << box->itemText(i);
        return list;
    }

    static QStringList column(QTableView* grid, int column)
    {
        QStringList values;
        for (int row = 0; row < grid->model()->rowCount(); ++row)
            values << grid->model()->index(row, column).data().toString();
        return values;
    }

    // The colour is read from a property of the label, not from its pixels; a label without that
    // property gives an empty text.
    static QString lampColour(QLabel* lamp) { return lamp->property("colour").toString(); }

    // Takes the room of the room-name list that has this code, as the
    // user does after Add.
    static void chooseRoom(Tmobile* w, const QString& room)
    {
        // Every column is searched, so the test need not know where the code stands. The first
        // cell with exactly this text wins, and its row is made current before Button29Click takes
        // it. If there is none, the test is marked failed and goes on without a room.
        QAbstractItemModel* m = w->DBGrid5->model();
        for (int row = 0; row < m->rowCount(); ++row) {
            for (int col = 0; col < m->columnCount(); ++col) {
                if (m->index(row, col).data().toString() == room) {
                    w->DBGrid5->setCurrentIndex(m->index(row, col));
                    w->Button29Click();
                    return;
                }
            }
        }
        ADD_FAILURE() << "room not in the room-name list: " << room.toStdString();
    }

    // Guarded pointers, because a window may be destroyed before TearDown; a plain pointer would
    // then be deleted twice.
    std::vector<QPointer<Tmobile>> windows;
};

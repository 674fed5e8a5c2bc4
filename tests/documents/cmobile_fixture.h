#pragma once
// The stay screen offscreen: windows opened as the menu opens them, documents,
// customers and bookings arranged in the database file, and short ways to
// reach the screen's controls.

#include "core/cmain.h"
#include "core/myVar.h"
#include "documents/cmobile.h"
#include "platform/controls.h"
#include "platform/pascal.h"
#include "test_support.h"

#include <QComboBox>
#include <QFile>
#include <functional>
#include <QDateEdit>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableView>
#include <QToolButton>
#include <vector>

class StayScreenTest : public ProgramTest {
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        pascal::setToday(QDate(2026, 3, 10));
        cmain::MPASS = 1;
        myVar::M_USER_NAME = QStringLiteral("ผู้ดูแลระบบ");
    }
    void TearDown() override
    {
        for (QPointer<Tmobile>& w : windows)
            delete w;
        cmain::MPASS = 0;
        myVar::M_USER_NAME.clear();
        pascal::setToday(QDate());
        ProgramTest::TearDown();
    }

    // A stay screen opened from the add menu ("1") or the edit menu ("0"),
    // in a screen language, after its first activation.
    Tmobile* open(const char* para = "1", const char* langque = "0")
    {
        myVar::M_PARA = QString::fromLatin1(para);
        myVar::M_LANGQUE = QString::fromLatin1(langque);
        auto* w = new Tmobile;
        windows.push_back(w);
        w->FormActivate();
        return w;
    }

    // A stored stay document of the series "INVN1" (kind 1) or "INVV2".
    struct Doc {
        QString inv_no;
        QString room = QStringLiteral("0001");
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
        folder->exec(
            "insert into invoice (inv_no, of_no, inv_type, inv_date, inv_time, accessory_no, "
            "acc_index, book_id, time_begin, time_all, time_end, cust_no, cust_name, sale_no, "
            "sale_name, broker_no, ref_order, tax_rate, total, discount, tax, sum_total, cash, "
            "due_date, fg_bill, fg_ok, cust_cre, cust_disc, cust_com, earn, fg_clear, fg_time, "
            "timer, fg_use, rem) values (:no, '000', substr(:no, 5, 1), '10/03/2026', "
            "'10:00:00', :room, 1, :book, :begin, 3, :end, :cust, :name, '00001', 'ผู้ดูแลระบบ', "
            ":broker, 'REF-' || :no, 0, :sum, 0, 0, :sum, 0, '10/03/2026', 0, 1, :cre, :disc, 0, "
            "0, :clear, '1', '0', :clear, 'remark ' || :no)",
            {{":no", d.inv_no}, {":room", d.room}, {":book", d.book_id}, {":begin", d.begin},
             {":end", d.end}, {":cust", d.cust_no}, {":name", d.cust_name},
             {":broker", d.broker_no}, {":sum", d.sum_total}, {":cre", d.cust_cre},
             {":disc", d.cust_disc}, {":clear", d.fg_clear}});
        folder->exec("update accessory set fg_use = :clear where accessory_no = :room",
                     {{":clear", d.fg_clear}, {":room", d.room}});
    }

    void addLine(const QString& invNo, const QString& proNo, double qty, double price, int type = 1)
    {
        folder->exec(
            "insert into invoice1 (inv_no, pro_no, pro_name, pro_type, pro_qty, pro_unit, "
            "unit_price, discount, price, tax_rate, tax, total, cut_stock, stk_post) values "
            "(:no, :pro, 'Item ' || :pro, :type, :qty, 'pc', :price, 0, :qty * :price, 0, 0, "
            ":qty * :price, '0', 1)",
            {{":no", invNo}, {":pro", proNo}, {":type", type}, {":qty", qty}, {":price", price}});
    }

    void addCustomer(const QString& no, const QString& name, const QString& cre = "0",
                     double disc = 0, double com = 0)
    {
        folder->exec("insert into customer (cust_no, cust_name, cust_card, cust_birth, cust_add1, "
                     "cust_add2, cust_add3, cust_add4, cust_zip, cust_tel, cust_fax, cust_cre, "
                     "cust_disc, cust_com) values (:no, :name, 'CARD-' || :no, '01/01/1980', "
                     "'1 Road ' || :no, 'Village', 'Thai', 'Province ' || :no, '50000', "
                     "'053-' || :no, 'FAX-' || :no, :cre, :disc, :com)",
                     {{":no", no}, {":name", name}, {":cre", cre}, {":disc", disc}, {":com", com}});
    }

    int addBooking(const QString& room, const QString& first, const QString& last,
                   const QString& active = "1", const QString& cre = "สด",
                   const QString& broker = {})
    {
        folder->exec("insert into h_booking_detail (room_no, mem_no, mem_name, mem_add1, "
                     "mem_add2, mem_add4, mem_zip, mem_tel, mem_fax, book_date, book_beg, "
                     "book_end, fg_book, mem_cre, book_rem, broker_no, broker_name) values "
                     "(:room, '0000009', 'Booker ' || :first, 'Addr 1', 'Addr 2', 'Prov', "
                     "'10110', '02-111', '02-222', '01/03/2026', :first, :last, :active, :cre, "
                     "'booked by phone', :bno, :broker)",
                     {{":room", room}, {":first", first}, {":last", last}, {":active", active},
                      {":cre", cre}, {":bno", broker.isEmpty() ? QString() : QStringLiteral("A01")},
                      {":broker", broker}});
        return folder->scalar("select max(book_id) from h_booking_detail").toInt();
    }

    // A column of a stored header, and a room's fg_use.
    QString header(const QString& column, const QString& invNo = "INVN1000001") const
    {
        return folder->scalar("select " + column + " from invoice where inv_no = :no", {{":no", invNo}})
            .toString();
    }
    QString roomUse(const QString& room) const
    {
        return folder->scalar("select fg_use from accessory where accessory_no = :r", {{":r", room}})
            .toString();
    }

    static void setNights(Tmobile* w, const QString& first, const QString& last)
    {
        w->DateTimePicker1->setDate(pascal::StrToDate(first));
        w->DateTimePicker2->setDate(pascal::StrToDate(last));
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

    static QString lampColour(QLabel* lamp) { return lamp->property("colour").toString(); }

    // Takes the room of the room-name list that has this code, as the
    // user does after Add.
    static void chooseRoom(Tmobile* w, const QString& room)
    {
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

    std::vector<QPointer<Tmobile>> windows;
};

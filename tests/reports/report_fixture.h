#pragma once
// The report tests' fixture: documents written straight into the program
// folder's database, and a report screen opened as its menu item opens it.

#include "core/myVar.h"
#include "document_builder.h"
#include "platform/conversions.h"
#include "platform/date_field.h"
#include "reports/ReportScreen.h"
#include "test_support.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTableView>

// A document header: invoice (kinds 1, 2) or order0 (kinds 3, 4).
struct Doc {
    QString inv_no = {};
    QString inv_date = {};
    QVariant inv_time = QStringLiteral("10:00:00");
    QString of_no = QStringLiteral("000");
    QVariant cust_no = QStringLiteral("C01");
    QString cust_name = QStringLiteral("Somchai");
    QVariant sale_no = QStringLiteral("S01");
    QString sale_name = QStringLiteral("Malee");
    double discount = 0;
    QString ref_order = {};
};

// A document line: invoice1 or order1.
struct Line {
    QString inv_no = {};
    QString pro_no = QStringLiteral("P01");
    QString pro_name = QStringLiteral("Soap");
    double pro_qty = 1;
    double unit_price = 100;
    double discount = 0;
    double price = 100;
    double tax = 0;
    double total = 100;
    QString attrib = {};
    QString attrib2 = {};
    QString of_no = QStringLiteral("000");
    int pro_type = 1;
    QString pro_unit = QStringLiteral("pcs");
};

class ReportTest : public ProgramTest {
protected:
    // The tax system of the settings row, in the file and in the globals.
    void setHaveVat(const char* haveVat) const
    {
        myVar::MHAVE_VAT = QString::fromLatin1(haveVat);
        folder->exec("update zelvosys set have_vat = :v", {{":v", myVar::MHAVE_VAT}});
    }

    void TearDown() override
    {
        for (const QPointer<QWidget>& screen : opened_)
            if (screen)
                screen->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        convert::setToday(QDate());
        ProgramTest::TearDown();
    }

    void addSale(const Doc& doc) const { addHeader(testdocs::Book::Sales, doc); }
    void addPurchase(const Doc& doc) const { addHeader(testdocs::Book::Purchases, doc); }
    void addSaleLine(const Line& line) const { addLine(testdocs::Book::Sales, line); }
    void addPurchaseLine(const Line& line) const { addLine(testdocs::Book::Purchases, line); }

    // A sale is a stay as the builder makes one; a purchase has only what
    // the report tests look at.
    void addHeader(testdocs::Book book, const Doc& d) const
    {
        testdocs::Header h = book == testdocs::Book::Sales ? testdocs::stay(d.inv_no) : testdocs::Header{};
        h.inv_no = d.inv_no;
        h.of_no = d.of_no;
        h.inv_date = d.inv_date;
        h.inv_time = d.inv_time;
        h.cust_no = d.cust_no;
        h.cust_name = d.cust_name;
        h.sale_no = d.sale_no;
        h.sale_name = d.sale_name;
        h.ref_order = d.ref_order;
        h.discount = d.discount;
        testdocs::addHeader(*folder, book, h);
    }

    void addLine(testdocs::Book book, const Line& l) const
    {
        testdocs::addLine(*folder, book,
                        {.inv_no = l.inv_no,
                         .of_no = l.of_no,
                         .pro_no = l.pro_no,
                         .pro_name = l.pro_name,
                         .pro_type = l.pro_type,
                         .attrib = l.attrib,
                         .attrib2 = l.attrib2,
                         .pro_qty = l.pro_qty,
                         .pro_unit = l.pro_unit,
                         .unit_price = l.unit_price,
                         .discount = l.discount,
                         .price = l.price,
                         .tax = l.tax,
                         .total = l.total,
                         .type_price = QStringLiteral("1")});
    }

    // Opens a screen as its menu item does (new, shown) and keeps it to close.
    template <class Screen>
    Screen* open()
    {
        auto* screen = new Screen();
        screen->show();
        opened_.push_back(screen);
        return screen;
    }

    static void setPeriod(reports::ReportScreen* screen, const QDate& from, const QDate& to)
    {
        screen->DT_Picker1->setDate(from);
        screen->DT_Picker2->setDate(to);
    }

    // Clicks Process the way the event loop runs a handler: an exception
    // ends in the application's error box.
    static bool process(reports::ReportScreen* screen)
    {
        return dialogs::runGuarded([screen] { screen->SpeedButton3->click(); });
    }

    // A column of the rows of the last Process.
    static QStringList column(const reports::ReportScreen* screen, const QString& field)
    {
        QStringList values;
        for (int row = 0; row < screen->rows().count(); ++row)
            values << screen->rows().text(row, field);
        return values;
    }

    // The five footer values as the screen shows them.
    static QStringList footer(const reports::ReportScreen* screen)
    {
        QStringList texts;
        for (const char* name : {"Label12", "Label10", "Label7", "Label6", "Label8"})
            texts << screen->findChild<QLabel*>(QString::fromLatin1(name))->text();
        return texts;
    }

    static bool rowButtonsEnabled(const reports::ReportScreen* screen)
    {
        bool all = true;
        bool any = false;
        for (QPushButton* button : screen->rowButtons()) {
            all = all && button->isEnabled();
            any = any || button->isEnabled();
        }
        EXPECT_EQ(all, any) << "the print and CSV buttons go together";
        return all;
    }

    static QStringList comboItems(const QComboBox* combo)
    {
        QStringList items;
        for (int i = 0; i < combo->count(); ++i)
            items << combo->itemText(i);
        return items;
    }

    QString csvText(const QString& name) const
    {
        QFile file(folder->path() + QStringLiteral("CSV/") + name);
        if (!file.open(QIODevice::ReadOnly))
            return QString();
        return QString::fromUtf8(file.readAll());
    }

    static QStringList csvLines(const QString& text)
    {
        QStringList lines = text.split(QStringLiteral("\r\n"));
        if (!lines.isEmpty() && lines.last().isEmpty())
            lines.removeLast();
        return lines;
    }

private:
    std::vector<QPointer<QWidget>> opened_;
};

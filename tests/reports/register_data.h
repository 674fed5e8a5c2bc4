#pragma once
// Rows for the register, product and best-seller report tests, written
// straight into the fixture's database: register rows, products and
// document lines with their own date, lot and stock effect.

#include "report_fixture.h"

#include <QVariant>

// A document line as the product and best-seller reports read it.
struct StockLine {
    QString inv_no;
    QString inv_date = QStringLiteral("05/03/2024");
    QString pro_no = QStringLiteral("P01");
    QString pro_name = QStringLiteral("Soap");
    QVariant pro_qty = 1.0;
    double total = 0;
    double stk_post = 1;
    QVariant attrib = QString();
    int pro_type = 1;
};

class RegisterDataTest : public ReportTest {
protected:
    void insert(const QString& table, const QVariantMap& row) const { folder->insert(table, row); }

    void addProduct(const QString& code, const QString& name, QVariant total = 0,
                    const QString& group = QStringLiteral("G1")) const
    {
        insert(QStringLiteral("product"), {{"pro_no", code},
                                           {"pro_name", name},
                                           {"pro_group", group},
                                           {"pro_unit", QStringLiteral("pcs")},
                                           {"pro_total", total},
                                           {"pro_rorder", 2.0},
                                           {"cut_stock", QStringLiteral("1")}});
    }

    // A line of invoice1 (sales) or order1 (purchases).
    void addStockLine(const QString& table, const StockLine& l) const
    {
        insert(table, {{"inv_no", l.inv_no},
                       {"inv_date", l.inv_date},
                       {"pro_no", l.pro_no},
                       {"pro_name", l.pro_name},
                       {"pro_qty", l.pro_qty},
                       {"total", l.total},
                       {"stk_post", l.stk_post},
                       {"attrib", l.attrib},
                       {"pro_type", l.pro_type}});
    }
    void bought(const StockLine& l) const { addStockLine(QStringLiteral("order1"), l); }
    void sold(const StockLine& l) const { addStockLine(QStringLiteral("invoice1"), l); }
};

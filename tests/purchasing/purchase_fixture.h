#pragma once
// The purchase screen offscreen on a fresh program folder: vendors, staff,
// products and stored documents arranged in the file, the screen opened as
// the menu opens it, its fields filled and its handlers called.

#include "core/cmain.h"
#include "core/myVar.h"
#include "document_builder.h"
#include "platform/conversions.h"
#include "platform/date_field.h"
#include "purchasing/cInstock.h"
#include "test_support.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTableView>
#include <QToolButton>

class PurchaseTest : public ProgramTest {
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        convert::setToday(QDate(2025, 1, 15));
        myVar::MPASS_EDIT = false;
        myVar::M_USER_NAME = QStringLiteral("ผู้ดูแลระบบ");
        myVar::M_OF_NO = QStringLiteral("000");
        folder->exec("update zelvosys set prefix3 = 'PURN', prefix4 = 'PURV'");
        addVendor("V001", "Siam Supply", "30 ว.", 50);
        addVendor("V002", "Lao Trading", "Cash", 0);
    }
    void TearDown() override
    {
        for (QPointer<Tinstock>& screen : screens)
            delete screen;
        convert::setToday(QDate());
        myVar::MPASS_EDIT = false;
        ProgramTest::TearDown();
    }

    // Opens a purchase screen as the menu does, in a screen language, on a
    // settings row with or without VAT.
    Tinstock* open(const char* langque = "0", const char* haveVat = "0")
    {
        myVar::M_LANGQUE = QString::fromLatin1(langque);
        folder->exec("update zelvosys set have_vat = :v", {{":v", QString::fromLatin1(haveVat)}});
        cmain::MPARAMETER = 3;
        auto* screen = new Tinstock;
        screen->FormActivate();
        screens.push_back(screen);
        return screen;
    }

    // The same, shown and active, so that focus and clicks take effect.
    Tinstock* openShown()
    {
        Tinstock* screen = open();
        screen->resize(1280, 700);
        screen->show();
        screen->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(screen));
        return screen;
    }

    void addVendor(const char* code, const char* name, const char* term, double discount)
    {
        folder->exec("insert into supply (cust_no, cust_name, cust_card, cust_attn, cust_add1, cust_add2, "
                     "cust_add4, cust_zip, cust_tel, cust_fax, cust_cre, cust_disc, cust_group) values "
                     "(:no, :name, 'card ' || :no, 'attn ' || :no, 'add1 ' || :no, 'add2 ' || :no, "
                     "'prov ' || :no, '10100', 'tel ' || :no, 'fax ' || :no, :cre, :disc, 'A')",
                     {{":no", QString::fromUtf8(code)}, {":name", QString::fromUtf8(name)},
                      {":cre", QString::fromUtf8(term)}, {":disc", discount}});
    }

    void addProduct(const char* code, const char* name, const char* cutStock, double total = 0,
                    double buyPrice = 10, const char* typePrice = "0", const char* group = "G1")
    {
        folder->exec("insert into product (pro_no, pro_name, pro_group, pro_unit, pro_bprice, pro_sprice, "
                     "pro_sp2, pro_sp3, pro_sp4, pro_sp5, type_price, pro_total, cut_stock, tax_rate, "
                     "warn_term, lot_default) values (:no, :name, :grp, 'box', :bp, 20, 19, 18, 17, 16, :tp, "
                     ":total, :cut, 7, '', 'LOT0')",
                     {{":no", QString::fromUtf8(code)}, {":name", QString::fromUtf8(name)},
                      {":grp", QString::fromUtf8(group)}, {":bp", buyPrice}, {":tp", QString::fromUtf8(typePrice)},
                      {":total", total}, {":cut", QString::fromUtf8(cutStock)}});
    }

    // A stored header of the series, written outside the screen.
    void addHeader(const char* number, const char* vendor = "V001", const char* date = "10/01/2025")
    {
        const QString no = QString::fromLatin1(number);
        const QString cust = QString::fromLatin1(vendor);
        testdocs::addHeader(*folder, testdocs::Book::Purchases,
                          {.inv_no = no,
                           .ref_bill = QStringLiteral("REF-") + no,
                           .inv_type = no.mid(4, 1),
                           .inv_date = QString::fromLatin1(date),
                           .cust_no = cust,
                           .cust_name = folder->stored("supply", "cust_name", "cust_no", cust),
                           .sale_name = QStringLiteral("ผู้ดูแลระบบ"),
                           .total = 0,
                           .tax = 0,
                           .sum_total = 0,
                           .cust_cre = QStringLiteral("0"),
                           .cust_disc = 0});
    }

    // A stored purchase (stk_post 2) or sale (stk_post 1) line.
    void addLine(const char* table, const char* number, const char* product, double qty, const char* lot,
                 double stkPost, double unitPrice = 10, const char* vendor = "V001")
    {
        testdocs::addLine(*folder,
                        qstrcmp(table, "order1") == 0 ? testdocs::Book::Purchases : testdocs::Book::Sales,
                        {.inv_no = QString::fromLatin1(number),
                         .cust_no = QString::fromLatin1(vendor),
                         .pro_no = QString::fromUtf8(product),
                         .pro_name = QStringLiteral("name"),
                         .attrib = QString::fromUtf8(lot),
                         .pro_qty = qty,
                         .unit_price = unitPrice,
                         .discount = 0,
                         .tax_rate = 7,
                         .cut_stock = QStringLiteral("1"),
                         .stk_post = stkPost});
    }

    // Add, a vendor code typed and looked up with Enter, a credit term chosen.
    void startDocument(Tinstock* screen, const char* vendor = "V001", int term = 5)
    {
        screen->SpeedButton1Click();
        screen->Edit2->setText(QString::fromLatin1(vendor));
        screen->Edit2KeyPress();
        screen->ComboBox1->setCurrentIndex(term);
        screen->ComboBox1CloseUp();
    }

    // The vendor register opened by the search button beside the vendor
    // code, its first row chosen and the register closed.
    void pickFirstVendor(Tinstock* screen)
    {
        screen->Button10Click();
        EXPECT_QSTRING_EQ("1", myVar::M_SUPPLY_ADD);
        QPointer<TRef_Supply_Sql> vendors = cRef_Supply_Sql::Ref_Supply_Sql;
        ASSERT_TRUE(vendors);
        vendors->show();
        QApplication::processEvents();
        vendors->DBNavigator1->first();
        vendors->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Save, answering the first-number box of a new series with `first`.
    void save(Tinstock* screen, const char* first = nullptr)
    {
        if (first)
            dialogs->type(QString::fromLatin1(first));
        screen->Button88Click();
    }

    QString stored(const QString& sql, const QVariantMap& params = {}) const
    {
        return folder->scalar(sql, params).toString();
    }

    std::vector<QPointer<Tinstock>> screens;
};

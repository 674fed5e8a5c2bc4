// A print preview on a real display: the clerk prints from the keyboard
// (Ctrl+P, or Enter on the print button, which has the focus when the
// preview opens and is a tab stop), and what goes through the print dialog
// keeps its own paper, whatever the dialog set.

#include "display_support.h"

#include "platform/report.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QRadioButton>
#include <QPrinter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// A bill-sized print-out: 210 x 137 mm.
report::Report slip()
{
    report::Report r;
    r.name = QStringLiteral("slip");
    r.paper = {210, 137};
    r.margins = {5, 5, 5, 5};
    r.title.height = 10;
    r.title.text({0, 0, 100, 8}, QStringLiteral("ใบเสร็จรับเงิน Receipt"));
    r.rows = {report::Row()};
    return r;
}

// The page size of each page of a PDF file, in points.
QList<QSizeF> pdfPages(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QString content = QString::fromLatin1(file.readAll());
    QList<QSizeF> pages;
    static const QRegularExpression box(
        QStringLiteral("/MediaBox\\s*\\[\\s*0\\s+0\\s+([0-9.]+)\\s+([0-9.]+)\\s*\\]"));
    for (auto it = box.globalMatch(content); it.hasNext();) {
        const auto m = it.next();
        pages << QSizeF(m.captured(1).toDouble(), m.captured(2).toDouble());
    }
    return pages;
}

class PrintPreviewTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        pdf = dir.filePath(QStringLiteral("slip.pdf"));
        // The dialog as the clerk uses it: a PDF file chosen, on the paper
        // the dialog offers first (Letter, landscape).
        report::setPrintDialogHandler([this](QPrinter& printer) {
            ++dialogs;
            docName = printer.docName();
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(pdf);
            printer.setPageSize(QPageSize(QPageSize::Letter));
            printer.setPageOrientation(QPageLayout::Landscape);
            return true;
        });
    }
    void TearDown() override { report::setPrintDialogHandler({}); }

    // The preview once it is shown; nullptr when none comes.
    static QPrintPreviewDialog* shownPreview()
    {
        QPrintPreviewDialog* shown = nullptr;
        display::waitFor([&shown] {
            for (QWidget* w : QApplication::topLevelWidgets()) {
                if (auto* p = qobject_cast<QPrintPreviewDialog*>(w); p && p->isVisible())
                    shown = p;
            }
            return shown != nullptr;
        });
        if (shown == nullptr)
            ADD_FAILURE() << "no preview shown";
        return shown;
    }

    // Opens the preview and runs `keys` in it once it is shown.
    void previewWith(const std::function<void(QPrintPreviewDialog*)>& keys, const report::Report& shown = slip())
    {
        QTimer::singleShot(0, [this, keys] {
            QPrintPreviewDialog* preview = shownPreview();
            if (preview == nullptr)
                return;
            EXPECT_TRUE(QTest::qWaitForWindowActive(preview)) << "the preview never became active";
            EXPECT_TRUE(display::waitFor([preview] { return preview->isAncestorOf(QApplication::focusWidget()); }))
                << "the preview has no focus";
            keys(preview);
            if (!display::waitFor([preview] { return !preview->isVisible(); })) {
                ADD_FAILURE() << "the preview is still open: nothing printed";
                preview->reject();
            }
        });
        report::preview(shown, nullptr, true);
    }

    void expectPrintedOnItsOwnPaper()
    {
        EXPECT_EQ(1, dialogs);
        const QList<QSizeF> pages = pdfPages(pdf);
        ASSERT_EQ(1, pages.size()) << "no PDF written";
        // 210 x 137 mm in points, wider than high.
        EXPECT_NEAR(595.3, pages[0].width(), 1.5);
        EXPECT_NEAR(388.3, pages[0].height(), 1.5);
    }

    QTemporaryDir dir;
    QString pdf;
    QString docName;  // what the dialog proposes a PDF file's name from
    int dialogs = 0;
};

TEST_F(PrintPreviewTest, CtrlPPrintsOnTheSlipsOwnPaper)
{
    previewWith([](QPrintPreviewDialog* preview) {
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : preview, Qt::Key_P,
                        Qt::ControlModifier);
    });
    expectPrintedOnItsOwnPaper();
}

TEST_F(PrintPreviewTest, ThePrintButtonHasTheFocusAndEnterPrints)
{
    previewWith([](QPrintPreviewDialog* preview) {
        QWidget* button = preview->findChild<QWidget*>(QStringLiteral("previewPrint"));
        ASSERT_NE(nullptr, button);
        EXPECT_TRUE(button->focusPolicy() & Qt::TabFocus) << "the print button is no tab stop";
        EXPECT_EQ(button, QApplication::focusWidget());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    });
    expectPrintedOnItsOwnPaper();
}

TEST_F(PrintPreviewTest, TheFileNameProposedFromTheTitleMakesNoFolder)
{
    report::Report listing = slip();
    listing.name = QStringLiteral("รายการขาย-จำหน่ายโดย S/N - รายงาน 1");
    previewWith([](QPrintPreviewDialog* preview) { QTest::keyClick(preview, Qt::Key_P, Qt::ControlModifier); },
                listing);
    EXPECT_EQ(QStringLiteral("รายการขาย-จำหน่ายโดย S_N - รายงาน 1"), docName);
    EXPECT_EQ(dir.path(), QFileInfo(dir.filePath(docName + QStringLiteral(".pdf"))).absolutePath())
        << "the name makes a folder";
}

// The focus is read as soon as the preview is active, opening after
// opening: the window manager's activation never takes it from Print.
TEST_F(PrintPreviewTest, EveryOpeningGivesThePrintButtonTheFocus)
{
    int missed = 0;
    for (int opening = 0; opening < 30; ++opening) {
        QTimer::singleShot(0, [&missed] {
            QPrintPreviewDialog* preview = shownPreview();
            if (preview == nullptr)
                return;
            EXPECT_TRUE(QTest::qWaitForWindowActive(preview));
            QApplication::processEvents();
            const QWidget* focus = QApplication::focusWidget();
            if (focus == nullptr || focus->objectName() != QLatin1String("previewPrint"))
                ++missed;
            preview->reject();
        });
        report::preview(slip(), nullptr, true);
    }
    EXPECT_EQ(0, missed) << "of 30 openings";
    EXPECT_EQ(0, dialogs);
}

// The real print dialog, its properties asked for: they show the slip's
// own paper, not the first of their list.
TEST_F(PrintPreviewTest, ThePrintDialogShowsTheSlipsOwnPaper)
{
    report::setPrintDialogHandler({});
    QString width, height;
    bool landscape = false;
    QTimer::singleShot(0, [&] {
        QPrintPreviewDialog* preview = shownPreview();
        ASSERT_NE(nullptr, preview);
        ASSERT_TRUE(QTest::qWaitForWindowActive(preview));
        // Once the print dialog is up, its properties; once they are up,
        // what they show, then both closed unanswered.
        QTimer::singleShot(0, [&] {
            display::waitFor([] { return qobject_cast<QPrintDialog*>(QApplication::activeModalWidget()) != nullptr; });
            auto* print = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(nullptr, print) << "no print dialog";
            QTimer::singleShot(0, [&, print] {
                display::waitFor([print] {
                    QWidget* modal = QApplication::activeModalWidget();
                    return modal != nullptr && modal != print && modal->isActiveWindow();
                });
                auto* properties = qobject_cast<QDialog*>(QApplication::activeModalWidget());
                if (properties != nullptr && properties != print) {
                    if (auto* w = properties->findChild<QAbstractSpinBox*>(QStringLiteral("pageWidth")))
                        width = w->text();
                    if (auto* h = properties->findChild<QAbstractSpinBox*>(QStringLiteral("pageHeight")))
                        height = h->text();
                    if (auto* l = properties->findChild<QRadioButton*>(QStringLiteral("landscape")))
                        landscape = l->isChecked();
                    properties->reject();
                }
                QTimer::singleShot(50, print, [print] { print->reject(); });
            });
            QWidget* button = print->findChild<QWidget*>(QStringLiteral("properties"));
            ASSERT_NE(nullptr, button);
            QTest::mouseClick(button, Qt::LeftButton);
        });
        QTest::keyClick(preview, Qt::Key_P, Qt::ControlModifier);
        preview->reject();
    });
    report::preview(slip(), nullptr, true);
    EXPECT_EQ(QStringLiteral("210.00mm"), width);
    EXPECT_EQ(QStringLiteral("137.00mm"), height);
    EXPECT_TRUE(landscape);
}

}  // namespace

// The purchase screen on the shared large database (bench/support): opening
// it, a first save with its reload, a delete with the counter rewrite, a
// product pick with its stock (against the same file without the added
// indexes) and a line post up to the refreshed screen, on a document of one
// line and of a hundred.
// Run: build/bench_purchase

#include "core/cmain.h"
#include "core/myVar.h"
#include "dialog_script.h"
#include "large_database.h"
#include "no_boxes.h"
#include "platform/database.h"
#include "program_folder.h"
#include "purchasing/cInstock.h"
#include "ratio_reporter.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <memory>

namespace {

// A program folder holding a copy of the large database, the shared globals
// pointed at it and the boxes answered by a script.
class LargeFolder {
public:
    explicit LargeFolder(bool withIndexes = true)
    {
        bench::makeLargeProgramFolder(dir_.path() + QLatin1Char('/'), withIndexes);
        resetGlobals(dir_.path() + QLatin1Char('/'));
        myVar::M_LANGQUE = QStringLiteral("0");
        myVar::M_USER_NAME = QStringLiteral("พนักงาน 1");
        myVar::MPASS_EDIT = true;
    }
    DialogScript dialogs;

    // A purchase screen opened as the menu opens it.
    std::unique_ptr<Tinstock> open() const
    {
        cmain::MPARAMETER = 3;
        auto screen = std::make_unique<Tinstock>();
        screen->FormActivate();
        return screen;
    }

private:
    QTemporaryDir dir_;
};

// What the boxes said since the script was last cleared, for the error of a
// benchmark whose operation was refused: the script is cleared before each
// operation, so it names that operation's refusal, not every box of the run.
std::string boxesSaid(const DialogScript& dialogs)
{
    return dialogs.texts().isEmpty() ? std::string("no box")
                                     : dialogs.texts().join(QStringLiteral(" | ")).toStdString();
}

// How many rows `sql` counts for the number `invNo` in the screen's file.
int countOf(Tinstock& screen, const char* sql, const QString& invNo)
{
    return screen.Database1.scalar(QString::fromLatin1(sql), {{QStringLiteral(":inv_no"), invNo}}).toInt();
}

bool stored(Tinstock& screen, const QString& invNo)
{
    return countOf(screen, "select count(*) from order0 where inv_no = :inv_no", invNo) == 1;
}

int linesOf(Tinstock& screen)
{
    return countOf(screen, "select count(*) from order1 where inv_no = :inv_no", screen.T.TINV_NO);
}

// A new document of one vendor saved as the clerk saves it; false, and the
// benchmark ended with what the screen said, when the save was refused: a
// refusal is not what a benchmark times. The vendor has no standing
// discount, which a header without lines would have to take.
bool newDocument(benchmark::State& state, Tinstock& screen, DialogScript& dialogs)
{
    dialogs.clear();
    screen.SpeedButton1Click();
    screen.Edit2->setText(QStringLiteral("V0008"));
    screen.Edit2KeyPress();
    screen.ComboBox1->setCurrentIndex(5);
    screen.Button88Click();
    if (stored(screen, screen.T.TINV_NO))
        return true;
    state.SkipWithError(("the header save was refused: " + boxesSaid(dialogs)).c_str());
    return false;
}

void BM_SetUp(benchmark::State& state)
{
    LargeFolder folder;
    for (auto _ : state)
        benchmark::DoNotOptimize(folder.open()->MSUM_RECCORD);
}

void BM_FirstSaveWithReload(benchmark::State& state)
{
    LargeFolder folder;
    auto screen = folder.open();
    for (auto _ : state) {
        if (!newDocument(state, *screen, folder.dialogs))
            break;
    }
}

void BM_DeleteWithCounterRewrite(benchmark::State& state)
{
    LargeFolder folder;
    auto screen = folder.open();
    for (auto _ : state) {
        state.PauseTiming();
        if (!newDocument(state, *screen, folder.dialogs))
            break;
        const QString number = screen->T.TINV_NO;
        folder.dialogs.clear();
        folder.dialogs.answer(dialogs::mrYes).answer(dialogs::mrYes);
        state.ResumeTiming();
        screen->SpeedButton3Click();
        if (stored(*screen, number)) {
            state.SkipWithError(("the delete was refused: " + boxesSaid(folder.dialogs)).c_str());
            break;
        }
    }
}

void BM_ProductPickWithStock(benchmark::State& state)
{
    LargeFolder folder(state.range(0) != 0);
    auto screen = folder.open();
    if (!newDocument(state, *screen, folder.dialogs))
        return;
    screen->BitBtn1Click();
    folder.dialogs.clear();
    int n = 0;
    for (auto _ : state) {
        const QString code = QStringLiteral("P%1").arg(1 + (n++ * 37) % 10000, 5, 10, QLatin1Char('0'));
        screen->MaskEdit1->setText(code);
        screen->MaskEdit1KeyPress();
        benchmark::DoNotOptimize(screen->MHAVE.raw());
        if (screen->M1.M1PRO_NO != code) {
            state.SkipWithError(("the product pick was refused: " + boxesSaid(folder.dialogs)).c_str());
            break;
        }
    }
}

// The line panel filled with the next product and a quantity of 2.
void enterLine(Tinstock& screen, int& n)
{
    screen.MaskEdit1Enter();
    screen.MaskEdit1->setText(QStringLiteral("P%1").arg(1 + (n++ * 37) % 10000, 5, 10, QLatin1Char('0')));
    screen.MaskEdit1KeyPress();
    screen.Edit5->setText(QStringLiteral("2"));
}

// The line entered posted with OK; false, and the benchmark ended with what
// the screen said of this post, when the document has not `lines` lines
// after it.
bool post(benchmark::State& state, Tinstock& screen, DialogScript& dialogs, int lines)
{
    dialogs.clear();
    screen.Button2Click();
    if (linesOf(screen) == lines)
        return true;
    state.SkipWithError(("the line post was refused: " + boxesSaid(dialogs)).c_str());
    return false;
}

// A line posted, up to the refreshed screen on show, on a document of
// `lines` lines: the document holds one line less before each post, the
// posted line is taken out again (from another connection) after it.
void BM_LinePost(benchmark::State& state)
{
    const int lines = int(state.range(0));
    LargeFolder folder;
    auto screen = folder.open();
    screen->show();
    QApplication::processEvents();
    if (!newDocument(state, *screen, folder.dialogs))
        return;
    screen->BitBtn1Click();
    int n = 0;
    for (int line = 1; line < lines; ++line) {
        enterLine(*screen, n);
        if (!post(state, *screen, folder.dialogs, line))
            return;
    }
    platform::Connection other;
    other.setDatabaseName(myVar::MPROVIDER);
    for (auto _ : state) {
        state.PauseTiming();
        enterLine(*screen, n);
        state.ResumeTiming();
        const bool posted = post(state, *screen, folder.dialogs, lines);
        state.PauseTiming();
        if (!posted)
            break;
        other.exec(QStringLiteral("delete from order1 where auto = (select max(auto) from order1)"));
        state.ResumeTiming();
    }
    state.counters["lines"] = lines;
}

BENCHMARK(BM_SetUp)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FirstSaveWithReload)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DeleteWithCounterRewrite)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ProductPickWithStock)->ArgName("indexed")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LinePost)->ArgName("lines")->Arg(1)->Arg(100)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    bench::drawOffscreen();
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    return bench::runWithRatios([](const bench::RatioReporter& reporter) {
        // A post must not grow with the document.
        reporter.printRatio("Line post", "BM_LinePost/lines:1", "1-line document",
                            "BM_LinePost/lines:100", "100-line document");
    });
}

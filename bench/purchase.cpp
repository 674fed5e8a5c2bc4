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

void newDocument(Tinstock& screen)
{
    screen.SpeedButton1Click();
    screen.Edit2->setText(QStringLiteral("V0007"));
    screen.Edit2KeyPress();
    screen.ComboBox1->setCurrentIndex(5);
    screen.Button88Click();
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
        newDocument(*screen);
        folder.dialogs.clear();
    }
}

void BM_DeleteWithCounterRewrite(benchmark::State& state)
{
    LargeFolder folder;
    auto screen = folder.open();
    for (auto _ : state) {
        state.PauseTiming();
        newDocument(*screen);
        folder.dialogs.clear();
        folder.dialogs.answer(dialogs::mrYes).answer(dialogs::mrYes);
        state.ResumeTiming();
        screen->SpeedButton3Click();
    }
}

void BM_ProductPickWithStock(benchmark::State& state)
{
    LargeFolder folder(state.range(0) != 0);
    auto screen = folder.open();
    newDocument(*screen);
    screen->BitBtn1Click();
    int n = 0;
    for (auto _ : state) {
        screen->MaskEdit1->setText(QStringLiteral("P%1").arg(1 + (n++ * 37) % 10000, 5, 10, QLatin1Char('0')));
        screen->MaskEdit1KeyPress();
        benchmark::DoNotOptimize(screen->MHAVE.raw());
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
    newDocument(*screen);
    screen->BitBtn1Click();
    int n = 0;
    for (int line = 1; line < lines; ++line) {
        enterLine(*screen, n);
        screen->Button2Click();
    }
    platform::Connection other;
    other.setDatabaseName(myVar::MPROVIDER);
    for (auto _ : state) {
        state.PauseTiming();
        enterLine(*screen, n);
        state.ResumeTiming();
        screen->Button2Click();
        state.PauseTiming();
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
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    bench::runWithRatios([](const bench::RatioReporter& reporter) {
        // A post must not grow with the document.
        reporter.printRatio("Line post", "BM_LinePost/lines:1", "1-line document",
                            "BM_LinePost/lines:100", "100-line document");
    });
    return 0;
}

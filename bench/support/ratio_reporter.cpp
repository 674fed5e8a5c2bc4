/*
 * Collects the timings and errors of a benchmark run and turns them into ratio lines after the
 * console table. The library calls ReportRuns while the benchmarks run. The print methods read
 * what it stored, so they give nothing until RunSpecifiedBenchmarks has returned, an order
 * runWithRatios keeps.
 */
#include "ratio_reporter.h"

#include <cstdio>

namespace bench {

void RatioReporter::ReportRuns(const std::vector<Run>& runs)
{
    ConsoleReporter::ReportRuns(runs);
    // Aggregate runs such as means are left out; with repetitions, the last iteration run under a
    // name replaces the earlier ones.
    for (const Run& run : runs) {
        if (run.error_occurred)
            failures_.push_back(run.benchmark_name() + ": " + run.error_message);
        else if (run.run_type == Run::RT_Iteration)
            milliseconds_[run.benchmark_name()] = run.GetAdjustedRealTime();
    }
}

void RatioReporter::printRatio(const std::string& label, const std::string& fast, const std::string& fastName,
                               const std::string& slow, const std::string& slowName) const
{
    const auto f = milliseconds_.find(fast);
    const auto s = milliseconds_.find(slow);
    // The test for zero also protects the division below. With 2 ms and 5 ms the line ends in "2.5
    // times as long".
    if (f == milliseconds_.end() || s == milliseconds_.end() || f->second <= 0)
        return;
    std::printf("%s: %.3f ms %s, %.3f ms %s: %s takes %.1f times as long\n", label.c_str(), f->second,
                fastName.c_str(), s->second, slowName.c_str(), slowName.c_str(), s->second / f->second);
}

void RatioReporter::printIndexRatios() const
{
    const std::string indexed = "/indexed:1";
    for (const auto& [name, ms] : milliseconds_) {
        if (name.size() < indexed.size() || name.compare(name.size() - indexed.size(), indexed.size(), indexed) != 0)
            continue;
        // "find/indexed:1" gives the base "find", whose partner is then "find/indexed:0".
        const std::string base = name.substr(0, name.size() - indexed.size());
        printRatio(base, name, "indexed", base + "/indexed:0", "without the indexes");
    }
}

int RatioReporter::printFailures() const
{
    for (const std::string& failure : failures_)
        std::fprintf(stderr, "FAILED %s\n", failure.c_str());
    return failures_.empty() ? 0 : 1;
}

int runWithRatios(const std::function<void(const RatioReporter&)>& ratios)
{
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    if (ratios)
        ratios(reporter);
    reporter.printIndexRatios();
    benchmark::Shutdown();
    return reporter.printFailures();
}

}  // namespace bench

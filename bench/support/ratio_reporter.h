#pragma once
// Google Benchmark's console table, then how many times as long one run took
// as another of the same program: speeds are judged as ratios to a baseline
// measured in the same run, never as absolute times.

#include <benchmark/benchmark.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace bench {

class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override;

    // "<label>: <fast> ms <fastName>, <slow> ms <slowName>: <slowName> takes N
    // times as long",
    // when both runs (full benchmark names) took place.
    void printRatio(const std::string& label, const std::string& fast, const std::string& fastName,
                    const std::string& slow, const std::string& slowName) const;

    // Each "<name>/indexed:1" against its "<name>/indexed:0": the delivered
    // file against the copy without the added indexes.
    void printIndexRatios() const;

    // Each run that ended with an error (the operation it times was
    // refused, so it has no figure), on the error output; the program's exit
    // status: 1 when there was one, else 0.
    int printFailures() const;

private:
    std::map<std::string, double> milliseconds_;  // runs that ended well
    std::vector<std::string> failures_;
};

// Runs the benchmarks the command line chose (after benchmark::Initialize),
// prints the ratios `ratios` asks for and each index ratio, shuts the
// library down and prints the runs that failed; the program's exit status.
int runWithRatios(const std::function<void(const RatioReporter&)>& ratios = {});

}  // namespace bench

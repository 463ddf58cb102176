// The benchmarks' entry: Google Benchmark's own runner, whose exit status also says
// whether every benchmark ran, so that a benchmark that broke fails the build's checks.
// A drawing benchmark on a machine where no GL context can be made is skipped, not failed.
#include "OffscreenWindow.h"

#include <benchmark/benchmark.h>
#include <iostream>
#include <string>
#include <vector>

namespace {

// Hands every report to the usual display reporter and keeps the names of the benchmarks
// that stopped with an error.
class CheckingReporter final : public benchmark::BenchmarkReporter {
public:
    explicit CheckingReporter(benchmark::BenchmarkReporter& display) : m_display(display) {}

    bool ReportContext(const Context& context) override { return m_display.ReportContext(context); }
    void ReportRuns(const std::vector<Run>& reports) override {
        for (const Run& run : reports) {
            if (!run.error_occurred) {
                continue;
            }
            if (run.error_message.starts_with(NoGlContext)) {
                m_skipped.push_back(run.benchmark_name());
            } else {
                m_failed.push_back(run.benchmark_name() + ": " + run.error_message);
            }
        }
        m_display.ReportRuns(reports);
    }
    void Finalize() override { m_display.Finalize(); }

    // Prints the skipped and failed benchmarks; true when none failed.
    bool Summarise() const {
        for (const std::string& name : m_skipped) {
            std::cerr << "skipped (no GL context): " << name << '\n';
        }
        for (const std::string& failure : m_failed) {
            std::cerr << "FAILED " << failure << '\n';
        }
        return m_failed.empty();
    }

private:
    benchmark::BenchmarkReporter& m_display;
    std::vector<std::string> m_skipped;
    std::vector<std::string> m_failed;
};

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    // The library keeps the display reporter it makes for the whole run.
    CheckingReporter reporter(*benchmark::CreateDefaultDisplayReporter());
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return reporter.Summarise() ? 0 : 1;
}

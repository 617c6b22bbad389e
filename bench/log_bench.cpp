// Cost of one buffered log line and of writing a chunk.
#include "app/utils/app_log.h"

#include <QCoreApplication>
#include <QCoroTask>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace lumivanta;

namespace {
void run(QCoro::Task<> task) { QCoro::waitFor(std::move(task)); }

const QString kMessage = QStringLiteral("break ended after 312 s, next focus period 20 min, file ")
                         + QStringLiteral("/home/alice/.local/share/lumivanta/lumivanta.db");

// One info line: scrub, format, breadcrumb, append to the buffer (the flush timer is armed).
void BM_BufferedInfoLine(benchmark::State &state)
{
    constexpr int kBatch = 1000;
    for (auto _ : state) {
        for (int i = 0; i < kBatch; ++i)
            AppLog::info(QStringLiteral("timer"), kMessage);
        state.PauseTiming();
        run(AppLog::flush());
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kBatch);
}
BENCHMARK(BM_BufferedInfoLine)->Unit(benchmark::kMicrosecond);

// A flush of N buffered lines: rotation check, open, lock, write, close.
void BM_Flush(benchmark::State &state)
{
    const int lines = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        for (int i = 0; i < lines; ++i)
            AppLog::info(QStringLiteral("timer"), kMessage);
        state.ResumeTiming();
        run(AppLog::flush());
    }
}
BENCHMARK(BM_Flush)->Arg(1)->Arg(100)->Unit(benchmark::kMicrosecond);
} // namespace

int main(int argc, char **argv)
{
    QTemporaryDir scratch;
    qputenv("XDG_DATA_HOME", scratch.path().toUtf8());
    QCoreApplication app(argc, argv);
    run(AppLog::init(QStringLiteral("main"), true));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

/*
 * Registers one benchmark that times five unlocks of a private diary protected once with the
 * unlock key limits, and a result-table section that reports the medians. The benchmark fills the
 * two sample lists and the section reads them afterwards. When no sample was taken, the section
 * says the diary was not run. Only the processor-time median is checked against the limit.
 */
#include "unlockbench.h"

#include "core/privateheader.h"
#include "resulttable.h"

#include <QString>
#include <benchmark/benchmark.h>
#include <chrono>
#include <ctime>
#include <optional>
#include <vector>

namespace UnlockBench
{

namespace
{

const QString unlock = QStringLiteral("Private diary: unlock");
const QString unlockWork = QStringLiteral("Private diary: unlock, processor time");
// Twice the aim is too long to wait. The processor time is judged: the key
// derivation is one thread's work, and on a machine that other programs keep
// busy the time on the clock grows with their share.
constexpr double unlockLimit = 1000;

// Wall-clock and processor-time milliseconds, one pair per iteration, pushed together so both
// lists stay the same length.
std::vector<double> samples;
std::vector<double> workSamples;

void benchUnlock(benchmark::State &state)
{
    const QString password = QStringLiteral("a password of some length");
    const SealResult<PrivateHeader::Protection> made =
        PrivateHeader::protect(password, KeyLimits::forUnlock());
    if (!made.ok())
        qFatal("the private diary could not be made: %s", qPrintable(made.failure().message));
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        // std::clock counts this process's processor time in ticks; the difference times 1000 over
        // CLOCKS_PER_SEC gives milliseconds.
        const std::clock_t startWork = std::clock();
        const SealResult<DiaryKey> key = made->header.unlock(password);
        const double work = 1000.0 * double(std::clock() - startWork) / CLOCKS_PER_SEC;
        const double ms =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                .count();
        if (!key.ok())
            qFatal("the private diary did not unlock");
        samples.push_back(ms);
        workSamples.push_back(work);
        // With manual time, the benchmark's own report uses this wall-clock figure in seconds,
        // e.g. 512.3 ms becomes 0.5123.
        state.SetIterationTime(ms / 1000);
    }
}

QString section(const ResultTable::LimitCheck &check)
{
    if (samples.empty())
        return QStringLiteral("\nPrivate diary: not run\n");
    const KeyLimits limits = KeyLimits::forUnlock();
    const double work = ResultTable::median(workSamples);
    check(unlockWork, work, unlockLimit, QStringLiteral(" ms"));
    // A negative width left-aligns the names in 44 columns, and shifting right by 20 turns bytes
    // into MiB, e.g. 67108864 >> 20 = 64.
    return QStringLiteral(
               "\nPrivate diary, Argon2id with %1 passes over %2 MiB\n%3%4 ms\n%5%6 ms\n")
        .arg(limits.operations)
        .arg(limits.memoryBytes >> 20)
        .arg(unlock, -44)
        .arg(ResultTable::median(samples), 0, 'f', 1)
        .arg(unlockWork, -44)
        .arg(work, 0, 'f', 1);
}

} // namespace

void registerBenchmarks()
{
    ResultTable::addSection(section);
    benchmark::RegisterBenchmark(qPrintable(unlock), benchUnlock)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond)
        ->Iterations(5);
}

} // namespace UnlockBench

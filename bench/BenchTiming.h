#pragma once
// Timing for the benchmarks: several runs of a step and of its baseline,
// interleaved so that a noisy moment hits both, reported as the median ratio
// with its spread. Absolute times are printed for context only.
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace bench {

constexpr int DefaultRuns = 9;

struct Sample {
    std::vector<double> stepMs;
    std::vector<double> baselineMs;
};

inline double Median(std::vector<double> values)
{
    if (values.empty())
        return 0.0;
    std::sort(values.begin(), values.end());
    const size_t mid = values.size() / 2;
    return values.size() % 2 ? values[mid] : (values[mid - 1] + values[mid]) / 2.0;
}

inline double TimeMs(const std::function<void()>& prepare, const std::function<void()>& work)
{
    if (prepare)
        prepare();
    QElapsedTimer timer;
    timer.start();
    work();
    return timer.nsecsElapsed() / 1e6;
}

// Runs step and baseline alternately `runs` times, each after its own prepare.
inline Sample Measure(const std::function<void()>& prepareStep, const std::function<void()>& step,
                      const std::function<void()>& prepareBaseline, const std::function<void()>& baseline,
                      int runs = DefaultRuns)
{
    Sample sample;
    for (int i = 0; i < runs; ++i) {
        sample.stepMs.push_back(TimeMs(prepareStep, step));
        sample.baselineMs.push_back(TimeMs(prepareBaseline, baseline));
    }
    return sample;
}

// One line: median times, the median of the per-run ratios and the lowest and
// highest of them, and the goal when there is one (0: none).
inline void Report(const char* step, const char* baseline, const Sample& sample, double goal = 0.0)
{
    std::vector<double> ratios;
    for (size_t i = 0; i < sample.stepMs.size(); ++i)
        ratios.push_back(sample.baselineMs[i] > 0 ? sample.stepMs[i] / sample.baselineMs[i] : 0.0);
    const auto [low, high] = std::minmax_element(ratios.begin(), ratios.end());
    std::printf("%-40s %9.2f ms | %-36s %9.2f ms | ratio %6.2f (%.2f-%.2f, %zu runs)", step,
                Median(sample.stepMs), baseline, Median(sample.baselineMs), Median(ratios),
                ratios.empty() ? 0.0 : *low, ratios.empty() ? 0.0 : *high, ratios.size());
    if (goal > 0)
        std::printf("  goal <= %.2f: %s", goal, Median(ratios) <= goal ? "met" : "NOT MET");
    std::printf("\n");
    std::fflush(stdout);
}

// One line for ratios measured one per run where the step is its own
// baseline (processor over wall time, say): their median and spread.
inline void ReportRatios(const char* what, const std::vector<double>& ratios)
{
    if (ratios.empty())
        return;
    const auto [low, high] = std::minmax_element(ratios.begin(), ratios.end());
    std::printf("%-40s ratio %8.4f (%.4f-%.4f, %zu runs)\n", what, Median(ratios), *low, *high, ratios.size());
    std::fflush(stdout);
}

} // namespace bench

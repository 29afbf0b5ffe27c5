#pragma once

#include <QElapsedTimer>
#include <QString>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

// Runs `work` `runs` times (after one warm-up) and gives the median in milliseconds.
inline double medianMs(int runs, const std::function<void()>& work) {
    work();
    std::vector<double> times;
    times.reserve(static_cast<std::size_t>(runs));
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer timer;
        timer.start();
        work();
        times.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e6);
    }
    std::nth_element(times.begin(), times.begin() + runs / 2, times.end());
    return times[static_cast<std::size_t>(runs / 2)];
}

// One row of the benchmark table: operation, time, baseline, ratio, target.
inline void printRow(const char* operation, double ms, const char* baseline, double baseMs,
                     const char* target) {
    std::printf("| %-44s | %9.3f ms | %-40s | %9.3f ms | %6.2f | %-22s |\n", operation, ms,
                baseline, baseMs, baseMs > 0 ? ms / baseMs : 0.0, target);
}

inline void printHeader() {
    std::printf("| %-44s | %12s | %-40s | %12s | %6s | %-22s |\n", "operation", "time", "baseline",
                "baseline time", "ratio", "target");
    std::printf("|%s|%s|%s|%s|%s|%s|\n", std::string(46, '-').c_str(), std::string(14, '-').c_str(),
                std::string(42, '-').c_str(), std::string(14, '-').c_str(),
                std::string(8, '-').c_str(), std::string(24, '-').c_str());
}

#pragma once

#include <QElapsedTimer>
#include <QFile>
#include <QString>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>
#include <utility>
#include <vector>

// Writes an options file with every grid column shown into the current folder, so the
// main window starts without a message.
inline void writeAllShownOptions() {
    QFile options(QStringLiteral("Options.INI"));
    if (options.open(QIODevice::WriteOnly)) {
        options.write("1,1,1,1,1,1,0,0,0,0,0,0,0,0\r\n");
    }
}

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

// How long one run of `work` takes, in milliseconds.
inline double timedMs(const std::function<void()>& work) {
    QElapsedTimer timer;
    timer.start();
    work();
    return static_cast<double>(timer.nsecsElapsed()) / 1e6;
}

// The median of times taken run by run, for benchmarks that interleave their runs.
inline double median(std::vector<double> ms) {
    std::nth_element(ms.begin(), ms.begin() + static_cast<std::ptrdiff_t>(ms.size() / 2), ms.end());
    return ms[ms.size() / 2];
}

// Runs `work` and `baseline` in turns, `runs` times each after a warm-up of each, so that
// both meet the same load; gives their medians in milliseconds.
inline std::pair<double, double> medianMsInTurns(int runs, const std::function<void()>& work,
                                                 const std::function<void()>& baseline) {
    work();
    baseline();
    std::vector<double> workMs;
    std::vector<double> baselineMs;
    for (int i = 0; i < runs; ++i) {
        workMs.push_back(timedMs(work));
        baselineMs.push_back(timedMs(baseline));
    }
    return {median(workMs), median(baselineMs)};
}

// Whether a row met its target, read from the target's own words so that the table and
// the verdict cannot disagree: clauses joined by ",", each "ratio <= R", "within Rx",
// "< M ms", "<= M ms" or "within M ms"; words in parentheses and any other clause
// ("reported") set nothing.
inline bool targetMet(const char* target, double ms, double ratio) {
    std::string text(target);
    for (std::size_t open = text.find('('); open != std::string::npos; open = text.find('(')) {
        const std::size_t close = text.find(')', open);
        text.erase(open, close == std::string::npos ? std::string::npos : close - open + 1);
    }
    bool met = true;
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find(',', start);
        if (end == std::string::npos) {
            end = text.size();
        }
        const std::string clause = text.substr(start, end - start);
        double limit = 0;
        char unit[4] = {};
        if (std::sscanf(clause.c_str(), " ratio <= %lf", &limit) == 1) {
            met = met && ratio <= limit;
        } else if (std::sscanf(clause.c_str(), " within %lf%3s", &limit, unit) == 2 &&
                   std::string(unit) == "x") {
            met = met && ratio <= limit;
        } else if (std::sscanf(clause.c_str(), " within %lf %3s", &limit, unit) == 2 ||
                   std::sscanf(clause.c_str(), " <= %lf %3s", &limit, unit) == 2) {
            met = met && (std::string(unit) != "ms" || ms <= limit);
        } else if (std::sscanf(clause.c_str(), " < %lf %3s", &limit, unit) == 2) {
            met = met && (std::string(unit) != "ms" || ms < limit);
        }
        start = end + 1;
    }
    return met;
}

// One row of the benchmark table: operation, time, baseline, ratio, target; a row that
// misses its target says so in its target column.
inline void printRow(const char* operation, double ms, const char* baseline, double baseMs,
                     const char* target) {
    const double ratio = baseMs > 0 ? ms / baseMs : 0.0;
    const std::string shown =
        targetMet(target, ms, ratio) ? std::string(target) : std::string("MISSED: ") + target;
    std::printf("| %-44s | %9.3f ms | %-40s | %9.3f ms | %6.2f | %-22s |\n", operation, ms,
                baseline, baseMs, ratio, shown.c_str());
}

inline void printHeader() {
    std::printf("| %-44s | %12s | %-40s | %12s | %6s | %-22s |\n", "operation", "time", "baseline",
                "baseline time", "ratio", "target");
    std::printf("|%s|%s|%s|%s|%s|%s|\n", std::string(46, '-').c_str(), std::string(14, '-').c_str(),
                std::string(42, '-').c_str(), std::string(14, '-').c_str(),
                std::string(8, '-').c_str(), std::string(24, '-').c_str());
}

// The few ways in which the benchmarks measure and sum up.
#pragma once

#include <chrono>
#include <string_view>
#include <vector>

template <class Work>
double MillisecondsSpent(Work work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// The value that this share of the samples does not exceed.
double Percentile(std::vector<double> samples, double share);

inline double Median(const std::vector<double>& samples) {
    return Percentile(samples, 0.5);
}

// One of the kernel's memory figures for a process: VmRSS is what it holds now, VmHWM the most it has held.
double StatusMegabytes(int process, std::string_view field);

// The processor time that a process has used, or one of its threads if `thread` is given.
double CpuSeconds(int process, int thread = 0);

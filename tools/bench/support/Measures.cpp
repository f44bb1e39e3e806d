/*
 * Sums up samples, and reads the memory and processor time of a process from the text files under
 * /proc.
 */
#include "bench/support/Measures.h"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>

#include <unistd.h>

double Percentile(std::vector<double> samples, double share) {
    std::ranges::sort(samples);
    // The nearest rank is taken, with no blending: the median of 11 samples is the sixth, that of
    // 4 the third.
    return samples.at(std::lround(share * static_cast<double>(samples.size() - 1)));
}

double StatusMegabytes(int process, std::string_view field) {
    std::ifstream status(fmt::format("/proc/{}/status", process));
    for (std::string line; std::getline(status, line);) {
        // A line such as "VmHWM:   20480 kB" gives 20: stod skips the blanks after the colon and
        // stops at the unit.
        if (line.starts_with(field)) return std::stod(line.substr(field.size() + 1)) / 1024;
    }
    throw std::runtime_error(fmt::format("process {} reports no {}", process, field));
}

double CpuSeconds(int process, int thread) {
    const std::string path =
        thread ? fmt::format("/proc/{}/task/{}/stat", process, thread) : fmt::format("/proc/{}/stat", process);
    std::ifstream stat(path);
    std::string line;
    if (!std::getline(stat, line)) throw std::runtime_error("cannot read " + path);
    // After the name in brackets, which may hold spaces, the user and system times are the 12th and 13th fields.
    std::istringstream fields(line.substr(line.rfind(')') + 2));
    std::string skipped;
    for (int field = 0; field < 11; ++field) fields >> skipped;
    double user = 0, system = 0;
    fields >> user >> system;
    // The kernel counts in clock ticks: at 100 a second, 250 and 50 make 3 seconds.
    return (user + system) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

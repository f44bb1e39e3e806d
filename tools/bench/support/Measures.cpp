#include "bench/support/Measures.h"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>

double Percentile(std::vector<double> samples, double share) {
    std::ranges::sort(samples);
    return samples.at(std::lround(share * static_cast<double>(samples.size() - 1)));
}

double StatusMegabytes(int process, std::string_view field) {
    std::ifstream status(fmt::format("/proc/{}/status", process));
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with(field)) return std::stod(line.substr(field.size() + 1)) / 1024;
    }
    throw std::runtime_error(fmt::format("process {} reports no {}", process, field));
}

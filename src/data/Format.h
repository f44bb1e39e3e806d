// Fills in the texts that are only known at run time, such as those of GlobalSystem::String().
// Numbers print in their shortest form and without the locale.
#pragma once

#include <fmt/format.h>

#include <string>
#include <string_view>

// Replaces {0}, {1} ... with the arguments.
template <class... Args>
std::string Format(std::string_view text, const Args&... args) {
    return fmt::vformat(text, fmt::make_format_args(args...));
}

// A fraction as whole percent, rounded up. Float noise is removed first, so that 0.15 reads 15 and not 16.
int PercentRoundedUp(float fraction);

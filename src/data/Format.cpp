/*
 * Snaps to thousandths of a percent before rounding up, so 0.1501 gives 16.
 */
#include "data/Format.h"

#include <cmath>

int PercentRoundedUp(float fraction) {
    const double thousandthsOfPercent = std::round(static_cast<double>(fraction) * 100000.0);
    return static_cast<int>(std::ceil(thousandthsOfPercent / 1000.0));
}

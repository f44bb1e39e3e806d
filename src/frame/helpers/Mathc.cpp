/*
 * Supplies random draws and small helpers for rounding, text and plane geometry. The random
 * functions all rest on Draw and one shared generator, so after Seed the results depend on the
 * order of calls: an added or moved draw changes those that follow.
 */
#include "frame/helpers/Mathc.h"

#include <cmath>
#include <limits>
#include <numbers>
#include <random>

namespace {

std::mt19937_64& Generator() {
    static std::mt19937_64 random(std::random_device{}());
    return random;
}

// The standard distributions differ between libraries, so the draw is made by hand.
double Draw() {
    // Keeps the top 53 bits, as many as a double holds exactly, and scales them to run from 0 up
    // to but not including 1.
    return static_cast<double>(Generator()() >> 11) * 0x1p-53;
}

// Not-a-number becomes 0 and values out of range the nearest limit, because a bare cast of either
// is undefined.
int Truncate(double value) {
    using Limits = std::numeric_limits<int>;
    return std::isnan(value) ? 0 : static_cast<int>(std::clamp<double>(value, Limits::min(), Limits::max()));
}

double RoundToDecimals(double value, int decimals) {
    const double scale = std::pow(10.0, decimals);
    // In the default rounding mode halves go to the even neighbour: with 0 decimals, 2.5 becomes 2
    // and 3.5 becomes 4.
    return std::nearbyint(value * scale) / scale;
}

}  // namespace

void Mathc::Seed(std::uint64_t seed) {
    Generator().seed(seed);
}

float Mathc::Random() {
    // Narrowing may round up to 1.
    return std::min(static_cast<float>(Draw()), std::nextafter(1.0f, 0.0f));
}

int Mathc::Random(int min, int max) {
    // The bounds may come in either order and the higher is left out: 2 and 5 give 2, 3 or 4,
    // while equal bounds give that number. Doubles keep the difference from overflowing.
    const double low = std::min(min, max), high = std::max(min, max);
    return static_cast<int>(low + std::floor(Draw() * (high - low)));
}

float Mathc::Random(float min, float max) {
    return static_cast<float>(min + Draw() * (max - min));
}

Vec2 Mathc::Random(Vec2 min, Vec2 max) {
    // Drawn in a statement of its own, so that x takes the first draw and y the second.
    const float x = Random(min.x, max.x);
    return {x, Random(min.y, max.y)};
}

Vec2 Mathc::RandomCircle(float radiusMin, float radiusMax) {
    // The radius is drawn evenly, so points lie denser towards the inner edge than an even spread
    // over the area would.
    const float radius = Random(radiusMin, radiusMax);
    const double angle = Random() * 2 * std::numbers::pi;
    return Vec2(std::cos(angle), std::sin(angle)) * radius;
}

int Mathc::RandomIndex(std::span<const int> weights) {
    float sum = 0;
    for (const int weight : weights) sum += static_cast<float>(weight);
    // Each weight passed is taken off until the rest fits into one: for weights 1 and 3 a draw of
    // 0.5 gives 2, which exceeds 1, and the remaining 1 fits into 3, so the index is 1.
    float rest = Random() * sum;
    const int count = static_cast<int>(weights.size());
    for (int i = 0; i < count; ++i) {
        if (rest <= static_cast<float>(weights[i])) return i;
        rest -= static_cast<float>(weights[i]);
    }
    // Catches a rest left over by float rounding; an empty list gives -1.
    return count - 1;
}

int Mathc::CeilToInt(float value) {
    return Truncate(std::ceil(value));
}

float Mathc::Round(float value, int lenght) {
    return static_cast<float>(RoundToDecimals(value, lenght));
}

int Mathc::RoundInt(float value, int lenght) {
    return Truncate(RoundToDecimals(value, lenght));
}

// One factor for each step from `count` to `max`, both included: 0.5 from 1 to 3 gives 0.125. A
// count above `max` gives 1.
float Mathc::CatchPercentage(float value, int count, int max) {
    float chance = 1;
    for (int shake = count; shake <= max; ++shake) chance *= value;
    return chance;
}

// Pads with zeros on the left, 7 at length 3 becoming 007; longer numbers are not cut.
std::string Mathc::GetID(int index, int length) {
    return fmt::format("{:0>{}}", std::to_string(index), std::max(length, 0));
}

std::vector<std::string> Mathc::Substring(std::string_view str, int lenght) {
    const std::u32string characters = engine::DecodeUtf8(str);
    std::vector<std::string> pieces;
    // Counts characters, not bytes, so none is split. A shorter remainder is dropped: five
    // characters in twos give two pieces. A length of 0 or less gives none.
    for (size_t at = 0; lenght > 0 && at + lenght <= characters.size(); at += lenght) {
        pieces.push_back(engine::EncodeUtf8(characters.substr(at, lenght)));
    }
    return pieces;
}

std::string Mathc::GetDayInfo(int day, int monthDays, int yearMonths) {
    day = std::max(day, 0);
    // At least 1, like the months below, since both go into divisors.
    monthDays = std::max(monthDays, 1);
    const int yearDays = monthDays * std::max(yearMonths, 1);
    const int year = day / yearDays + 1;
    const int month = day % yearDays / monthDays;
    const int dayOfMonth = day % monthDays;

    std::string text;
    if (year >= 2) text += fmt::format("{} 年 ", year);
    if (month >= 1) text += fmt::format("{} 月 ", month + 1);
    // With months of 30 days, day 45 reads as month 2, day 15, while day 60 ends here as month 3
    // alone.
    if (dayOfMonth == 0 && !text.empty()) return text;
    return text + fmt::format("{} 日", dayOfMonth);
}

float Mathc::GetRotation2D(Vec2 start, Vec2 end) {
    const Vec2 direction = engine::Normalized(end - start);
    return std::atan2(direction.y, direction.x) * engine::RadiansToDegrees;
}

Vec2 Mathc::GetPointOnCircle(Vec2 center, float radius, float angleDegrees) {
    // Brings the angle into one turn from 0 to 360; -90 becomes 270.
    return center + engine::Direction(angleDegrees - std::floor(angleDegrees / 360) * 360) * radius;
}

Vec2 Mathc::BezierCurve(Vec2 start, Vec2 center, Vec2 end, float value) {
    const float rest = 1 - value;
    return rest * rest * start + 2 * value * rest * center + value * value * end;
}

Vec2 Mathc::MoveToDist(Vec2 start, Vec2 end, float Dist) {
    // Equal points have no direction to step along.
    if (Dist <= 0 || start == end) return end;
    // A start nearer than Dist is moved back, away from the end: from 0 towards 2 with Dist 5, the
    // result is -3.
    return start + engine::Normalized(end - start) * (glm::distance(start, end) - Dist);
}

bool Mathc::GetRectIntersection(const Rect& rect1, const Rect& rect2, Rect& intersection) {
    const bool overlaps = rect1.Overlaps(rect2);
    intersection = overlaps ? rect1.Intersection(rect2) : Rect{};
    return overlaps;
}

/*
 * Implements the angle, rounding and random helpers, with the awkward inputs settled explicitly.
 * Sines, cosines and rotations run through onUnitCircle(), and the vector functions flip a sign
 * because y grows downward. Random draws step one shared state, so the same seed and the same
 * order of calls repeat the same results.
 */
#include "runtime/maths.hpp"

#include "runtime/internal.hpp"

#include <cmath>
#include <numbers>

namespace palmora {

namespace {

constexpr double radiansPerDegree = std::numbers::pi / 180;

std::uint64_t randomState = 0;

/// SplitMix64: small, fast, and the same on every platform, which the standard distributions are not.
double nextUnit() {
    std::uint64_t z = randomState += 0x9e3779b97f4a7c15;
    z = (z ^ z >> 30) * 0xbf58476d1ce4e5b9;
    z = (z ^ z >> 27) * 0x94d049bb133111eb;
    // The top 53 bits fit a double exactly, so the result is at least 0 and stays below 1.
    return static_cast<double>((z ^ z >> 31) >> 11) * 0x1p-53;
}

/// Cosine and sine.
Point onUnitCircle(double degrees) {
    constexpr Point axes[] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}};
    const int quarters = floorToInt(degrees / 90);
    // In radians the cosine of 90 degrees is not quite 0, so whole quarter turns come from the
    // table. The mask handles negatives as well: -90 gives -1, and -1 & 3 is 3.
    if (quarters * 90.0 == degrees)
        return axes[quarters & 3];
    return {std::cos(degrees * radiansPerDegree), std::sin(degrees * radiansPerDegree)};
}

} // namespace

int floorToInt(double value) {
    constexpr double limit = 1e9;
    // Written as a negation so that NaN lands here too; its sign is 0, and so is the result.
    if (!(abs(value) < limit))
        return sign(value) * static_cast<int>(limit);
    const int truncated = static_cast<int>(value);
    // The cast goes toward zero, so -2.5 becomes -2 and the comparison takes off one more to give
    // -3.
    return truncated - (value < truncated);
}

int roundToInt(double value) {
    return floorToInt(value + 0.5);
}

double wrap(double value, double period) {
    if (value >= 0 && value < period)
        return value;
    const double remainder = value - period * std::floor(value / period);
    // Rounding can reach the period itself: -1e-20 with a period of 360 computes 360, which must
    // become 0.
    return remainder >= 0 && remainder < period ? remainder : 0;
}

double dsin(double degrees) {
    return onUnitCircle(degrees).y;
}

double dcos(double degrees) {
    return onUnitCircle(degrees).x;
}

Point polar(double length, double degrees) {
    const Point unit = onUnitCircle(degrees);
    return {length * unit.x, -length * unit.y};
}

Point rotated(Point offset, double degrees) {
    const auto [cos, sin] = onUnitCircle(degrees);
    return {offset.x * cos + offset.y * sin, offset.y * cos - offset.x * sin};
}

double distance(Point from, Point to) {
    const Point gap = to - from;
    return std::sqrt(gap.x * gap.x + gap.y * gap.y);
}

double directionTo(Point from, Point to) {
    if (from == to)
        return 0;
    const double degrees = std::atan2(from.y - to.y, to.x - from.x) / radiansPerDegree;
    // Rules compare headings with whole degrees, which the round trip through radians can miss by a hair.
    const double whole = std::round(degrees);
    return wrap(abs(degrees - whole) < 1e-9 ? whole : degrees, 360);
}

void internal::seedRandom(std::uint64_t seed) {
    randomState = seed;
}

double random(double limit) {
    return nextUnit() * limit;
}

double random(double low, double high) {
    return low + random(high - low);
}

int randomIndex(int count) {
    return floorToInt(random(count));
}

int randomCount(double base, double spread) {
    // With base 2 and spread 3 the results run from 2 to 5, and the two ends are half as likely as
    // 3 and 4.
    return roundToInt(base + random(spread));
}

bool oneIn(double chances) {
    return random(chances) < 1;
}

} // namespace palmora

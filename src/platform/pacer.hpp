#pragma once

#include "runtime/system.hpp"

#include <algorithm>
#include <chrono>

namespace palmora::platform {

/// Says when each frame is due. Time lost to a slow frame or a stall is written off, never made up in a burst.
class Pacer {
public:
    using Clock = std::chrono::steady_clock;
    static constexpr Clock::duration period = Clock::duration(std::chrono::seconds(1)) / stepsPerSecond;

    explicit Pacer(Clock::time_point start) : due_(start) {}

    /// When the next frame should begin, given that this one ended at `now` and asked for that stall.
    Clock::time_point next(Clock::time_point now, double stallMilliseconds) {
        const std::chrono::duration<double, std::milli> stall(stallMilliseconds);
        due_ = std::max(due_ + period, now) + std::chrono::duration_cast<Clock::duration>(stall);
        return due_;
    }

private:
    Clock::time_point due_;
};

} // namespace palmora::platform

#include "crowded_floor.hpp"
#include "fill.hpp"

#include "runtime/surface.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace palmora::bench {
namespace {

constexpr int framesCompared = 24;

std::string contentsOf(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

struct Frames {
    std::vector<std::string> pictures; ///< As PNG files, which are the same exactly when their pixels are.
    double filled = 0;                 ///< Pixels, over all the frames.
};

/// The benchmark's crowded floor, frame by frame as the real renderer draws it on the window.
Frames render(bool sparing, std::initializer_list<KindId> effects) {
    spareFill(sparing);
    Frames frames;
    {
        CrowdedFloor floor(1, true);
        for (const KindId effect : effects)
            spawn(effect, {});
        const std::filesystem::path file = std::filesystem::path(floor.saveFolder()) / "frame.png";
        for (int frame = 0; frame < framesCompared; ++frame) {
            floor.step();
            frames.filled += pixelsFilled(floor.lastFrame().picture);
            floor.shot(file.string());
            frames.pictures.push_back(contentsOf(file));
        }
    }
    spareFill(true);
    return frames;
}

TEST(SparedFill, TheCrowdedFloorLooksTheSameToThePixelWithLessFill) {
    const struct {
        const char* name;
        std::initializer_list<KindId> effects;
        double passesSpared; ///< Clears of the room's picture or the window, each some 1.1 million pixels.
    } cases[] = {
        {"plain", {}, 2},
        // The trip draws its own picture on the window, over a clear that stays.
        {"trip", {kindOf<objLSD>, kindOf<objLSDBlendNew>}, 1},
    };
    for (const auto& [name, effects, passesSpared] : cases) {
        const Frames full = render(false, effects);
        const Frames spared = render(true, effects);
        ASSERT_EQ(full.pictures.size(), spared.pictures.size());
        for (std::size_t frame = 0; frame < full.pictures.size(); ++frame)
            EXPECT_TRUE(full.pictures[frame] == spared.pictures[frame]) << name << ", frame " << frame;
        EXPECT_LT(spared.filled, full.filled - passesSpared * 1e6 * framesCompared) << name;
    }
}

} // namespace
} // namespace palmora::bench

#pragma once

#include "runtime/asset.hpp"
#include "runtime/maths.hpp"

#include <string>
#include <vector>

namespace palmora {

/// A picture's place on an atlas page, and its offset in the frame that it was trimmed from.
struct AtlasPicture {
    std::int16_t page = 0, x = 0, y = 0, width = 0, height = 0, left = 0, top = 0;
};

struct SpriteInfo {
    std::string name;
    double width = 0;
    double height = 0;
    Point origin;
    Box box; ///< The collision box, in frame pixels.
    std::vector<AtlasPicture> frames;
    std::vector<std::vector<bool>> shapes; ///< Precise masks over the box; none for a box mask.

    int frameCount() const { return static_cast<int>(frames.size()); }
    /// The frame that a real frame number shows: it wraps, in both directions.
    int frameAt(double frame) const;
};

/// "None" has no frames and no size.
const SpriteInfo& spriteInfo(Sprite sprite);
inline int frameCount(Sprite sprite) {
    return spriteInfo(sprite).frameCount();
}

std::string_view nameOf(Sprite sprite);
std::string_view nameOf(Sound sound);
std::string_view nameOf(Song song);
std::string_view nameOf(Font font);

/// "None" for a name that was not baked.
Sprite findSprite(std::string_view name);
Sound findSound(std::string_view name);
Song findSong(std::string_view name);
Font findFont(std::string_view name);

/// A PNG of the save area (a custom level's icon) as a one-frame sprite with its origin at the top left. None, and the
/// reason logged, for a file that is missing, is no PNG, or is larger than `largest` pixels either way. A picture
/// whose pixels turn out to be damaged draws as nothing.
Sprite loadSavePicture(std::string_view name, int largest = 512);

/// How the name of a CapturedSprite begins.
inline constexpr std::string_view capturedPrefix = "captured:";

/// In alphabetical order.
std::vector<Sound> allSounds();

} // namespace palmora

/*
 * Draws the sprites and fonts that match a list of globs onto one labelled sheet. contactSheet
 * collects the matches as entries, lays them out at the largest scale, repeats the layout at
 * smaller scales while the sheet is too high, and paints the result. The layout only points at the
 * images of the entries, so these must stay alive and in place until the painting is done.
 */
#include "bake/sheet.hpp"

#include "bake/words.hpp"

#include <fmt/format.h>
#include <fnmatch.h>

#include <algorithm>

namespace palmora::bake {
namespace {

constexpr int widestSheet = 1800;
constexpr int comfortableHeight = 1500;
constexpr int largestScale = 6;
constexpr int gap = 4;
constexpr int entryGap = 12;
constexpr Pixel paper{58, 56, 70, 255};
constexpr Pixel backing{112, 116, 128, 255};

struct Entry {
    Image label;
    std::vector<Image> frames;
};

struct Spot {
    const Image* image;
    int x, y;
    int scale; ///< 0 for a label.
};

struct Layout {
    std::vector<Spot> spots;
    Bounds extent;
};

/// Entries flow like words; one that is too long for a row wraps its frames.
Layout layOut(const std::vector<Entry>& entries, int wantedScale) {
    constexpr int room = widestSheet - 2 * entryGap;
    Layout layout;
    int x = entryGap, y = entryGap;
    for (const Entry& entry : entries) {
        const Image& first = entry.frames.front();
        // A wide frame gets a smaller scale than its neighbours: room is 1776, so one 500 pixels
        // wide is drawn at 3. The scale never falls below 1, so a frame wider than the room widens
        // the sheet instead.
        const int scale = std::clamp(room / std::max(first.width, 1), 1, wantedScale);
        const int stepX = first.width * scale + gap, stepY = first.height * scale + gap;
        const int count = static_cast<int>(entry.frames.size());
        // Five frames 100 wide at scale 6 have a stepX of 604, so two fit side by side and they
        // take three rows. An entry needs at least one frame, both for front above and for the
        // upper limit here.
        const int columns = std::clamp(room / stepX, 1, count);
        const int width = std::max(entry.label.width, columns * stepX - gap);
        // The first entry of a row stays there however wide it is, since a new row would give it
        // no more space. The next row starts below the lowest entry so far.
        if (x > entryGap && x + width > entryGap + room) {
            x = entryGap;
            y = layout.extent.bottom;
        }
        layout.spots.push_back({&entry.label, x, y, 0});
        const int top = y + entry.label.height + gap;
        for (int i = 0; i < count; ++i)
            layout.spots.push_back({&entry.frames[i], x + i % columns * stepX, top + i / columns * stepY, scale});
        x += width + entryGap;
        // Rounds the number of rows up: five frames in two columns give (5 + 2 - 1) / 2 = 3. By
        // now x includes the gap at the right edge.
        layout.extent = layout.extent.joined({0, 0, x, top + (count + columns - 1) / columns * stepY + gap});
    }
    return layout;
}

Image filled(int width, int height, Pixel colour) {
    Image image(width, height);
    std::ranges::fill(image.pixels, colour);
    return image;
}

/// Without the margin that is clear in every frame, which would shrink everything on the sheet.
std::vector<Image> framesOf(const BakedSprite& sprite) {
    // One rectangle is shared by all the frames, so a figure that moves between frames still moves
    // on the sheet.
    Bounds used;
    for (const Image& frame : sprite.frames)
        used = used.joined(visibleBounds(frame));
    // A sprite that is clear throughout has nothing to crop to and keeps its full size.
    if (used.empty())
        return sprite.frames;
    // Keeps one pixel of margin where the frame has it. Measuring only the first frame relies on
    // all of them having one size.
    used = {std::max(used.left - 1, 0), std::max(used.top - 1, 0), std::min(used.right + 1, sprite.frames[0].width),
            std::min(used.bottom + 1, sprite.frames[0].height)};
    std::vector<Image> frames;
    for (const Image& frame : sprite.frames)
        frames.push_back(cropped(frame, used));
    return frames;
}

std::vector<Entry> entriesOf(std::string_view patterns, const std::vector<BakedSprite>& sprites,
                             const std::vector<BakedFont>& fonts) {
    const std::vector<std::string> globs = words(patterns, ",");
    const auto wanted = [&](const std::string& name) {
        // fnmatch returns 0 for a match; with no flags it minds upper and lower case, and a star
        // also matches a slash.
        return std::ranges::any_of(
            globs, [&](const std::string& glob) { return fnmatch(glob.c_str(), name.c_str(), 0) == 0; });
    };
    const BakedFont* labelFont = findFont(fonts, "fnt_debug");
    const auto label = [&](const std::string& text) {
        // Without fnt_debug the labels fall back on tinyFont and are put in capitals.
        return labelFont ? labelFont->render(codePoints(text)) : tinyFont().render(upperCased(codePoints(text)));
    };

    std::vector<Entry> entries;
    for (const BakedSprite& sprite : sprites) {
        if (!wanted(sprite.name))
            continue;
        const std::string count = sprite.frames.size() > 1 ? fmt::format(" ({})", sprite.frames.size()) : "";
        entries.push_back(
            {label(fmt::format("{} {}x{}{}", sprite.name, sprite.frames[0].width, sprite.frames[0].height, count)),
             framesOf(sprite)});
    }
    for (const BakedFont& font : fonts)
        if (wanted(font.name))
            entries.push_back(
                {label(fmt::format("{} {}", font.name, font.height)), {font.render(U"PALMORA night 1991? ЖЯ")}});
    return entries;
}

} // namespace

Image contactSheet(std::string_view patterns, const std::vector<BakedSprite>& sprites,
                   const std::vector<BakedFont>& fonts) {
    const std::vector<Entry> entries = entriesOf(patterns, sprites, fonts);
    Layout layout = layOut(entries, largestScale);
    // Stops at scale 2 even if the sheet is still too high.
    for (int scale = largestScale - 1; scale >= 2 && layout.extent.bottom > comfortableHeight; --scale)
        layout = layOut(entries, scale);

    Image sheet = filled(layout.extent.right, layout.extent.bottom, paper);
    for (const Spot& spot : layout.spots) {
        // The backing makes the clear parts of a frame stand out from the paper. Labels, whose
        // scale is 0, get none and are pasted at 1.
        if (spot.scale > 0)
            paste(sheet, filled(spot.image->width, spot.image->height, backing), spot.x, spot.y, spot.scale);
        paste(sheet, *spot.image, spot.x, spot.y, std::max(spot.scale, 1));
    }
    return sheet;
}

} // namespace palmora::bake

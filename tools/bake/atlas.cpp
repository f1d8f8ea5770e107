/*
 * Packs many pictures into few pages, keeping each group on pages of its own. Adding a picture
 * trims it to its visible part and stores that once per group, however often it is used. After all
 * pictures are added, pack gives each stored piece a page and position and draws it there, and
 * placement then translates the index that add returned. The order of adding counts, since
 * pictures that one owner adds in a row are packed together.
 */
#include "bake/atlas.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <optional>

namespace palmora::bake {
namespace {

/// Each picture's edge is repeated this far outward.
constexpr int bleed = 1;

/// The filled height of each column of a page.
class Skyline {
public:
    /// The highest place for a box, which is then taken.
    std::optional<Bounds> place(int width, int height) {
        // The comparison below is strict, so among equally high places the leftmost wins. It stays
        // empty if the box fits nowhere.
        std::optional<Bounds> best;
        for (int x = 0; x + width <= Atlas::pageSize; ++x) {
            // With equal heights here and one to the left, the box rests no lower when moved one
            // column left, and that place has been tried already.
            if (x > 0 && heights[x] == heights[x - 1])
                continue;
            // The box rests on the tallest column under it. Over heights 10, 10 and 4 a box 3 wide
            // starts at 10, and the gap above the 4 is given up.
            const int y = *std::max_element(&heights[x], &heights[x] + width);
            if (y + height <= Atlas::pageSize && (!best || y < best->top))
                best = Bounds{x, y, x + width, y + height};
        }
        if (best)
            std::fill_n(&heights[best->left], width, best->bottom);
        return best;
    }

private:
    // Parentheses make pageSize zeros, where braces would make a single element.
    std::vector<int> heights = std::vector<int>(Atlas::pageSize);
};

// Coordinates outside the picture are clamped to its nearest edge: in one 8 wide, column 8 repeats
// column 7. An empty picture has no edge to clamp to, so the caller must leave it out.
void stamp(Image& page, const Image& picture, int left, int top) {
    for (int y = -bleed; y < picture.height + bleed; ++y)
        for (int x = -bleed; x < picture.width + bleed; ++x)
            page.at(left + x, top + y) =
                picture.at(std::clamp(x, 0, picture.width - 1), std::clamp(y, 0, picture.height - 1));
}

} // namespace

std::size_t Atlas::add(const std::string& groupName, const std::string& owner, const Image& picture) {
    const Bounds visible = visibleBounds(picture);
    Image image = cropped(picture, visible);
    Group& group = groups[groupName];
    const std::size_t hash = std::hash<std::string_view>()(image.bytes());
    const auto [first, last] = group.piecesByHash.equal_range(hash);
    // The hash merely narrows the search. Equal widths and equal pixels imply equal heights, so
    // two shapes with the same pixels are not mixed up.
    const auto twin = std::find_if(first, last, [&](const auto& entry) {
        return pieces[entry.second].image.width == image.width && pieces[entry.second].image.pixels == image.pixels;
    });
    // For a new piece, the size is the index it will get when it is appended below, so nothing
    // else may be appended in between.
    uses.push_back({twin == last ? pieces.size() : twin->second, visible.left, visible.top});
    if (twin == last) {
        // Only the last owner is compared, so new pictures from owners A, B and A again make three
        // lists.
        if (group.piecesByOwner.empty() || group.lastOwner != owner)
            group.piecesByOwner.emplace_back();
        group.lastOwner = owner;
        // An empty picture still gets a piece, so that its index works, but it is never given a
        // place.
        if (!visible.empty())
            group.piecesByOwner.back().push_back(pieces.size());
        group.piecesByHash.emplace(hash, pieces.size());
        pieces.push_back({std::move(image)});
    }
    return uses.size() - 1;
}

void Atlas::packGroup(const std::string& name, Group& group, std::vector<Page>& pages) {
    const auto height = [&](std::size_t piece) { return pieces[piece].image.height; };
    for (auto& owned : group.piecesByOwner)
        std::ranges::stable_sort(owned, std::greater(), height);
    // Relies on the sort above, which puts the tallest piece of each owner first. Tall ones go
    // first overall, and stable sorting keeps the order of adding among equals.
    std::ranges::stable_sort(group.piecesByOwner, std::greater(),
                             [&](const auto& owned) { return owned.empty() ? 0 : height(owned[0]); });

    std::vector<Bounds> extents;
    Skyline skyline;
    // The index of the page that the skyline describes, unset until the first ordinary page is
    // begun.
    std::optional<std::size_t> open;
    for (const auto& owned : group.piecesByOwner) {
        for (const std::size_t index : owned) {
            Piece& piece = pieces[index];
            const Bounds size{0, 0, piece.image.width + 2 * bleed, piece.image.height + 2 * bleed};
            // A piece too large for a page gets one to itself, of its own size. The open page
            // stays open, so later pieces can still fill it.
            const bool oversized = size.right > pageSize || size.bottom > pageSize;
            std::optional<Bounds> place = open && !oversized ? skyline.place(size.right, size.bottom) : std::nullopt;
            const std::size_t page = place ? *open : extents.size();
            if (!place) {
                extents.emplace_back();
                if (!oversized) {
                    open = page;
                    skyline = {};
                }
                // On a fresh skyline a piece that is not oversized always fits, so place has a
                // value from here on.
                place = oversized ? size : skyline.place(size.right, size.bottom);
            }
            extents[page] = extents[page].joined(*place);
            // The pages are appended after this loop, so the size is still the number from earlier
            // groups: with 2 of those, this group's page 1 becomes page 3.
            piece.page = static_cast<int>(pages.size() + page);
            // The position is the picture's own corner, inside its border: a box at 0 puts the
            // picture at 1.
            piece.x = place->left + bleed;
            piece.y = place->top + bleed;
        }
    }
    // Each page is cut to the extent its boxes reach, border included, and not made pageSize
    // square.
    for (std::size_t page = 0; page < extents.size(); ++page)
        pages.push_back({fmt::format("{}-{}", name, page), Image(extents[page].right, extents[page].bottom)});
}

std::vector<Atlas::Page> Atlas::pack() {
    std::vector<Page> pages;
    for (auto& [name, group] : groups)
        packGroup(name, group, pages);
    for (const Piece& piece : pieces)
        if (!piece.image.pixels.empty())
            stamp(pages[piece.page].image, piece.image, piece.x, piece.y);
    return pages;
}

// Meaningful after pack, which sets the page and position. The last two values are how much was
// trimmed on the left and top, so the picture can be drawn where it was before trimming.
Atlas::Placement Atlas::placement(std::size_t picture) const {
    const Use& use = uses[picture];
    const Piece& piece = pieces[use.piece];
    return {piece.page, piece.x, piece.y, piece.image.width, piece.image.height, use.left, use.top};
}

} // namespace palmora::bake

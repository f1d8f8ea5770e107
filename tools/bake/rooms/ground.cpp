/*
 * Turns a room's ground lines, floors and walls into tiles appended to `room.tiles`. `readGround`
 * parses a line and hands it to `layFloor` or `layMarking`; of the two, `layFloor` alone also
 * records its area in `room.floors`, which `floorAt` searches. `wearFloors` depends on that
 * record, so it has to run after the floors are laid, and `dressWalls` reads `room.instances`, so
 * the walls must be placed before it. Chance comes from `Dice` seeded with the room's name and a
 * position, so an unchanged room bakes to the same tiles again.
 */
#include "bake/rooms/ground.hpp"

#include "bake/rooms/dice.hpp"

#include <algorithm>
#include <ranges>

namespace palmora::bake::rooms {
namespace {

constexpr int variantOdds = 4;   ///< One square of floor in so many shows a variant.
constexpr int wearPitch = 44;    ///< A mark of wear is tried once in each square of this size.
constexpr int shadeMargin = 12;  ///< How far the shade reaches from either face of a wall.
constexpr int jointOverlap = 12; ///< Covers the shadow that one wall throws on another where they meet.

// In C++ the remainder of a negative value is negative, so the period is added once more: -5 with
// a period of 32 gives 27.
int wrapped(int value, int period) {
    return (value % period + period) % period;
}

Area whole(const BakedSprite& set) {
    return {0, 0, set.frames[0].width, set.frames[0].height};
}

/// Repeats a whole picture from the area's own corner, as road markings and kerbs need.
void layMarking(Room& room, const BakedSprite& set, Area area, int depth) {
    const Area size = whole(set);
    for (int y = 0; y < area.height; y += size.height)
        for (int x = 0; x < area.width; x += size.width) {
            // The last column and row are clipped to the area: a picture 32 wide over a width of
            // 70 is laid as 32, 32 and 6 pixels.
            const Area source{0, 0, std::min(size.width, area.width - x), std::min(size.height, area.height - y)};
            room.tiles.push_back({&set, source, {area.x + x, area.y + y}, depth});
        }
}

// Tests the three far corners only, since the caller has already found `floor` at `at` itself.
bool liesWhollyOn(const Room& room, const BakedSprite* floor, Point at, int size) {
    const int far = size - 1;
    return floorAt(room, {at.x + far, at.y}) == floor && floorAt(room, {at.x, at.y + far}) == floor &&
           floorAt(room, {at.x + far, at.y + far}) == floor;
}

/// The walls and windows that meet at one point of the plan.
struct Joint {
    const Placed* left = nullptr;
    const Placed* right = nullptr;
    const Placed* up = nullptr;
    const Placed* down = nullptr;
};

bool takesPosts(const Placed* piece) {
    return piece && !tag(*piece->sprite, "post").empty();
}

/// The post matches the first wall there is, and is plain between windows.
void addPost(Room& room, Point at, std::initializer_list<const Placed*> pieces, const BakedSprite& posts) {
    // The order of `pieces` is the order of preference. The tag's number picks the post from the
    // strip, so cell 2 is cut from x 16.
    const auto wall = std::ranges::find_if(pieces, takesPosts);
    const int cell = wall == pieces.end() ? 0 : (*wall)->line.whole(tag(*(*wall)->sprite, "post"));
    room.tiles.push_back({&posts, {cell * wallThickness, 0, wallThickness, wallThickness}, at, depth::post});
}

void dressJoint(Room& room, Point at, const Joint& joint, const Names& names) {
    const Line wholeFile{{room.source}, ""};
    const BakedSprite& posts = names.tileSet("tlCorners", wholeFile);
    if ((joint.left || joint.right) && (joint.up || joint.down)) {
        // Right and down pieces start at this very point, so their first 12 pixels are laid again
        // at the post's depth. Left and up pieces end just before it and need no such cover.
        if (takesPosts(joint.right))
            room.tiles.push_back({joint.right->sprite, {0, 0, jointOverlap, wallThickness}, at, depth::post});
        if (takesPosts(joint.down))
            room.tiles.push_back({joint.down->sprite, {0, 0, wallThickness, jointOverlap}, at, depth::post});
        // With nothing running on to the right or down, the post stands past the ends of both
        // walls and gets a shadow of its own.
        if (!joint.right && !joint.down) {
            const BakedSprite& shadow = names.tileSet("tilPostShadow", wholeFile);
            room.tiles.push_back({&shadow, whole(shadow), {at.x + wallShadow, at.y + wallShadow}, depth::shade});
        }
        return addPost(room, at, {joint.right, joint.down, joint.left, joint.up}, posts);
    }
    // Past the corner case only one axis is in use, so these two are either left and right or up
    // and down.
    const Placed* before = joint.left ? joint.left : joint.up;
    const Placed* after = joint.right ? joint.right : joint.down;
    if (before && after && before->sprite == after->sprite)
        return;
    // A post covers the start of the piece after the joint, or else the last 8 pixels of the piece
    // before it: a wall from x 64 ends at 96, and its post goes to 88.
    if (takesPosts(after))
        addPost(room, at, {after}, posts);
    else if (takesPosts(before))
        addPost(room, joint.left ? Point{at.x - wallThickness, at.y} : Point{at.x, at.y - wallThickness}, {before},
                posts);
}

} // namespace

// Squares sit on a grid counted from the room's origin, not from the area's corner, so floors of
// one set line up where they meet. With a side of 32, an area from x 40 begins 8 pixels into the
// square at 32, takes 24 pixels of it and goes on at 64.
void layFloor(Room& room, const BakedSprite& set, Area area, int depth) {
    const int side = set.frames[0].height;
    const int variants = std::max(1, set.frames[0].width / side);
    for (int y = area.y; y < area.y + area.height; y += side - wrapped(y, side))
        for (int x = area.x; x < area.x + area.width; x += side - wrapped(x, side)) {
            const Point inside{wrapped(x, side), wrapped(y, side)};
            // The seed uses the square's full corner, not the clipped one, so two areas of one set
            // that share a square show the same variant in it.
            Dice dice(fmt::format("{} {} {}", room.name, x - inside.x, y - inside.y));
            const int variant = dice.below(variantOdds) == 0 && variants > 1 ? 1 + dice.below(variants - 1) : 0;
            const Area source{variant * side + inside.x, inside.y, std::min(side - inside.x, area.x + area.width - x),
                              std::min(side - inside.y, area.y + area.height - y)};
            room.tiles.push_back({&set, source, {x, y}, depth});
        }
    room.floors.push_back({&set, area});
}

void readGround(Room& room, const Line& line, const Names& names) {
    std::vector<std::string> words = line.words();
    std::optional<int> depth;
    // The depth may only come last. It is taken off first so that the word counts below hold with
    // or without it.
    if (words.back().starts_with("depth=")) {
        depth = line.whole(split(words.back(), "=").back());
        words.pop_back();
    }
    const bool isFloor = !words.empty() && words[0] == "floor";
    if (isFloor)
        words.erase(words.begin());
    if (words.size() != 5 && (isFloor || words.size() != 3))
        line.fail("expected 'floor SET X Y W H', 'SET X Y W H' or 'SET X Y'");
    const BakedSprite& set = names.tileSet(words[0], line);
    // The picture's own size stands when a marking gives no width and height; a floor must give
    // both.
    Area area = whole(set);
    area.x = line.whole(words[1]);
    area.y = line.whole(words[2]);
    if (words.size() == 5) {
        area.width = line.whole(words[3]);
        area.height = line.whole(words[4]);
    }
    if (isFloor)
        layFloor(room, set, area, depth.value_or(depth::floor));
    else
        layMarking(room, set, area, depth.value_or(depth::marking));
}

const BakedSprite* floorAt(const Room& room, Point point) {
    // Later floors cover earlier ones, so the search runs backwards. Order alone decides, whatever
    // depth a floor was given.
    for (const Floor& floor : room.floors | std::views::reverse)
        if (floor.area.contains(point))
            return floor.set;
    return nullptr;
}

void wearFloors(Room& room, const Names& names, const Line& blame) {
    for (int y = 0; y < room.height; y += wearPitch)
        for (int x = 0; x < room.width; x += wearPitch) {
            Dice dice(fmt::format("{} wear {} {}", room.name, x, y));
            // Braces fix the order of the two draws, x before y. As plain function arguments they
            // could be drawn either way round, and the marks would move between compilers.
            const Point at{x + dice.below(wearPitch), y + dice.below(wearPitch)};
            const BakedSprite* floor = floorAt(room, at);
            const std::string wear = floor ? tag(*floor, "wear") : "";
            if (wear.empty())
                continue;
            const BakedSprite& marks = names.tileSet(wear, blame);
            const int side = marks.frames[0].height;
            const int mark = dice.below(marks.frames[0].width / side);
            if (liesWhollyOn(room, floor, at, side))
                room.tiles.push_back({&marks, {mark * side, 0, side, side}, at, depth::wear});
        }
}

void dressWalls(Room& room, const Names& names) {
    std::map<Point, Joint> joints;
    for (const Placed& piece : room.instances) {
        if ((piece.role != Role::wall && piece.role != Role::window) || !piece.sprite ||
            piece.number("visible", 1) == 0)
            continue;
        const Point at{static_cast<int>(piece.x), static_cast<int>(piece.y)};
        const bool across = piece.kind.ends_with('H');
        const BakedSprite& shade = names.tileSet(across ? "tilShadeH" : "tilShadeV", piece.line);
        const Point corner = across ? Point{at.x, at.y - shadeMargin} : Point{at.x - shadeMargin, at.y};
        room.tiles.push_back({&shade, whole(shade), corner, depth::shade});
        // Each piece is entered at both its ends: a horizontal one at 64, 32 is `right` of that
        // joint and `left` of the joint at 96, 32. Pieces share a joint only if these points are
        // equal exactly.
        if (across)
            joints[at].right = joints[{at.x + wallLength, at.y}].left = &piece;
        else
            joints[at].down = joints[{at.x, at.y + wallLength}].up = &piece;
    }
    // Joints can be dressed only once every piece is entered. The pointers in them stay good
    // because dressing adds tiles and leaves `room.instances` alone.
    for (const auto& [at, joint] : joints)
        dressJoint(room, at, joint, names);
}

} // namespace palmora::bake::rooms

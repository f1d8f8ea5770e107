/*
 * Resolves the names that room files use for sprites, tile sets, kinds and rooms. Most lookups
 * take the `Line` that holds the name and fail there if it is unknown, so their callers get a
 * valid result or an exception. `findSprite` and `guess` are the lenient ones and may give a null
 * sprite. `guess` tries the patterns in order to find a kind's role and picture.
 */
#include "bake/rooms/names.hpp"

#include <algorithm>
#include <regex>

namespace palmora::bake::rooms {
namespace {

struct KindPattern {
    std::regex name; ///< Without "obj".
    Role role;
    const char* sprite; ///< What the room's picture shows; $1 is the first bracket of the name.
};

KindPattern row(const char* name, Role role, const char* sprite) {
    return {std::regex(name), role, sprite};
}

/// The baker runs before the game is compiled, so it knows the families by their names. The first match holds.
const KindPattern kindPatterns[] = {
    row("(?:Editor)?((?:Brick|Soft|Porch|Sewer|Wood|Renovation)?Wall[HV])", Role::wall, "spr$1"),
    row("(WoodWindow[HV])", Role::window, "spr$1"),
    row("(?:Editor)?((?:Attic|Cell|Steel|Vault)?Door(?:[HV]2?|Wardrobe)?)", Role::door, "spr$1"),
    row("Furniture|Solid", Role::obstacle, ""),
    row("Camera", Role::other, "sprCameraMount"),
    row("MethExplosion", Role::other, ""),
    row("(EGangIdle.*)", Role::enemy, "spr$1"),
    row("(EGang|EMafia|Colombian|Guard|Soldier)Melee.*", Role::enemy, "spr$1WalkKnife"),
    row("(EGang|EMafia|Colombian|Guard|Soldier)(?:Static|Patrol|Random|Dodger|Hiding|Fat.*|Idle.*)", Role::enemy,
        "spr$1WalkShotgun"),
    row("EPolice.+", Role::enemy, "sprPoliceWalkShotgun"),
    row("FatPolice|CasinoEnemy", Role::enemy, ""),
    row("Dog(?:Patrol)?", Role::enemy, "sprDogWalk"),
    row("Player(Bear|Cobra|Henchman|Tiger|Zebra|SwanChainsaw)", Role::player, "spr$1WalkUnarmed"),
    row("(Cop|Rat|Son|Writer|Zazed|PigButcher)", Role::player, "spr$1WalkUnarmed"),
    row("(FansVan|CopCar|CobraCar|HenchmanCar|SonCar|Taxi)", Role::vehicle, "spr$1"),
    row("Nextroom", Role::zone, ""),
    row("(?:Editor|Big)?Elevator", Role::lift, "sprElevatorFloor"),
    row("(.*)", Role::other, "spr$1"),
};

} // namespace

// Stores pointers into `baked`, so that vector must outlive this object and must not grow or move
// its elements. If two sprites share a name, the later one is kept.
Names::Names(const std::vector<BakedSprite>& baked, std::set<std::string> kinds, std::vector<std::string> rooms)
    : kinds(std::move(kinds)), rooms(std::move(rooms)) {
    for (const BakedSprite& sprite : baked)
        sprites[sprite.name] = &sprite;
}

const BakedSprite* Names::findSprite(const std::string& name) const {
    const auto found = sprites.find(name);
    return found == sprites.end() ? nullptr : found->second;
}

const BakedSprite& Names::sprite(const std::string& name, const Line& line) const {
    const BakedSprite* found = findSprite(name);
    if (!found)
        line.fail("there is no sprite named {}", name);
    return *found;
}

// Callers read `frames[0]` of a tile set unchecked, which this test for exactly one frame makes
// possible.
const BakedSprite& Names::tileSet(const std::string& name, const Line& line) const {
    const BakedSprite& found = sprite(name, line);
    if (found.frames.size() != 1)
        line.fail("{} has {} frames, and a tile set has one", name, found.frames.size());
    return found;
}

void Names::requireKind(const std::string& name, const Line& line) const {
    if (!kinds.contains(name))
        line.fail("there is no kind named {} in src/catalog/kinds.def", name);
}

void Names::requireRoom(const std::string& name, const Line& line) const {
    if (std::ranges::find(rooms, name) == rooms.end())
        line.fail("there is no room named {} in src/catalog/rooms.def", name);
}

// Neighbours follow the order of the list given to the constructor. With three rooms, an offset of
// 1 from the last gives index 3 and is refused, as is -1 from the first.
const std::string& Names::neighbour(const std::string& room, int offset, const Line& line) const {
    const auto place = std::ranges::find(rooms, room) - rooms.begin() + offset;
    if (place < 0 || place >= std::ssize(rooms))
        line.fail("no room comes {} {}", offset > 0 ? "after" : "before", room);
    return rooms[place];
}

KindGuess Names::guess(const std::string& kind) const {
    // Drops the first three characters without checking that they are "obj"; a shorter kind makes
    // `substr` throw. The result needs a variable of its own because `match` points into it.
    const std::string name = kind.substr(std::string_view("obj").size());
    std::smatch match;
    for (const KindPattern& pattern : kindPatterns) {
        // The whole name has to match, not a part, so a specific row must stand above the
        // catch-all at the end of the table.
        if (!std::regex_match(name, match, pattern.name))
            continue;
        // For `objEditorBrickWallH` the bracket holds `BrickWallH`, which gives `sprBrickWallH`.
        // Only if that sprite is missing are the marked names tried, and they use the full name
        // instead of the bracket.
        const BakedSprite* sprite = findSprite(match.format(pattern.sprite));
        // The sprites of the props that the level editor offers carry its mark.
        for (const char* marked : {"sprTArn", "sprTarn"})
            sprite = sprite ? sprite : findSprite(marked + name);
        // The role holds even when no sprite was found, so the pointer has to be tested before
        // use.
        return {pattern.role, sprite};
    }
    return {};
}

// `otherwise` stands in for a missing tag only; a tag that is present but empty comes back empty.
std::string tag(const BakedSprite& sprite, const std::string& name, const std::string& otherwise) {
    const auto found = sprite.tags.find(name);
    return found == sprite.tags.end() ? otherwise : found->second;
}

} // namespace palmora::bake::rooms

/*
 * Turns the lines of a room's place block, and the edges of its plan, into instances of the room.
 * Each thing goes through begin, which settles kind, picture, role and depth, then gets its
 * position, steps and pushes, and ends in add, which records it. Two occupancies grow along the
 * way: taken stops pushes and rejects furniture in walls, and cluttered keeps litter off other
 * things. Both know only what was placed before, so the order of lines matters.
 */
#include "bake/rooms/placing.hpp"

#include "bake/rooms/dice.hpp"
#include "bake/rooms/record.hpp"

#include <cmath>

namespace palmora::bake::rooms {
namespace {

/// What `data-class` makes of a sprite that is placed by its own name.
struct FurnishingClass {
    const char* kind;
    int depth;
    int shadow; ///< How far its shadow falls; 0 for none.
};

const std::map<std::string, FurnishingClass> classes{
    {"furniture", {"objFurniture", 2, 2}},    {"solid", {"objSolid", -1, 3}},     {"decor", {"objDecoration", 3, 1}},
    {"litter", {"objDecoration", 20, 0}},     {"rug", {"objDecoration", 996, 0}}, {"light", {"objDecoration", 15, 0}},
    {"overhead", {"objDecoration", -100, 8}},
};

struct Side {
    Point toward;
    double angle; ///< Furnishings are drawn with their backs to the north.
};

const std::map<char, Side> sides{{'N', {{0, -1}, 0}}, {'W', {{-1, 0}, 90}}, {'S', {{0, 1}, 180}}, {'E', {{1, 0}, 270}}};

constexpr int longestSlide = 96;
constexpr double shadowAlpha = 0.4;
constexpr int scatterAttempts = 30;

const FurnishingClass& classOf(const BakedSprite& sprite, const Line& line) {
    const auto found = classes.find(tag(sprite, "class", "decor"));
    if (found == classes.end())
        line.fail("the source of {} gives it the unknown class '{}'", sprite.name, tag(sprite, "class"));
    return found->second;
}

bool namesSides(const std::string& word) {
    return word.size() <= 2 && word.find_first_not_of("NESW") == std::string::npos;
}

bool isFurnishing(const Placed& placed) {
    return placed.sprite &&
           (placed.kind == "objDecoration" || placed.kind == "objFurniture" || placed.kind == "objSolid");
}

// Asks for the class and not the kind, as rugs and lights are objDecoration too but are no
// clutter.
bool isClutter(const Placed& placed) {
    const std::string sort = placed.sprite ? tag(*placed.sprite, "class") : "";
    return sort == "decor" || sort == "litter";
}

bool takesRoom(Role role) {
    return role == Role::wall || role == Role::window || role == Role::door || role == Role::obstacle;
}

} // namespace

// The division rounds the sprite's origin down to whole wall lengths of 32, so an origin of 40
// moves the position by 32 and one of 20 by nothing.
void Placer::placeEdge(const Line& line, Point at) {
    Words words = line.words();
    // A door hung from the far side of its doorway has its origin there.
    if (const BakedSprite* sprite = names.guess(words[0]).sprite)
        at = {at.x + sprite->originX / wallLength * wallLength, at.y + sprite->originY / wallLength * wallLength};
    // The result reads like a written line: 'objEditorDoorH 64 32 solid=1'.
    words.insert(words.begin() + 1, {std::to_string(at.x), std::to_string(at.y)});
    place(line, words);
}

void Placer::read(const Line& line) {
    const Words words = line.words();
    if (words[0] == "repeat")
        repeat(line, words);
    else if (words[0] == "scatter")
        scatter(line, words);
    else if (words[0] == "spot" && words.size() == 3)
        room.spots.push_back({line, {line.whole(words[1]), line.whole(words[2])}});
    else
        place(line, words);
}

void Placer::repeat(const Line& line, const Words& words) {
    if (words.size() < 5)
        line.fail("expected 'repeat COUNT DX DY' and then a thing to place");
    // 'repeat 3 32 0' before a thing at x 100 places it at 100, 132 and 164. Each copy is pushed
    // and checked for itself, so an earlier copy can stop a later one.
    for (int i = 0; i < line.whole(words[1]); ++i)
        place(line, {words.begin() + 4, words.end()}, {i * line.whole(words[2]), i * line.whole(words[3])});
}

void Placer::scatter(const Line& line, const Words& words) {
    constexpr int firstSprite = 6;
    if (words.size() <= firstSprite)
        line.fail("expected 'scatter COUNT X Y W H' and then sprites");
    const Area area{line.whole(words[2]), line.whole(words[3]), line.whole(words[4]), line.whole(words[5])};
    if (area.width <= 0 || area.height <= 0)
        line.fail("there is no room in that rectangle");
    Dice dice(line.text);
    for (int i = 0; i < line.whole(words[1]); ++i) {
        // Sprites take turns: two of them and a count of 5 give a, b, a, b, a.
        Placed litter = begin(line, words[firstSprite + i % (words.size() - firstSprite)]);
        if (!isFurnishing(litter))
            line.fail("only sprites can be scattered");
        litter.placedAngle = dice.below(360);
        if (litter.sprite->frames.size() > 1)
            addNumber(litter, "image_index", dice.below(static_cast<int>(litter.sprite->frames.size())));
        // A piece that hits something in all 30 tries is left out without a report. Only its
        // origin is kept within the rectangle; its edges may reach beyond.
        for (int attempt = 0; attempt < scatterAttempts; ++attempt) {
            litter.x = area.x + dice.below(area.width);
            litter.y = area.y + dice.below(area.height);
            if (!cluttered.hit(footprint(litter))) {
                addShadow(litter);
                add(litter);
                break;
            }
        }
    }
}

Placed Placer::begin(const Line& line, const std::string& name) const {
    Placed placed;
    placed.line = line;
    // The prefix alone sends a name down this branch, so a misspelt kind is never looked up as a
    // sprite.
    if (name.starts_with("obj") || names.isKind(name)) {
        names.requireKind(name, line);
        const KindGuess guess = names.guess(name);
        placed.kind = name;
        placed.role = guess.role;
        placed.sprite = guess.sprite;
        if (takesRoom(guess.role))
            placed.usualDepth = guess.role == Role::wall ? depth::wall : depth::door;
        // A kind without a role of its own borrows one from its picture's class: 'solid' gives the
        // role of objSolid and depth -1, while the kind stays.
        if (guess.role == Role::other && guess.sprite && !tag(*guess.sprite, "class").empty()) {
            placed.role = names.guess(classOf(*guess.sprite, line).kind).role;
            placed.usualDepth = classOf(*guess.sprite, line).depth;
        }
        return placed;
    }
    placed.sprite = &names.sprite(name, line);
    const FurnishingClass& sort = classOf(*placed.sprite, line);
    placed.kind = sort.kind;
    placed.role = names.guess(placed.kind).role;
    // These steps come before those written on the line, so the line can still override them.
    // Without a 'rate' in its source a sprite gets speed 0.
    addName(placed, "sprite_index", name);
    addNumber(placed, "image_speed", line.number(tag(*placed.sprite, "rate", "0")));
    addNumber(placed, "depth", line.number(tag(*placed.sprite, "depth", std::to_string(sort.depth))));
    return placed;
}

void Placer::place(const Line& line, Words words, Point shift) {
    const bool onLast = words.size() > 1 && words[1] == "on";
    if (onLast)
        words.erase(words.begin() + 1);
    if (words.size() < 3)
        line.fail("expected a kind or a sprite, then X and Y");
    Placed placed = begin(line, words[0]);
    placed.x = line.number(words[1]) + shift.x;
    placed.y = line.number(words[2]) + shift.y;
    auto word = words.begin() + 3;
    std::string pushes;
    if (word != words.end() && namesSides(*word)) {
        pushes = *word++;
        placed.placedAngle = sides.at(pushes[0]).angle;
    }
    // Steps begin with a letter, so anything else here is an angle. It replaces the one that came
    // with the side: 'N 45' is pushed north but turned by 45.
    if (word != words.end() && !std::isalpha(static_cast<unsigned char>(word->front())))
        placed.placedAngle = line.number(*word++);
    // Comes after the angle, to which it adds the support's, and before the steps, so that a
    // written depth is applied later.
    if (onLast)
        standOnLast(placed);
    for (; word != words.end(); ++word) {
        if (*word == "unchecked")
            placed.checked = false;
        else
            addStep(placed, *word, room, names);
    }
    // Steps may change the picture, so the pushes come after them. 'NW' slides north first, then
    // west from there.
    for (const char side : pushes)
        slide(placed, side);
    // What stands on something does not become the support itself, so several lines with 'on' can
    // share one table.
    if (!onLast) {
        support = placed;
        addShadow(placed);
    }
    add(placed);
}

void Placer::standOnLast(Placed& placed) const {
    if (!support)
        placed.line.fail("'on' needs something placed before it");
    // The written position counts in the support's own frame and so turns along with it; rounding
    // brings it back to whole pixels.
    const auto [x, y] = Pose(*support).toRoom(placed.x, placed.y);
    placed.x = std::round(x);
    placed.y = std::round(y);
    placed.placedAngle += support->angle();
    placed.checked = false;
    if (isFurnishing(placed))
        addNumber(placed, "depth", support->drawDepth() - 1);
}

void Placer::slide(Placed& placed, char side) const {
    if (!placed.sprite)
        placed.line.fail("the baker knows no picture of {}, so it cannot push it against a wall", placed.kind);
    const std::vector<Point> pixels = footprint(placed);
    const Point toward = sides.at(side).toward;
    // It may start a little inside what it is pushed against, and then backs out.
    int distance = 0;
    // Starting 3 pixels inside, this ends at -3 and the next loop stays there. Starting 5 pixels
    // clear, this does nothing and the next loop ends at 5.
    while (distance > -longestSlide && taken.hit(pixels, {toward.x * distance, toward.y * distance}))
        --distance;
    while (distance < longestSlide && !taken.hit(pixels, {toward.x * (distance + 1), toward.y * (distance + 1)}))
        ++distance;
    // A negative distance means that the start itself was hit, so the lookup below has a result.
    if (distance < -wallLength / 2)
        placed.line.fail("it starts inside line {}", room.instances[*taken.hit(pixels)].line.place.line);
    if (distance == longestSlide)
        placed.line.fail("nothing stops it within {} pixels to the {}", longestSlide, side);
    placed.x += toward.x * distance;
    placed.y += toward.y * distance;
}

void Placer::add(Placed placed) {
    // Only a hit on a wall, window or door is a fault; obstacles may overlap one another.
    if (placed.role == Role::obstacle && placed.checked)
        if (const auto other = taken.hit(footprint(placed)); other && room.instances[*other].role != Role::obstacle)
            placed.line.fail("it stands in the {} at {}, {}", room.instances[*other].kind, room.instances[*other].x,
                             room.instances[*other].y);
    // Hits come back as indexes into room.instances, so this must be the place that the instance
    // gets when it is appended below.
    const int index = static_cast<int>(room.instances.size());
    if (takesRoom(placed.role))
        taken.add(placed, index);
    if (takesRoom(placed.role) || isClutter(placed))
        cluttered.add(placed, index);
    room.instances.push_back(std::move(placed));
}

/// A shadow is an instance of its own, so that it falls the same way however the furnishing is turned.
void Placer::addShadow(const Placed& caster) {
    const int reach = isFurnishing(caster) ? classOf(*caster.sprite, caster.line).shadow : 0;
    // A field that is settled in the game cannot be copied to another instance now, so such a
    // caster gets no shadow.
    if (reach == 0 || !caster.computed.empty())
        return;
    Placed shadow = begin(caster.line, "objDecoration");
    shadow.sprite = caster.sprite;
    shadow.x = caster.x + reach;
    shadow.y = caster.y + reach;
    shadow.placedAngle = caster.angle();
    addName(shadow, "sprite_index", caster.sprite->name);
    for (const char* field : {"image_speed", "image_index", "image_xscale", "image_yscale", "visible"})
        if (caster.numbers.contains(field))
            addNumber(shadow, field, caster.number(field));
    // At least one step behind the caster, and never in front of depth::shadow.
    addNumber(shadow, "depth", std::max<double>(depth::shadow, caster.drawDepth() + 1));
    addNumber(shadow, "image_blend", 0);
    addNumber(shadow, "image_alpha", shadowAlpha);
    // Bypasses add, so shadows neither stop anything nor count as clutter.
    room.instances.push_back(std::move(shadow));
}

} // namespace palmora::bake::rooms

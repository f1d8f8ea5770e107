/*
 * Joins wall pieces into long runs, draws them, and stops sliding things at solids. Merging leaves
 * one instance with a long mask, and drawing reads that mask to repeat the piece's sprite along
 * the run. Walls and glass can be switched between solid and not, and the checks for sliding
 * things see only what is solid at that moment.
 */
#include "frame/walls.hpp"

#include "assets/building.hpp"

namespace palmora {
namespace {

constexpr int pieceLength = 32;
constexpr double pieceThickness = 8;
constexpr int longestRun = 40;
constexpr Point shadowOffset{3, 3};
/// The furthest that a sliding thing steps back out of a solid that it has swung into.
constexpr double swingBack = 4;

constexpr Traits wallOf(Sprite sprite) {
    return {.sprite = sprite, .depth = objWall::layer, .solid = true};
}

/// The piece's sprite, as scaled.
Point sizeOf(const Instance& wall) {
    // Measures the sprite and not the mask, so a merged run still gives the size of one piece. A
    // mirrored scale counts as positive.
    const SpriteInfo& sprite = spriteInfo(wall.sprite_index);
    return {sprite.width * abs(wall.image_xscale), sprite.height * abs(wall.image_yscale)};
}

/// One pixel along the piece, or nothing for a square one.
Point runOf(const Instance& wall) {
    const Point size = sizeOf(wall);
    return {size.x > size.y ? 1.0 : 0.0, size.y > size.x ? 1.0 : 0.0};
}

bool isDinerWindow(const Instance& wall) {
    return wall.is<objDinerWindowLeft>() || wall.is<objDinerWindowRight>() || wall.is<objDinerWindowTop>() ||
           wall.is<objDinerWindowBottom>();
}

void removeDoublesOf(const Instance& wall) {
    // Overlapping is not enough: only a piece of the same kind at exactly the same place is a
    // double.
    for (Instance* other : wall.allMeeting(wall.kind(), wall.position()))
        if (other->position() == wall.position())
            other->destroy();
}

void mergeRunFrom(Instance& head) {
    const Point size = sizeOf(head);
    const Point along = runOf(head);
    const bool thin = size.x == pieceThickness || size.y == pieceThickness;
    // A piece of the same kind just before this one means that the run starts earlier. With pieces
    // at 0, 32 and 64, the one at 32 looks at 24, meets the first and leaves the merging to it.
    if (!thin || along == Point{} || head.meeting(head.kind(), head.position() - along * pieceThickness))
        return;

    int pieces = 1;
    for (; pieces < longestRun; ++pieces) {
        const Point place = head.position() + along * (pieceLength * pieces);
        Instance* piece = atPoint(head.kind(), place, &head);
        // A gap, or a piece that is off its exact place, ends the run.
        if (!piece || piece->position() != place)
            break;
        piece->destroy();
    }
    // Three pieces across give sprWallH96. The name ignores the wall's own sprite, so a mask must
    // exist for each length from 64 to 1280, both ways.
    if (pieces > 1)
        head.mask_index = Sprite((along.x > 0 ? "sprWallH" : "sprWallV") + std::to_string(pieces * pieceLength));
}

void addCorners(KindId horizontalWall, KindId corner) {
    // Looks 8 right and 8 up for a wall to join. The corner goes one piece length along, which is
    // the wall's end only while it is unmerged.
    for (const Instance& wall : all(horizontalWall))
        if (wall.meets<objWall>(wall.position() + Point{pieceThickness, -pieceThickness}))
            spawn(corner, wall.position() + Point{pieceLength, 0});
}

void switchWalls(bool solid) {
    // The kinds here and in isWallOrGlass must stay the same. Other solids, such as furniture, are
    // not touched.
    setSolid<objWall, objGlassPanel, objRenovationWallV, objRenovationWallH>(solid);
}

} // namespace

void objWall::create() {
    mask_index = sprite_index;
}

void objWall::draw() {
    const Point along = runOf(*this);
    const SpriteInfo& mask = spriteInfo(mask_index.get() ? mask_index : sprite_index);
    // A square piece has no run, so its length is 0 and the loop draws nothing.
    const double length = along.x * mask.width + along.y * mask.height;
    // Most walls of a floor lie far outside the view.
    const Point end = position() + along * length + shadowOffset;
    if (!canShowSprite(sprite_index, {x, y, end.x, end.y}, look()))
        return;
    for (double offset = 0; offset < length; offset += pieceLength) {
        const Point at = position() + along * offset;
        // The shadow goes first. Where it reaches past the end of its piece, the next piece covers
        // it.
        drawSprite(sprite_index, image_index, at + shadowOffset, look().shadow());
        drawSprite(sprite_index, image_index, at);
    }
}

#define WALL_KIND(name, sprite)                                                                                        \
    struct name : Kind<name, objWall> {                                                                                \
        static constexpr Traits traits = wallOf(sprite);                                                               \
    };                                                                                                                 \
    REGISTER_KINDS(name)

WALL_KIND(objEditorWallH, sprWallH);
WALL_KIND(objEditorWallV, sprWallV);
WALL_KIND(objEditorBrickWallH, sprBrickWallH);
WALL_KIND(objEditorBrickWallV, sprBrickWallV);
WALL_KIND(objEditorSoftWallH, sprSoftWallH);
WALL_KIND(objEditorSoftWallV, sprSoftWallV);
WALL_KIND(objEditorPorchWallH, sprPorchWallH);
WALL_KIND(objEditorPorchWallV, sprPorchWallV);
WALL_KIND(objSewerWallH, sprSewerWallH);
WALL_KIND(objSewerWallV, sprSewerWallV);
WALL_KIND(objWoodWallH, sprWoodWallH);
WALL_KIND(objWoodWallV, sprWoodWallV);
WALL_KIND(objDinerWindowTop, sprWindowH);
WALL_KIND(objDinerWindowBottom, sprWindowH);
WALL_KIND(objDinerWindowLeft, sprWindowV);
WALL_KIND(objDinerWindowRight, sprWindowV);
// The unseen square that closes the gap where two walls meet.
WALL_KIND(objWallCorner, sprWallCorner);

#undef WALL_KIND

/// The same for brick, kept only under something solid.
struct objBrickWallCorner : Kind<objBrickWallCorner, objWall> {
    static constexpr Traits traits = wallOf(sprBrickWallCorner);

    void create() override {
        Base::create();
        // Sees only what is solid now, so a corner made while the walls are switched off may
        // remove itself.
        if (placeFree({x, y - pieceThickness}))
            destroy();
    }
};

REGISTER_KINDS(objWall, objBrickWallCorner, objSolid, objFurniture, objDecoration);

void scrMoveSolidOn() {
    switchWalls(true);
}

void scrMoveSolidOff() {
    switchWalls(false);
}

void stopShortOfSolids(Instance& thing) {
    // What the motion after the step moves it by.
    const double travel = abs(thing.speed) - thing.friction;
    if (!above(travel, 0))
        return;
    // A negative speed moves the thing backwards, so the look ahead turns round with it.
    const double heading = thing.speed < 0 ? thing.direction + 180 : thing.direction.get();
    // Turning as it slides, it can have swung a corner into one.
    if (!thing.placeFree(thing.position())) {
        thing.moveOutOfSolid(heading + 180, swingBack);
        thing.speed = 0;
        return;
    }
    // Tries each unit of the way and then its end: a travel of 2.5 is tried at 1, 2 and 2.5.
    // Trying the end alone could miss a thin wall in between.
    for (double reach = 1;; reach += 1) {
        if (!thing.placeFree(thing.position() + polar(min(reach, travel), heading))) {
            thing.moveToContact(heading, travel);
            thing.speed = 0;
            return;
        }
        if (reach >= travel)
            return;
    }
}

void keepOutOfWalls(Instance& thing) {
    if (thing.speed == 0)
        return;
    scrMoveSolidOn();
    stopShortOfSolids(thing);
    // Leaves the walls off whatever they were before, so a caller that needs them solid must
    // switch them on again.
    scrMoveSolidOff();
}

bool isWallOrGlass(const Instance& thing) {
    return thing.is<objWall>() || thing.is<objGlassPanel>() || thing.is<objRenovationWallV>() ||
           thing.is<objRenovationWallH>();
}

void scrAddCollisionCorners() {
    addCorners(kindOf<objEditorWallH>, kindOf<objWallCorner>);
    addCorners(kindOf<objEditorBrickWallH>, kindOf<objBrickWallCorner>);
    addCorners(kindOf<objSewerWallH>, kindOf<objWallCorner>);
}

void scrWallReplace() {
    // Doubles go first, because merging takes only one piece from each place and would leave the
    // other behind. Diner windows are neither thinned out nor merged.
    for (const objWall& wall : all<objWall>())
        if (!isDinerWindow(wall))
            removeDoublesOf(wall);
    for (objWall& wall : all<objWall>())
        if (!isDinerWindow(wall))
            mergeRunFrom(wall);
    // Covers the diner windows too, so that no wall is left without a mask.
    for (objWall& wall : all<objWall>())
        if (!wall.mask_index.get())
            wall.mask_index = wall.sprite_index;
}

} // namespace palmora

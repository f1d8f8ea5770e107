/*
 * Swings hinged doors whose differences live in one table of sprites, hinge offsets, push rules
 * and quirks. A door is first hung in its gap; until then it ignores every push. Touches by the
 * player, figures and some enemies set swingspeed through push(), while other enemies are looked
 * up in step() just before the door turns. Each turn moves the leaf, rebounds it, then slows it. A
 * door that already swings hard is not pushed again, which keeps a lasting touch from restarting
 * it in every step.
 */
#include "world/door.hpp"

#include "assets/building.hpp"
#include "assets/props.hpp"
#include "assets/sounds.hpp"
#include "frame/sound.hpp"
#include "player/player.hpp"

namespace palmora {

/// The right-hand leaf of a double door.
struct objEditorDoorH2 : Kind<objEditorDoorH2, objEditorDoorH> {};
/// The lower leaf of a double door.
struct objEditorDoorV2 : Kind<objEditorDoorV2, objEditorDoorV> {};
/// Plank doors.
struct objEditorAtticDoorH : Kind<objEditorAtticDoorH, objEditorDoorH> {};
struct objEditorAtticDoorV : Kind<objEditorAtticDoorV, objEditorDoorV> {};
/// A barred door that only the player opens.
struct objCellDoorH : Kind<objCellDoorH, objEditorDoorH> {};
/// A wardrobe's door, which only the player opens.
struct objDoorWardrobe : Kind<objDoorWardrobe, objEditorDoorV> {};
/// The left and the right leaf of a steel double door, which only the player opens.
struct objSteelDoorH : Kind<objSteelDoorH, objEditorDoorH> {};
struct objSteelDoorH2 : Kind<objSteelDoorH2, objEditorDoorH> {};

namespace {

constexpr double leafLength = 32;
constexpr double hardSwing = 3.5;
constexpr double drag = 0.25;

/// Which way a door gives to someone at a point.
struct Side {
    int sense;
    // Only yieldToEnemies() reads this; the touch handlers use the sense alone.
    bool behindHinge;
};
using SideRule = Side (*)(const Instance& door, Point pusher);

// Beyond the hinge the pusher's side of the hinge decides, otherwise the side of the leaf's tip.
// With the leaf at 30 degrees the tip lies 16 to the right of the hinge, so someone 10 to the
// right still counts as left of it and gets 1, which drives the leaf away from him.
Side vertical(const Instance& door, Point pusher) {
    if (door.y > pusher.y && pusher.x != door.x)
        return {pusher.x < door.x ? 1 : -1, true};
    return {pusher.x < door.x + leafLength * dsin(door.image_angle) ? 1 : -1, false};
}

Side verticalMirrored(const Instance& door, Point pusher) {
    const Side side = vertical(door, pusher);
    return {-side.sense, side.behindHinge};
}

Side horizontal(const Instance& door, Point pusher) {
    if (door.x > pusher.x && pusher.y != door.y)
        return {pusher.y < door.y ? -1 : 1, true};
    return {pusher.y < door.y - leafLength * dsin(door.image_angle) ? -1 : 1, false};
}

// Turns the horizontal answer round. Someone exactly level with the dividing line gets 1 here,
// where plain negation would give -1.
Side mirroredForPlayer(const Instance& door, Point pusher) {
    if (const Side side = horizontal(door, pusher); side.behindHinge)
        return {-side.sense, true};
    return {pusher.y > door.y - leafLength * dsin(door.image_angle) ? -1 : 1, false};
}

Side mirroredForFigure(const Instance& door, Point pusher) {
    if (const Side side = horizontal(door, pusher); side.behindHinge)
        return {-side.sense, true};
    return {pusher.y < door.y + leafLength * dcos(door.image_angle) ? 1 : -1, false};
}

enum Quirk : unsigned {
    HangsLate = 1 << 0,
    IgnoresFrozenPlayer = 1 << 1,
    KeepsSwingerWhileHard = 1 << 2, ///< The player cannot take over a swing that someone else started.
    EnemiesPushByTouch = 1 << 3,
    ForgetsSwingerWhenShut = 1 << 4,
};

} // namespace

// Defined outside the unnamed namespace because the header declares this type for rules(). A null
// rule means that such a pusher cannot move the door.
struct DoorRules {
    KindId kind;
    Sprite sprite;
    Point gap; ///< From where it is placed to its hinge.
    SideRule player;
    SideRule figure;
    SideRule enemy;
    unsigned quirks = 0;

    constexpr bool has(Quirk quirk) const { return quirks & quirk; }
};

namespace {

// clang-format off
constexpr DoorRules doors[] = {
    // kind                       sprite           gap     player             figure             enemy
    {kindOf<objEditorDoorV>,      sprDoorV,        {4, 0}, vertical,          vertical,          vertical,
     ForgetsSwingerWhenShut},
    {kindOf<objEditorDoorV2>,     sprDoorV2,       {4, 0}, verticalMirrored,  verticalMirrored,  vertical,
     ForgetsSwingerWhenShut},
    {kindOf<objEditorDoorH>,      sprDoorH,        {0, 4}, horizontal,        horizontal,        horizontal,
     HangsLate},
    {kindOf<objEditorDoorH2>,     sprDoorH2,       {0, 4}, mirroredForPlayer, mirroredForFigure, horizontal,
     IgnoresFrozenPlayer | KeepsSwingerWhileHard},
    {kindOf<objEditorAtticDoorH>, sprAtticDoorH,   {0, 3}, horizontal,        horizontal,        nullptr},
    {kindOf<objEditorAtticDoorV>, sprAtticDoorV,   {4, 0}, vertical,          vertical,          vertical,
     EnemiesPushByTouch},
    {kindOf<objCellDoorH>,        sprCellDoorH,    {0, 3}, horizontal,        nullptr,           nullptr,
     IgnoresFrozenPlayer},
    {kindOf<objDoorWardrobe>,     sprDoorWardrobe, {5, 0}, vertical,          nullptr,           nullptr},
    {kindOf<objSteelDoorH>,       sprSteelDoorH,   {0, 3}, horizontal,        nullptr,           nullptr,
     IgnoresFrozenPlayer},
    {kindOf<objSteelDoorH2>,      sprSteelDoorH2,  {0, 3}, mirroredForPlayer, nullptr,           nullptr,
     IgnoresFrozenPlayer},
};
// clang-format on

} // namespace

// A kind without a row of its own takes the row of its nearest listed ancestor. The row for
// objEditorDoorV ends the search, so it must stay in the table.
const DoorRules& objEditorDoorV::rules() const {
    KindId listed = kind();
    while (!findRow(doors, &DoorRules::kind, listed))
        listed = parentOf(listed);
    return *findRow(doors, &DoorRules::kind, listed);
}

void objEditorDoorV::create() {
    sprite_index = rules().sprite;
    if (rules().has(HangsLate))
        alarm[0] = 2;
    else
        hang();
}

void objEditorDoorV::hang() {
    // The move is relative, so hanging a door twice would shift it twice.
    moveBy(rules().gap);
    swingspeed = 0;
    swinger = Swinger::Nobody;
    init = true;
}

void objEditorDoorV::step() {
    // The enemies must be asked before the speed is tested, because their push may be what sets a
    // resting door going.
    if (init && yieldToEnemies() && swingspeed != 0)
        turn();
}

void objEditorDoorV::draw() {
    if (!init)
        return;
    drawShadow({2, 3});
    drawSelf();
}

bool objEditorDoorV::swingsHard() const {
    return abs(swingspeed) > hardSwing;
}

void objEditorDoorV::push(int sense) {
    if (abs(swingspeed) < 2)
        sound_play(sndDoorOpen);
    // Replaces the speed instead of adding to it. Left alone, a push of 8 from shut loses 0.25 a
    // step and turns the leaf 132 degrees in all, just short of the stop at 135; a push of 7 turns
    // it 101.5.
    swingspeed = sense * (is<objEditorDoorH>() ? 7 : 8);
}

void objEditorDoorV::nudge(const Instance& bullet) {
    if (!canBePushed() || abs(swingspeed) >= 8)
        return;
    // Upward flight has a negative vspeed, hence the minus: it lifts a leaf that points right,
    // which is counter-clockwise.
    swingspeed += 0.2 * (is<objEditorDoorH>() ? -bullet.vspeed : bullet.hspeed.get());
    if (swingspeed > hardSwing)
        swinger = Swinger::Player;
}

void objEditorDoorV::collisions(Collisions<objEditorDoorV>& on) {
    on.touching<objPlayer>(&objEditorDoorV::touchedByPlayer);
    on.touching<objNPC>(&objEditorDoorV::touchedByFigure);
    on.touching<objEnemy>(&objEditorDoorV::touchedByEnemy);
}

void objEditorDoorV::touchedByPlayer(Instance& player) {
    const objPlayer* living = livingPlayer();
    if (!canBePushed() || (rules().has(IgnoresFrozenPlayer) && living && !living->active))
        return;
    // For most rows a touch makes even a hard swing the player's own, though it gives no new push.
    if (!swingsHard() || !rules().has(KeepsSwingerWhileHard))
        swinger = Swinger::Player;
    if (!swingsHard())
        push(rules().player(*this, player.position()).sense);
}

void objEditorDoorV::touchedByFigure(Instance& figure) {
    if (!canBePushed() || !rules().figure)
        return;
    if (is<objEditorDoorH>())
        swinger = Swinger::Nobody;
    else if (!swingsHard())
        swinger = Swinger::Other;
    if (!swingsHard())
        push(rules().figure(*this, figure.position()).sense);
}

void objEditorDoorV::touchedByEnemy(Instance& enemy) {
    // The enemy rule is called below without a null test, so a row with EnemiesPushByTouch must
    // have one.
    if (!canBePushed() || !rules().has(EnemiesPushByTouch) || !pushesDoors(enemy) || swingsHard())
        return;
    swinger = Swinger::Other;
    push(rules().enemy(*this, enemy.position()).sense);
}

bool objEditorDoorV::yieldToEnemies() {
    if (!canBePushed() || swingsHard() || !rules().enemy || rules().has(EnemiesPushByTouch))
        return true;
    for (const Instance* enemy : allMeeting(kindOf<objEnemy>, position())) {
        if (!pushesDoors(*enemy))
            continue;
        swinger = Swinger::Other;
        // The first push already makes the swing hard, so a second enemy in the doorway holds a
        // horizontal door still for this step. A vertical door takes the push of each enemy in
        // turn, and the last one counts.
        if (is<objEditorDoorH>() && swingsHard())
            return false;
        const Side side = rules().enemy(*this, enemy->position());
        push(side.sense);
        // The door waits one step only: in the next it swings hard, and the early return above
        // lets it turn.
        if (side.behindHinge)
            return false;
    }
    return true;
}

void objEditorDoorV::turn() {
    swingBetween(-stop, stop);
    // A slow leaf within 6 degrees of shut snaps closed. Fresh pushes of 7 or 8 are too fast to be
    // caught by this on their first step.
    if (abs(swingspeed) < hardSwing && abs(image_angle) < 6) {
        image_angle = 0;
        swingspeed = 0;
        // Falling through with speed 0 reaches the last branch of slowBy(), which clears the
        // swinger. The other doors keep it until a later event changes it.
        if (!rules().has(ForgetsSwingerWhenShut))
            return;
    }
    slowBy(drag);
}

void objEditorDoorV::swingBetween(double lowest, double highest) {
    image_angle += swingspeed;
    // The turn is undone before the rebound so that the leaf does not stay inside the furniture.
    // It comes back at half speed: 8 becomes -4.
    if (meets<objFurniture>(position())) {
        image_angle -= swingspeed;
        swingspeed *= -0.5;
    }
    if (image_angle < lowest || image_angle > highest) {
        // The stops keep the full speed and only point it inward: from 130 at speed 8 the leaf
        // reaches 138, is set to 135 and leaves at -8.
        swingspeed = (image_angle < lowest ? 1 : -1) * abs(swingspeed);
        image_angle = clamp(image_angle, lowest, highest);
    }
}

void objEditorDoorV::slowBy(double loss) {
    if (above(swingspeed, loss)) {
        swingspeed -= loss;
    } else if (below(swingspeed, 0)) {
        swingspeed += loss;
    } else {
        swingspeed = 0;
        swinger = Swinger::Nobody;
    }
}

REGISTER_KINDS(objEditorDoorV, objEditorDoorH, objEditorDoorH2, objEditorDoorV2, objEditorAtticDoorH,
               objEditorAtticDoorV, objCellDoorH, objDoorWardrobe, objSteelDoorH, objSteelDoorH2);

} // namespace palmora

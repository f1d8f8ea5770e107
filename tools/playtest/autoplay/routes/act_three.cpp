#include "playtest/autoplay/routes/walker.hpp"

#include "runtime/snapshot.hpp"

// The third act's scenes: the island and the fans' tower (chapters 9 to 12).

namespace palmora::playtest {

namespace {

/// The bear has to sit in on the meeting at the cable drum before the van's hood comes down.
void meetAtTheDrum(const Walker& walker) {
    const Instance* drum = first(kindOf<objFansTable>);
    if (global.done || !drum)
        return void(walker.getIntoCar());
    walker.walkTo(drum->position() + Point{0, 26});
}

/// The other mascot has his say first; then the manhole, which is climbed into from its right and level with it. Back
/// up from below, with the work done, he gets into the van.
void goDownTheDrain(const Walker& walker) {
    constexpr int waitingForHim = 1;
    constexpr double level = 2;
    if (global.done)
        return void(walker.getIntoCar());
    Instance* fan = first(kindOf<objFanSewers>);
    if (fan && fan->visible && findField(*fan, "state")->read().integer() == waitingForHim)
        return void(walker.walkTo(fan));
    const Instance* hole = first(kindOf<objSewerEntrance>);
    if (!hole)
        return crossLevel(walker);
    const bool linedUp = abs(walker.player.y - hole->y) < level && walker.player.x > hole->x;
    walker.walkTo(hole->position() + Point{linedUp ? 12.0 : 30.0, 0});
}

/// Up to the village and back; the ladder is taken from its left.
void climbOutOfTheDrain(const Walker& walker) {
    constexpr double level = 2;
    const Instance* ladder = first(kindOf<objSewerLadder>);
    if (!global.done || !ladder)
        return crossLevel(walker);
    const bool linedUp = abs(walker.player.y - ladder->y) < level && walker.player.x < ladder->x;
    walker.walkTo(ladder->position() + Point{linedUp ? 0.0 : -24.0, 0});
}

/// The detective to the door; then Ash to the door, round the flat after the things lying about, into her clothes and
/// into the living room; then the detective to his car.
void tidyFlat(const Walker& walker) {
    constexpr Point knockSpot{400, 112};
    constexpr Point livingRoom{448, 224};
    constexpr double overlapping = 6;
    if (global.done)
        return void(walker.getIntoCar());
    if (walker.player.kind() == kindOf<objCop>)
        return walker.walkTo(knockSpot);
    const Instance* detective = first(kindOf<objNPC>);
    const auto isOn = [](Instance& thing) { return findField(thing, "on")->read().integer() == 1; };
    for (const KindId kind : {kindOf<objSwanClothes>, kindOf<objSwanOutfit>}) {
        Instance* thing = nearest(kind, walker.player.position());
        if (!thing)
            continue;
        if (isOn(*thing) && thing->speed == 0)
            walker.use(thing, overlapping);
        else if (detective && !isOn(*thing))
            walker.walkTo(detective->position() + Point{-30, 0});
        return;
    }
    walker.walkTo(livingRoom);
}

/// Down to the writer on the deck; after the picture, to the photographer for the print; then into the jeep.
void sitForThePress(const Walker& walker) {
    constexpr Point byTheWriter{330, 336};
    constexpr double printReach = 40;
    constexpr int waitForPrint = 11;
    const auto number = [](Instance* thing, const char* field) {
        return thing ? findField(*thing, field)->read().integer() : 0;
    };
    Instance* writer = first(kindOf<objWarWriter>);
    Instance* camera = first(kindOf<objWarPhotographer>);
    if (number(camera, "state") == 1 || !writer)
        return void(walker.walkTo(first(kindOf<objMilitaryJeepUSA>)));
    const int stage = number(writer, "state");
    if (stage < 3)
        walker.walkTo(byTheWriter);
    else if (stage == waitForPrint)
        walker.use(camera, printReach);
}

/// Up beside the gun table for the briefing, a gun from it once it opens, and out east.
void takeBriefing(const Walker& walker) {
    Instance* table = first(kindOf<objWeaponTable>);
    if (!table || findField(*table, "taken")->read().integer() >= 0)
        return leaveScreen<Way::Right>(walker);
    const bool isOpen = findField(*table, "on")->read().integer() == 1;
    walker.walkTo(table->position() + Point{24, isOpen ? -30.0 : -12.0});
    if (findField(*table, "current")->read().integer() >= 0)
        walker.hands.tap(Key::X);
}

/// The bear fetches the heads from his boot and carries them to the middle of the shed; the first swan goes to the
/// ringing by the computer; the second swan takes the van.
void handOutTheHeads(const Walker& walker) {
    constexpr Point theSpot{376, 145};
    constexpr Point behindTheDesk{0, -22};
    if (global.done)
        return void(walker.getIntoCar());
    if (const Instance* box = first(kindOf<objMaskBox>))
        return void(walker.use(box));
    const Instance* desk = first(kindOf<objFansComputerTable>);
    if (walker.player.kind() == kindOf<objPlayerSwan1>) {
        if (desk)
            walker.walkTo(desk->position() + behindTheDesk);
        return;
    }
    walker.walkTo(theSpot);
}

/// Biscuit is spoken to from beside him, on the side away from the fire.
void hearBiscuitOut(const Walker& walker) {
    const Instance* biscuit = first(kindOf<objSquadFat2Idle>);
    if (!biscuit)
        return;
    const Point besideHim = biscuit->position() + Point{-24, 0};
    walker.walkTo(besideHim);
    if (distance(walker.player.position(), besideHim) < 16)
        walker.hands.tap(Key::MouseLeft);
}

/// The lift at the foot of the tower goes past the first floor's other plan, straight to the second.
void rideUpTheTower(const Walker& walker) {
    walker.takeExitTo(rmFansLevel5Floor2);
}

/// The level is clear on the top floor, but the roof is still above: the service lift goes up to its stairs.
void rideToTheRoofStairs(const Walker& walker) {
    walker.takeExitTo(rmFansLevel5RoofAccess);
}

/// Out of the stairwell hut onto the roof, where the scene takes both swans to the parapet.
void stepOutOnTheRoof(const Walker& walker) {
    constexpr Point outOnTheRoof{260, 300};
    walker.walkTo(outOnTheRoof);
}

/// Up to the boardroom for the tiger, and once that is over, back down past the trooper to the lifts.
void goUpToTheTiger(const Walker& walker) {
    constexpr int sceneOver = 5;
    constexpr Point belowTheBodies{0, 60};
    Instance* bodies = first(kindOf<objFansDead>);
    if (bodies && findField(*bodies, "state")->read().integer() < sceneOver)
        walker.walkTo(bodies->position() + belowTheBodies);
    else
        walker.takeExitTo(rmFansLevel5Outro2);
}

// clang-format off
constexpr Route routes[] = {
    {rmTikiBar, sitForThePress},
    {rmCamp1, takeBriefing},
    {rmJungle1, leaveScreen<Way::Right>},
    {rmJunglePlace1, leaveScreen<Way::Up>},
    {rmJungle2, leaveScreen<Way::Right>},
    {rmJunglePlace2, leaveScreen<Way::Up>},
    {rmJungle3, leaveScreen<Way::Left>},
    {rmJungle4, leaveScreen<Way::Down>},
    {rmJunglePlace3, leaveScreen<Way::Up>},
    {rmEndCamp1, hearBiscuitOut},
    {rmFansHeadQuarters3, meetAtTheDrum},
    {rmSewersEntrance, goDownTheDrain},
    {rmSewersFloor1, climbOutOfTheDrain},
    {rmSwanApartment, tidyFlat},
    {rmFansHeadQuarters5, handOutTheHeads},
    {rmFansLevel5Floor1, rideUpTheTower},
    {rmFansLevel5Floor5, rideToTheRoofStairs},
    {rmFansLevel5Roof, stepOutOnTheRoof},
    {rmFansLevel5Outro, goUpToTheTiger},
};
// clang-format on

} // namespace

std::span<const Route> actThreeRoutes() {
    return routes;
}

} // namespace palmora::playtest

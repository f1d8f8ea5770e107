#include "playtest/autoplay/routes/walker.hpp"

#include "assets/figures.hpp"
#include "runtime/snapshot.hpp"

// The second act's scenes: the trial and the casino to the clubhouse (chapters 5 to 8).

namespace palmora::playtest {

namespace {

/// After the hearing, the call from the lobby's booth: he has to stand right in it.
void callRecords(const Walker& walker) {
    const Instance* booth = first(kindOf<objPhoneBooth>);
    if (global.done || !booth) {
        walker.takeExitTo(roomAfter(currentRoom()));
        return;
    }
    const Point inBooth = booth->position() + Point{0, -16};
    walker.walkTo(inBooth);
    if (distance(walker.player.position(), inBooth) < 3)
        walker.hands.tap(Key::MouseLeft);
}

/// Up to the rope, then a punch for the doorman; after the first aid, out into the foyer to shout for help.
void getPastDoorman(const Walker& walker) {
    Instance* guard = first(kindOf<objCasinoGuard>);
    const Instance* rope = first(kindOf<objCasinoEntranceRibbons>);
    if (const Instance* help = first(kindOf<objAskForHelp>)) {
        walker.walkTo(Point{help->x, 520});
        return;
    }
    if (!guard || !rope) {
        crossLevel(walker);
        return;
    }
    if (findField(*guard, "state")->read().integer() == 0) {
        walker.walkTo(Point{rope->x + 48, guard->y + 40});
        return;
    }
    walker.walkTo(guard);
    if (distance(walker.player.position(), guard->position()) < 22)
        walker.hands.tap(Key::MouseLeft, 8);
}

/// Into the sauna, where Brodsky talks; then back down to the cab.
void seeBrodsky(const Walker& walker) {
    const Instance* brodsky = first(kindOf<objSaunaGangster>);
    if (global.done || !brodsky) {
        crossLevel(walker);
        return;
    }
    walker.walkTo(Point{400, 504});
}

/// Back at the clubhouse with the building cleared, he walks up to the couch and the scene takes him from there.
void joinTheOthers(const Walker& walker) {
    const Instance* scene = first(kindOf<objHenchmanDie>);
    if (scene)
        walker.walkTo(scene->position() + Point{44, 50});
    else
        crossLevel(walker);
}

/// Dee speaks to whoever comes up below her once her hosts are down, and then walks him back out of her reach.
void hearDee(const Walker& walker) {
    constexpr int watching = 7;
    Instance* sister = first(kindOf<objSister>);
    if (enemiesRemain() || !sister || findField(*sister, "state")->read().integer() >= watching)
        return crossLevel(walker);
    walker.walkTo(sister->position() + Point{0, 40});
}

/// Ash gets up from the engine and climbs back in.
void boardShuttle(const Walker& walker) {
    walker.walkTo(first(kindOf<objFansVanRepair>));
}

/// Level with Lev on his couch first; then the doors open and the lift goes down.
void reportToLev(const Walker& walker) {
    Instance* lev = first(kindOf<objSonCouchHideout>);
    if (lev && findField(*lev, "state")->read().integer() == 0)
        walker.walkTo(lev->position() + Point{-72, 0});
    else
        walker.takeExitTo(roomAfter(currentRoom()));
}

/// The yard of the garage: the wings one after the other, then the bag, then Andy by the gate, then the car.
void collectFromGarage(const Walker& walker) {
    Instance* andy = first(kindOf<objAndy>);
    const bool carriesBag = walker.player.sprite_index == sprHenchmanWalkBag;
    if (carriesBag && andy && andy->visible && findField(*andy, "state")->read().integer() < 6)
        walker.walkTo(andy->position() + Point{0, 18});
    else if (carriesBag)
        walker.getIntoCar();
    else if (global.done || global.done_rooms >= 2)
        walker.takeExitTo(rmHenchmanLevel1Floor3);
    else
        walker.takeExitTo(rmHenchmanLevel1Floor2);
}

/// A wing of the garage: once it is clear (and the bag is in hand, where it was counted), back to the yard.
void clearGarageWing(const Walker& walker) {
    const Instance* bag = first(kindOf<objMoneyBag>);
    if (!global.done || !walker.use(bag, 36))
        walker.takeExitTo(rmHenchmanLevel1Floor1);
}

/// Past Noreen's table on the way up to bed.
void comeHome(const Walker& walker) {
    Instance* noreen = first(kindOf<objHenchmanGirlfriend>);
    if (noreen && findField(*noreen, "state")->read().integer() == 0)
        walker.walkTo({208, 305});
    else
        walker.takeExitTo(rmHenchmanHomeFloor2);
}

void goToBed(const Walker& walker) {
    walker.walkTo(first(kindOf<objHenchmanBedSpecial>));
}

void comeDownstairs(const Walker& walker) {
    walker.takeExitTo(rmHenchmanHomeFloor1B);
}

/// Noreen's note on the way out, and then the drive.
void findCarGone(const Walker& walker) {
    Instance* note = first(kindOf<objNote>);
    if (note && findField(*note, "talked")->read().integer() == 0) {
        walker.walkTo(note->position() + Point{0, 16});
        if (note->overlaps(walker.player, note->position() + Point{0, 16}))
            walker.hands.tap(Key::MouseLeft);
    } else {
        walker.walkTo(first(kindOf<objHenchmanLostCar>));
    }
}

// clang-format off
constexpr Route routes[] = {
    {rmCourt, callRecords},
    {rmCasinoFloor1, getPastDoorman},
    {rmCasinoFloor2, seeBrodsky},
    {rmFansLevel3Floor3, hearDee},
    {rmHighwayNight, boardShuttle},
    {rmSonHideout1, reportToLev},
    {rmHenchmanLevel1Floor1, collectFromGarage},
    {rmHenchmanLevel1Floor2, clearGarageWing},
    {rmHenchmanLevel1Floor3, clearGarageWing},
    {rmHenchmanHomeFloor1, comeHome},
    {rmHenchmanHomeFloor2, goToBed},
    {rmHenchmanHomeFloor2B, comeDownstairs},
    {rmHenchmanHomeFloor1B, findCarGone},
    {rmFansLevel2Floor1, joinTheOthers},
};
// clang-format on

} // namespace

std::span<const Route> actTwoRoutes() {
    return routes;
}

} // namespace palmora::playtest

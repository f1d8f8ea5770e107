#include "playtest/autoplay/routes/walker.hpp"

#include "assets/chapter25.hpp"
#include "assets/figures.hpp"
#include "frame/cave_opening.hpp"
#include "menus/loadouts.hpp"
#include "runtime/snapshot.hpp"
#include "story/chapter25/swan.hpp"

// The fourth act's scenes: the subway to the trip and its bosses (chapters 13 to 26).

namespace palmora::playtest {

namespace {

/// Beside Tull's chair for his story, and out to the cab once Rooke is back on his feet.
void hearTull(const Walker& walker) {
    Instance* tull = first(kindOf<objBikerBroken>);
    const int state = tull ? findField(*tull, "state")->read().integer() : -1;
    if (state != 0) {
        if (!tull || walker.player.visible)
            walker.getIntoCar();
        return;
    }
    const Point beside = tull->position() + Point{-20, 0};
    walker.walkTo(beside);
    if (distance(walker.player.position(), beside) < 4)
        walker.hands.tap(Key::MouseLeft);
}

/// To the bar for the general's orders, then to the weapon table for the machine gun at its head, then off along
/// the trail east.
void takeOrdersAtTheBar(const Walker& walker) {
    constexpr Point barSpot{364, 135};
    constexpr Point atTheMachineGun{30, -30};
    Instance* general = first(kindOf<objGeneralDrink>);
    const Instance* table = first(kindOf<objWeaponTable>);
    if (general && findField(*general, "state")->read().integer() < 8)
        walker.walkTo(barSpot);
    else if (table && walker.player.sprite_index == sprZazedWalkUnarmed) {
        walker.walkTo(table->position() + atTheMachineGun);
        if (isWeaponOnOffer())
            walker.hands.tap(Key::X);
    } else
        leaveScreen<Way::Right>(walker);
}

/// Upstairs first; once the floor above is cleared, out through the front doors.
void clearTheHotel(const Walker& walker) {
    walker.takeExitTo(global.done ? rmHotelOutside : rmHotelUpstairs);
}

void reportToTheLieutenant(const Walker& walker) {
    walker.walkTo(first(kindOf<objUSASoldier>));
}

/// Voss comes to meet him once he is near; after the talk the truck takes him to the laundry.
void meetVossInTheShelter(const Walker& walker) {
    if (global.done)
        walker.getIntoCar();
    else
        walker.walkTo(first(kindOf<obj50ManagerBunker>));
}

/// The subway is left forward, floor by floor and up the stairs to the street: there is no car to go back to.
void headUpstairs(const Walker& walker) {
    walker.takeExitTo(roomAfter(currentRoom()));
}

void climbToTheStreet(const Walker& walker) {
    if (const Instance* stairs = first(kindOf<objSubwayExit>))
        walker.walkTo(stairs->position() - Point{0, 48});
}

/// Lev's flats: down in the lift, to the car.
void takeTheLiftDown(const Walker& walker) {
    walker.takeExitTo(roomAfter(currentRoom()));
}

/// The club: the hall, then the back room, then the changing room, and once the level is clear, back to the car.
void clearTheClub(const Walker& walker) {
    constexpr int hallAndBackRoom = 2;
    if (global.done)
        walker.getIntoCar();
    else if (global.done_rooms < hallAndBackRoom)
        walker.takeExitTo(rmStripClubBackRoom);
    else
        walker.takeExitTo(rmStripClubChangingRoom);
}

/// A room of the club that is clear leads back to the entrance.
void backToTheClubEntrance(const Walker& walker) {
    walker.takeExitTo(rmStripClubEntrance);
}

/// Lev walks in beside the robber with the bag and takes his hood from him once they have stopped; then the bank is a
/// floor like any other.
void robTheBank(const Walker& walker) {
    constexpr double handover = 3; // The robber's state while he waits for Lev.
    constexpr Point belowHim{0, 16};
    Instance* robber = first(kindOf<objRobberBag>);
    const double state = robber ? findField(*robber, "state")->read().number() : handover + 1;
    if (state > handover) {
        crossLevel(walker);
        return;
    }
    constexpr Point pastTheDoor{40, 16}; // They wait for him to come in first.
    const Point spot = robber->position() + (state == 0 ? pastTheDoor : belowHim);
    walker.walkTo(spot);
    if (state == handover && distance(walker.player.position(), spot) < 4)
        walker.hands.tap(Key::MouseLeft);
}

void breakIntoTheVault(const Walker& walker) {
    walker.takeExitTo(rmBankVault);
}

/// The examiner has to be spoken to before Sarrow may drive off.
void hearTheExaminer(const Walker& walker) {
    if (global.done) {
        crossLevel(walker);
        return;
    }
    for (const Instance& officer : all(kindOf<objCSIOfficers>))
        if (officer.image_index == 0)
            walker.walkTo(officer.position() + Point{0, 24});
}

/// Up to the flat: the bed and the telephone are upstairs, and the street has nothing for him.
void goUpToTheFlat(const Walker& walker) {
    walker.takeExitTo(inRoom(rmCopApartment3Floor1) ? rmCopApartment3Floor2 : rmCopApartment3Floor2Part3);
}

/// To the bed's right side, where it takes him.
void goToSleep(const Walker& walker) {
    if (const Instance* bed = first(kindOf<objCopBed>))
        walker.walkTo(bed->position() + Point{32, 12});
}

/// In front of the nightstand, and a click to pick the receiver up.
/// The cellars and the family's floor count as done from the start, and the way on is up all the same.
void pressOnUpstairs(const Walker& walker) {
    walker.takeExitTo(roomAfter(currentRoom()));
}

/// Up the stairs to the old man's chair, unarmed; the meeting does the rest.
void walkUpToBastidas(const Walker& walker) {
    walker.walkTo({480, 400});
}

void answerTheTelephone(const Walker& walker) {
    const Instance* stand = first(kindOf<objCopNightstand>);
    if (!stand || !walker.player.active)
        return;
    const Point spot = stand->position() + Point{0, 20};
    walker.walkTo(spot);
    if (distance(walker.player.position(), spot) < 3)
        walker.hands.tap(Key::MouseLeft);
}

/// The general first, then a gun from the table, then up the trail.
void hearTheGeneralOut(const Walker& walker) {
    constexpr Point atTheTable{30, -30};
    Instance* general = first(kindOf<objGeneralStand>);
    const Instance* table = first(kindOf<objWeaponTable>);
    if (general && findField(*general, "current")->read().integer() < 19)
        walker.walkTo(general);
    else if (table && walker.player.sprite_index == sprZazedWalkUnarmed) {
        walker.walkTo(table->position() + atTheTable);
        if (isWeaponOnOffer())
            walker.hands.tap(Key::X);
    } else
        leaveScreen<Way::Up>(walker);
}

/// Up to the squad at the reactor door; after the blast, the wounded man onto his shoulders and into the lift.
void carryHimOut(const Walker& walker) {
    if (walker.player.sprite_index == sprZazedWalkJacket)
        return void(walker.takeExitTo(rmPowerPlantCave1));
    if (const Instance* thrown = first(kindOf<objSquadJacketPowerPlant>);
        thrown && thrown->sprite_index == sprSquadJacketCallForHelp) {
        walker.walkTo(thrown);
        if (distance(walker.player.position(), thrown->position()) < 24)
            walker.hands.tap(Key::MouseLeft, 2);
        return;
    }
    walker.walkTo(first(kindOf<objSquadBlackPickLock>));
}

/// The level is clear on the offices' floor, but the reactor hall is still ahead: by the stairs or the lift.
void onToTheReactor(const Walker& walker) {
    walker.takeExitTo(rmPowerPlantBuilding3);
}

void upTheGallery(const Walker& walker) {
    walker.takeExitTo(rmPowerPlantCave2);
}

/// Out by the daylight at the cave mouth.
void climbToTheDaylight(const Walker& walker) {
    constexpr double atTheMouth = 40;
    const Instance* opening = first(kindOf<objCaveOpening>);
    if (!opening)
        return;
    const bool there = walker.player.y < atTheMouth;
    walker.walkTo(opening->position() + Point{0, there ? -48.0 : 24.0});
}

/// To his side against the rock, where he can be spoken to.
void kneelByHim(const Walker& walker) {
    const Instance* thanks = first(kindOf<objJacketThanks>);
    if (!thanks)
        return;
    const Point beside = thanks->position() + Point{-12, -10};
    walker.walkTo(beside);
    if (distance(walker.player.position(), beside) < 6)
        walker.hands.tap(Key::MouseLeft, 2);
}

/// Out from behind the counter to the door.
void goToTheDoor(const Walker& walker) {
    walker.walkTo({40, 332});
}

/// Down the corridor and into the last interview room, where the dummy waits; once he is up, straight to him, since
/// the doors are shut by then.
void sitWithPell(const Walker& walker) {
    constexpr int chasing = 9;
    constexpr double corridorSouthWall = 224;
    constexpr double lastRoomNorthWall = 320;
    constexpr Point inTheCorridor{320, 196};
    constexpr Point insideTheDoor{304, 356};
    Instance* pell = first(kindOf<objPhantom>);
    if (pell && findField(*pell, "state")->read().integer() == chasing)
        walker.walkTo(pell);
    else if (walker.player.y < corridorSouthWall && abs(walker.player.x - inTheCorridor.x) > 16)
        walker.walkTo(inTheCorridor);
    else if (walker.player.y < lastRoomNorthWall)
        walker.walkTo(insideTheDoor);
    else
        walker.walkTo(insideTheDoor);
}

/// Over to the golf cart, and on board once its driver has had his say.
void catchTheCart(const Walker& walker) {
    walker.walkTo(first(kindOf<objGolfCart>));
}

/// Onto the chief's carpet, and out by the stage door once he has finished.
void seeTheChief(const Walker& walker) {
    constexpr int talkOver = 6;
    constexpr Point onTheCarpet{318, 164};
    Instance* chief = first(kindOf<objPoliceChief>);
    if (chief && findField(*chief, "state")->read().integer() < talkOver)
        walker.walkTo(onTheCarpet);
    else
        walker.takeExitTo(roomAfter(currentRoom()));
}

/// Out of the front doors, to the patrol.
void walkOutToThePatrol(const Walker& walker) {
    constexpr Point underTheirGuns{240, 120};
    walker.walkTo(underTheirGuns);
}

/// Into the den, where the scene walks him on; then he stands his ground, facing the bear, and swings as it comes in
/// reach. Once it is dead he goes on like anyone.
void meetTheBear(const Walker& walker) {
    constexpr double swingFrom = 44; // Its run closes this in the frames that his swing takes to land.
    Instance* bear = first(kindOf<objBearBoss>);
    if (!bear) {
        crossLevel(walker);
        return;
    }
    const bool fighting = findField(*bear, "state")->read().integer() != 0;
    if (!fighting) {
        walker.walkTo(bear);
        return;
    }
    walker.hands.aim(walker.player, bear->position());
    if (distance(walker.player.position(), bear->position()) < swingFrom)
        walker.hands.press(Key::MouseLeft);
}

/// He waits below the swan's line, out of the saw's reach and under the head he is after, and side-steps its fire; when
/// that head hangs open he goes in with the axe. Once the body has gone he climbs on to the roof.
void fightTheSwan(const Walker& walker) {
    constexpr double waitingLine = 456; // The chainsaw head saws where it is at y 384; its blade stops short of this.
    constexpr double swingFrom = 26;
    const objPlayer& son = walker.player;
    const objSwanBossBody* body = first<objSwanBossBody>();
    if (!body) {
        if (!exists(kindOf<objSwanShadow>))
            crossLevel(walker);
        return;
    }
    // Out of the line of the nearest shot that would hit him, to whichever side it is already passing.
    const Instance* threat = nullptr;
    double threatAhead = 160, threatAside = 0;
    for (const Instance& bullet : all(kindOf<objSwanBullet>)) {
        const Point towardHim = son.position() - bullet.position();
        const Point heading = polar(1, bullet.direction);
        const double ahead = towardHim.x * heading.x + towardHim.y * heading.y;
        const double aside = towardHim.x * heading.y - towardHim.y * heading.x;
        if (ahead > 0 && ahead < threatAhead && abs(aside) < 20) {
            threat = &bullet;
            threatAhead = ahead;
            threatAside = aside;
        }
    }
    if (threat) {
        const double side = threatAside != 0 ? sign(threatAside) : son.x < roomWidth() / 2 ? -1 : 1;
        Point away = son.position() + polar(100, threat->direction + 90 * side);
        if (away.x < 64 || away.x > roomWidth() - 64)
            away = son.position() + polar(100, threat->direction - 90 * side);
        walker.walkTo(away);
        return;
    }
    SwanHead* chainsaw = first<objSwanChainsawHead>();
    SwanHead* gun = first<objSwanGunHead>();
    SwanHead* head = chainsaw && !chainsaw->dead ? chainsaw : gun && !gun->dead ? gun : nullptr;
    if (!head)
        return;
    if (head->isOpen()) {
        walker.walkTo(head);
        if (distance(son.position(), head->position()) < swingFrom)
            walker.hands.press(Key::MouseLeft);
        return;
    }
    // While the gun head fires he keeps walking across its aim, away from it.
    const bool gunFires =
        gun && !gun->dead && below(gun->image_index, 7) &&
        (gun->sprite_index == sprSwanGunHeadAttack || gun->sprite_index == sprSwanGunHeadAttackInvincible);
    if (gunFires) {
        const double away = son.x < gun->x ? -1 : 1;
        const bool cornered = (away < 0 && son.x < 120) || (away > 0 && son.x > roomWidth() - 120);
        walker.walkTo(son.position() + Point{(cornered ? -away : away) * 48, 0});
        return;
    }
    const double line = head == chainsaw ? waitingLine : max(waitingLine, head->y + 160);
    walker.walkTo(Point{clamp(head->x, 96, roomWidth() - 96), min(line, roomHeight() - 96)});
}

/// West along the den's run until the tiger's head holds him, just short of its barrier; then he stands where it let
/// him go, and clicks as soon as the whole tiger shows. Once it has burnt away he goes on into the dark at the run's
/// end, where he stands nearest, rather than back up the passage he came in by, which leads on as well.
void faceTheTiger(const Walker& walker) {
    constexpr double heldWithin = 300; // Of the head, which waits on the run's line.
    constexpr double inFullView = 0.9;
    if (const Instance* tiger = first(kindOf<objTigerAttack>)) {
        if (tiger->image_alpha > inFullView)
            walker.hands.tap(Key::MouseLeft);
        return;
    }
    if (const Instance* head = first(kindOf<objTigerHead>)) {
        walker.walkTo(head->position() + Point{heldWithin - 4, 0});
        return;
    }
    for (const objNextroom& zone : all<objNextroom>()) {
        if (zone.addx < 0) {
            walker.walkTo(zone.position());
            return;
        }
    }
    crossLevel(walker);
}

/// Between the rows of panes, where no charge runs, he waits facing the hall; each zebra that comes through is shot
/// as it crosses, aimed ahead of its run. Once one is down the hall carries him on by itself.
void shootTheZebras(const Walker& walker) {
    constexpr Point betweenTheRows{320, 144};
    constexpr double bulletSpeed = 14;
    constexpr double hallLeft = 120, hallRight = 520;
    walker.hands.walk(walker.player, betweenTheRows);
    const Instance* target = nullptr;
    for (const Instance& zebra : all(kindOf<objZebraBoss>))
        if (zebra.x > hallLeft && zebra.x < hallRight)
            target = &zebra;
    if (!target) {
        walker.hands.aim(walker.player, {betweenTheRows.x, betweenTheRows.y + 48});
        return;
    }
    const double flight = distance(walker.player.position(), target->position()) / bulletSpeed;
    walker.hands.aim(walker.player, target->position() + target->velocity() * flight);
    walker.hands.press(Key::MouseLeft);
}

/// Under the basin once the pills have got him up, and a click to open the tap; then out by the front door.
void openTheTap(const Walker& walker) {
    Instance* sink = first(kindOf<objLSDSink>);
    if (!sink || findField(*sink, "on")->read().integer() != 1) {
        crossLevel(walker);
        return;
    }
    const Point underTheTap{365, 258};
    walker.walkTo(underTheTap);
    if (distance(walker.player.position(), underTheTap) < 4)
        walker.hands.tap(Key::MouseLeft);
}

/// Up the middle of the roof, through the gates as they open, and onto the foot of the rainbow; it does the rest.
void climbTheRainbow(const Walker& walker) {
    Instance* rainbow = first(kindOf<objRainbow>);
    if (!rainbow) {
        crossLevel(walker);
        return;
    }
    constexpr double halfWidth = 56;
    const auto at = [&](std::string_view name) { return findField(*rainbow, name)->read().number(); };
    walker.walkTo(Point{at("x1") + halfWidth, at("y2") - 16});
}

/// Up the stair hall to the man with the shotgun, a click at its stock once he holds it out, and then up past the line
/// under the stash table, where the gate scene takes over.
void takeTheShotgun(const Walker& walker) {
    constexpr double atItsStock = 20;
    constexpr Point underTheTable{248, 330};
    if (!walker.use(first(kindOf<objMafiaSuicide>), atItsStock))
        walker.walkTo(underTheTable);
}

// clang-format off
constexpr Route routes[] = {
    {rmSubwayPlatform, headUpstairs},
    {rmSubwayUpstairs1, headUpstairs},
    {rmSubwayUpstairs2, climbToTheStreet},
    {rmOceanSide, takeOrdersAtTheBar},
    {rmDayJungle1, leaveScreen<Way::Down>},
    {rmDayJungle2, leaveScreen<Way::Right>},
    {rmDayJungle3, leaveScreen<Way::Up>},
    {rmHotelLobby, clearTheHotel},
    {rmHotelOutside, reportToTheLieutenant},
    {rmCobraApartment2, answerPhone},
    {rmCobraApartmentExit2, leaveBlock},
    {rmLodgeCobra, meetVossInTheShelter},
    {rmBikerBar, hearTull},
    {rmSonHideout2, takeTheLiftDown},
    {rmStripClubEntrance, clearTheClub},
    {rmStripClubBackRoom, backToTheClubEntrance},
    {rmStripClubChangingRoom, backToTheClubEntrance},
    {rmSonHideoutPart2, takeTheLiftDown},
    {rmSonHideout3, takeTheLiftDown},
    {rmBankEntrance, robTheBank},
    {rmBankBackRoom, breakIntoTheVault},
    {rmCrimeScene3Floor2, hearTheExaminer},
    {rmCopApartment3Floor1, goUpToTheFlat},
    {rmCopApartment3Floor2, goToSleep},
    {rmNightmareFloor2, sitWithPell},
    {rmNightmareFloor2MovieSet, catchTheCart},
    {rmNightmarePoliceOffice, seeTheChief},
    {rmNightmareFloor6, walkOutToThePatrol},
    {rmCopApartment3Floor2Part3, answerTheTelephone},
    {rmCopApartment3Floor1Part3, goUpToTheFlat},
    {rmCamp3Day, hearTheGeneralOut},
    {rmPowerPlant1, leaveScreen<Way::Up>},
    {rmPowerPlant2, leaveScreen<Way::Up>},
    {rmPowerPlantBuilding2, onToTheReactor},
    {rmPowerPlantBuilding3, carryHimOut},
    {rmPowerPlantCave1, upTheGallery},
    {rmPowerPlantCave2, climbToTheDaylight},
    {rmPowerPlantOutro, kneelByHim},
    {rmZazedStore, goToTheDoor},
    {rmSonMansionFloor2, pressOnUpstairs},
    {rmSonMansionFloor3, pressOnUpstairs},
    {rmSonMansionFloor4, walkUpToBastidas},
    {rmBearBoss, meetTheBear},
    {rmSwanBoss, fightTheSwan},
    {rmZebraBoss, shootTheZebras},
    {rmLSDIntro, openTheTap},
    {rmLSDRoof, climbTheRainbow},
    {rmTigersDen, faceTheTiger},
    {rmLSDGate, takeTheShotgun},
};
// clang-format on

} // namespace

std::span<const Route> actFourRoutes() {
    return routes;
}

} // namespace palmora::playtest

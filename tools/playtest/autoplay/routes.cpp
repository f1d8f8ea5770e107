#include "playtest/autoplay/routes.hpp"

#include "assets/chapter25.hpp"
#include "assets/figures.hpp"
#include "frame/cave_opening.hpp"
#include "frame/exits.hpp"
#include "frame/globals.hpp"
#include "menus/loadouts.hpp"
#include "runtime/snapshot.hpp"
#include "story/chapter25/swan.hpp"

namespace palmora::playtest {

namespace {

/// One frame of a route.
struct Walker {
    Hands& hands;
    const objPlayer& player;

    void walkTo(Point place) const {
        hands.aim(player, place);
        hands.walk(player, place);
    }

    /// Each of these answers false, and does nothing, if there is no such thing to go to.
    bool walkTo(const Instance* thing) const {
        if (thing)
            walkTo(thing->position());
        return thing != nullptr;
    }

    bool use(const Instance* thing, double reach = 32) const {
        if (walkTo(thing) && distance(player.position(), thing->position()) < reach)
            hands.tap(Key::MouseLeft);
        return thing != nullptr;
    }

    /// By a zone or a lift.
    bool takeExitTo(Room room) const;
    bool getIntoCar() const { return use(first(kindOf<objCar>), 64); }
};

bool Walker::takeExitTo(Room room) const {
    // One that he has just come out of has to be left before it works again.
    for (const objNextroom& zone : all<objNextroom>()) {
        if (zone.destination() != room)
            continue;
        const Box& area = zone.bounds();
        const Point middle = Point{area.left + area.right, area.top + area.bottom} * 0.5;
        walkTo(zone.active ? middle : middle - Point{1.0 * sign(zone.addx), 1.0 * sign(zone.addy)} * 48);
        return true;
    }
    for (const KindId kind : {kindOf<objElevator>, kindOf<objEditorElevator>}) {
        for (Instance& lift : all(kind)) {
            if (static_cast<const Exit&>(lift).destination() != room)
                continue;
            const bool hasJustArrived = findField(lift, "wait")->read().number() != 0;
            walkTo(lift.position() + rotated({36, hasJustArrived ? 104.0 : 36.0}, lift.image_angle));
            return true;
        }
    }
    return false;
}

/// Onward until the level is done, and then back the way he came, to the car.
void crossLevel(const Walker& walker) {
    if (!global.done)
        walker.takeExitTo(roomAfter(currentRoom()));
    else if (!walker.getIntoCar())
        walker.takeExitTo(roomBefore(currentRoom()));
}

/// The couple have to see him before there is anyone to fight, and the last girl has to be finished.
void endFilm(const Walker& walker) {
    if (walker.walkTo(first(kindOf<objEnemyCrawl>)))
        walker.hands.tap(Key::Space);
    else
        walker.walkTo(first(kindOf<objVictim45Idle>));
}

/// Sal and the box are both within reach from the spot below the box.
void fetchPizza(const Walker& walker) {
    const Instance* box = first(kindOf<objPizzaPickUp>);
    if (!box)
        return crossLevel(walker);
    walker.walkTo(box->position() + Point{0, 24});
    if (distance(walker.player.position(), box->position()) < 36)
        walker.hands.tap(Key::MouseLeft);
}

void orderCoffee(const Walker& walker) {
    const Instance* waitress = first(kindOf<objDinerWaitress>);
    if (global.done || !waitress) {
        walker.getIntoCar();
        return;
    }
    const Point atCounter = waitress->position() + Point{-44, 0};
    walker.walkTo(atCounter);
    if (distance(walker.player.position(), atCounter) < 12)
        walker.hands.tap(Key::MouseLeft);
}

/// The telephone first, and then the door.
void answerKnock(const Walker& walker) {
    Instance* phone = first(kindOf<objPigPhone>);
    if (phone && findField(*phone, "on")->read().integer() == 1)
        walker.use(phone, 30);
    else
        walker.walkTo(first(kindOf<objPoliceKnock>));
}

void breakOut(const Walker& walker) {
    if (!walker.walkTo(first(kindOf<objPoliceInterrogation>)))
        crossLevel(walker);
}

/// The keys, and then straight up against the door.
void openLastCell(const Walker& walker) {
    constexpr Point lock{657, 365};
    if (walker.use(first(kindOf<objKeys>), 16))
        return;
    if (distance(walker.player.position(), lock) > 18)
        walker.walkTo(lock + Point{0, 8});
    else
        walker.hands.press(Key::W);
}

/// The telephone is answered from below. After the call he takes the lift down.
void answerPhone(const Walker& walker) {
    const Instance* phone = first(kindOf<objCobraPhone>);
    if (!phone || global.done) {
        walker.takeExitTo(roomAfter(currentRoom()));
        return;
    }
    walker.walkTo(phone->position() + Point{0, 20});
    if (phone->overlaps(walker.player, phone->position() + Point{0, 8}))
        walker.hands.tap(Key::MouseLeft);
}

/// Without the call the truck stays shut, so he goes back up for it.
void leaveBlock(const Walker& walker) {
    if (global.done)
        walker.getIntoCar();
    else
        walker.takeExitTo(roomBefore(currentRoom()));
}

/// The top floor's lifts go straight down to the lobby.
void fetchCase(const Walker& walker) {
    const Instance* money = first(kindOf<objMoneyCase>);
    if (!walker.walkTo(money))
        walker.takeExitTo(rmNewsPaperFloor1);
    else if (distance(walker.player.position(), money->position()) < 36)
        walker.hands.tap(Key::MouseRight);
}

void haggleOverTattoo(const Walker& walker) {
    Instance* tattooist = first(kindOf<objTattooerTalk>);
    if (tattooist && findField(*tattooist, "talked")->read().integer() == 0)
        walker.use(tattooist, 56);
    else
        walker.getIntoCar();
}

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

/// Out of a screen of an open area over one edge, through the gap in the undergrowth that its start point marks.
template <Way edge>
void leaveScreen(const Walker& walker) {
    const Point outward = polar(1, 90 * static_cast<int>(edge));
    const Point farOut{roomWidth() / 2 + outward.x * roomWidth(), roomHeight() / 2 + outward.y * roomHeight()};
    const Instance* gap = nearest(kindOf<objStartPoint>, farOut);
    if (!gap)
        return crossLevel(walker);
    walker.walkTo(gap->position() + outward * 48);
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

struct Route {
    Room room;
    void (*follow)(const Walker&);
};

// clang-format off
/// Any other room is crossed as a floor of a level.
constexpr Route routes[] = {
    {rmTutorialFloor2, endFilm},
    {rmPizzaPlace, fetchPizza},
    {rmDiner, orderCoffee},
    {rmPigApartment2, answerKnock},
    {rmPoliceStationFloor1, breakOut},
    {rmPoliceStationFloor2Part2, openLastCell},
    {rmCobraApartment1, answerPhone},
    {rmCobraApartmentExit1, leaveBlock},
    {rmNewsPaperFloor3, fetchCase},
    {rmTattoo, haggleOverTattoo},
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

void followRoute(Hands& hands, const objPlayer& player) {
    const Route* route = findRow(routes, &Route::room, currentRoom());
    (route ? route->follow : crossLevel)({hands, player});
}

} // namespace palmora::playtest

/*
 * Takes the toy game's rooms through entering, leaving, rebuilding and restarting, and checks
 * which instances survive and which handlers run. A room is either requested with gotoRoom and
 * changed by the next step, or entered at once with game.enter. The cellar's layout marks it
 * persistent, so its Probe, view and build number are kept, while a persistent Keeper travels from
 * room to room. Where earlier notes would interfere, takeEvents empties the shared list first.
 */
#include "runtime/toy_game.hpp"

namespace palmora {
namespace {

using Rooms = RuntimeTest;

TEST_F(Rooms, AreBuiltInOrderAtTheEndOfTheFrameOfTheLastRequest) {
    gotoRoom(attic);
    gotoRoom(cellar);
    EXPECT_EQ(currentRoom(), lobby);
    game.step();
    // The second request replaces the first, so nothing is noted of the attic. Of the cellar's
    // instances only the Probe keeps notes.
    EXPECT_EQ(takeEvents(), (Events{"create", "setup", "created cellar", "roomStart"}));
    EXPECT_EQ(first<Probe>()->number, 7);
    EXPECT_EQ(roomWidth(), 320);
}

TEST_F(Rooms, APersistentRoomComesBackAsItWasLeft) {
    game.enter(cellar);
    first<Probe>()->number = 8;
    view.x = 55;
    const int build = roomBuild();
    game.enter(lobby);
    EXPECT_FALSE(exists<Probe>());
    // The cellar's Brick at 100, 100 is a Block too, but this is switched while the lobby is
    // current, so the Brick must still block there.
    setSolid<Block>(false);
    takeEvents();
    game.enter(cellar);
    EXPECT_EQ(takeEvents(), Events{"roomStart"});
    EXPECT_EQ(first<Probe>()->number, 8);
    EXPECT_EQ(view.x, 55);
    EXPECT_EQ(roomBuild(), build);
    EXPECT_FALSE(first<Probe>()->placeFree({100, 100})) << "another room's switch does not reach it";
}

TEST_F(Rooms, ARebuiltRoomGivesItsInstancesTheSameIds) {
    game.enter(cellar);
    const InstanceId id = first<Probe>()->id();
    first<Probe>()->number = 8;
    // Without the flag the cellar is not kept, so entering it again builds it from its layout and
    // number is 7 again, not 8.
    setRoomPersistent(false);
    game.enter(cellar);
    EXPECT_EQ(timesNoted("destroyed"), 0);
    EXPECT_EQ(first<Probe>()->id(), id);
    EXPECT_EQ(first<Probe>()->number, 7);
    // The switched-off flag outlives the rebuilding, and resetRoom brings back the layout's own
    // value.
    EXPECT_FALSE(isRoomPersistent());
    resetRoom(cellar);
    EXPECT_TRUE(isRoomPersistent());
}

TEST_F(Rooms, APersistentInstanceTravelsAndIsNotPlacedTwice) {
    game.enter(attic);
    const Ref<Keeper> keeper = first<Keeper>();
    game.enter(cellar);
    game.enter(attic);
    EXPECT_TRUE(keeper);
    EXPECT_EQ(count<Keeper>(), 1);
    // No longer persistent, the Keeper stays behind in the attic, which is not kept either, so the
    // reference goes empty.
    keeper.get()->persistent = false;
    game.enter(lobby);
    EXPECT_FALSE(keeper);
}

std::vector<const Probe*> probesInOrder() {
    std::vector<const Probe*> order;
    for (const Probe& probe : all<Probe>())
        order.push_back(&probe);
    return order;
}

TEST_F(Rooms, WhatARoomKeptAndWhatCameAlongAreVisitedOldestFirst) {
    game.enter(cellar);
    const Probe* placed = first<Probe>();
    const Probe& keeper = spawn<Keeper>({});
    const Probe& newcomer = spawn<Probe>({});
    // The Keeper goes along to the lobby while the other two wait in the cellar, so coming back
    // has to merge two sets by age rather than append one to the other.
    game.enter(lobby);
    game.enter(cellar);
    EXPECT_EQ(probesInOrder(), (std::vector<const Probe*>{placed, &keeper, &newcomer}));
}

TEST_F(Rooms, OneEnteredAgainAtOnceIsAsIfComingBackFromAnother) {
    game.enter(cellar);
    const Probe* placed = first<Probe>();
    Probe& keeper = spawn<Keeper>({});
    Probe& newcomer = spawn<Probe>({});
    deactivate(keeper);
    deactivate(newcomer);
    takeEvents();
    game.enter(cellar);
    EXPECT_EQ(timesNoted("roomEnd"), 1);
    // Two are the placed Probe and the woken Keeper. The newcomer belongs to the room, so it stays
    // deactivated: it is missing from the count but can be found by its id.
    EXPECT_EQ(timesNoted("roomStart"), 2) << "what comes along is woken";
    EXPECT_EQ(count<Keeper>(), 1);
    EXPECT_EQ(count<Probe>(), 2);
    EXPECT_EQ(findInstance(newcomer.id()), &newcomer);
    EXPECT_FALSE(placed->placeFree({100, 100}));
    activate(kindOf<Probe>);
    EXPECT_EQ(probesInOrder(), (std::vector<const Probe*>{placed, &keeper, &newcomer}));
}

TEST_F(Rooms, ARestartDropsEverythingWithoutHandlers) {
    game.enter(cellar);
    first<Probe>()->number = 8;
    game.enter(attic);
    defineRoom(lobby, {.instances = {{kindOf<Probe>, {}}}});
    // note adds the event before it runs the hook, so this drops the overlay note along with those
    // before it.
    on("overlay", [](Probe&) { takeEvents(); });
    restartGame();
    game.step();
    EXPECT_EQ(takeEvents(), (Events{"create", "gameStart", "created lobby", "roomStart"}));
    EXPECT_FALSE(exists<Keeper>());
    game.enter(cellar);
    EXPECT_EQ(first<Probe>()->number, 7);
}

TEST_F(Rooms, OneWithoutALayoutSaysSoAndFallsBack) {
    game.enter(cellar);
    game.enter(unbuilt);
    EXPECT_EQ(currentRoom(), lobby);
    EXPECT_EQ(shownMessages().size(), 1U);
    game.step(10 * stepsPerSecond);
    EXPECT_TRUE(shownMessages().empty());
    // These are the last and the first room, so neither has a neighbour on that side.
    EXPECT_FALSE(roomAfter(unbuilt) || roomBefore(lobby));
}

} // namespace
} // namespace palmora

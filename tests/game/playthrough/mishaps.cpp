/*
 * Plays a chapter through its milestones and puts mishaps in the automatic player's way, by key
 * presses or by a shot at him. The helpers act on the game as they find it, so the callers bring
 * it to a floor first. Failures are left with the running test, and a caller that goes on after a
 * fatal one has to ask for it.
 */
#include "game/playthrough/mishaps.hpp"

#include "frame/checkpoint.hpp"
#include "frame/effector.hpp"
#include "player/death.hpp"
#include "playtest/monkey.hpp"

namespace palmora::playthrough {

std::string whereabouts() {
    return "in " + std::string(nameOf(currentRoom())) + " at " + toJson(playerPosition()).dump();
}

void expectNothingMissing(const Stage& game) {
    for (const char* complaint : {"no such kind", "no layout", "asked for no room"})
        EXPECT_FALSE(game.logged(complaint)) << complaint;
}

void playStoryThrough(Stage& game, Autoplayer& player, int chapter, const std::vector<Room>& milestones, int frames) {
    game.chapter(chapter, true);
    for (const Room room : milestones)
        ASSERT_TRUE(player.playUntil(room, frames)) << nameOf(room) << ", " << whereabouts();
    // Each milestone is granted the full `frames` anew, so it is this check that holds the sum of
    // them to the limit.
    EXPECT_LE(stepCount(), frames);
    expectNothingMissing(game);
}

void playActThrough(unsigned seed, int chapter, const std::vector<Room>& milestones, std::string_view nextAct,
                    int frames) {
    Stage game({.seed = seed});
    Autoplayer player(game);
    playStoryThrough(game, player, chapter, milestones, frames);
    // The asserts in playStoryThrough end only that function; this ends the act as well.
    if (testing::Test::HasFatalFailure())
        return;
    ASSERT_TRUE(player.playUntil([&] { return inRoom(rmPart) && global.parttitle == nextAct; }, frames))
        << whereabouts();
    EXPECT_LE(stepCount(), frames);
    expectNothingMissing(game);
}

namespace {

// A floor counts once he is active on it, an enemy is there and the picture has fully faded in; a
// room already in `done` never counts again.
bool isOnNewFloor(const std::vector<Room>& done) {
    const objPlayer* character = livingPlayer();
    return character && character->active && !character->persistent && exists<objEnemy>() &&
           effector()->amount >= objEffector::fullPicture && !contains(done, currentRoom());
}

} // namespace

std::vector<Room> onEveryFloor(Autoplayer& player, const std::function<bool()>& isOver, int frames,
                               const std::function<void()>& mishap) {
    std::vector<Room> done;
    // The wait ends for either reason, so isOver is asked again to tell them apart. Running out of
    // frames also ends the loop, without a failure: the caller has to compare the floors answered.
    while (player.playUntil([&] { return isOver() || isOnNewFloor(done); }, frames) && !isOver()) {
        // Noted before the mishap, so that a restart on the same floor does not bring the mishap
        // round again.
        done.push_back(currentRoom());
        SCOPED_TRACE(whereabouts());
        mishap();
    }
    return done;
}

void dieAndRestart(Autoplayer& player) {
    const Room floor = currentRoom();
    scrPlayerDieShot(*livingPlayer(), 0, 1);
    EXPECT_TRUE(player.playUntil([] { return livingPlayer() != nullptr; }, 600));
    EXPECT_EQ(currentRoom(), floor);
}

void rewindFromThePause(Stage& game) {
    // Worked out before Escape, because afterwards the current room is the pause menu.
    const Room expected = canRewind() ? global.checkpointroom : currentRoom();
    game.tap(Key::Escape);
    game.until(rmPause, 10);
    game.step(20);
    game.tap(Key::S);
    game.tap(Key::Enter);
    game.step(20);
    EXPECT_EQ(currentRoom(), expected);
}

void pauseOnTheFloor(Stage& game, Autoplayer& player) {
    const Room floor = currentRoom();
    game.tap(Key::Escape);
    ASSERT_TRUE(game.until(rmPause, 60));
    EXPECT_TRUE(player.playUntil(floor, 300));
}

void pauseAndResume(Stage& game, Autoplayer& player) {
    game.tap(Key::Escape);
    ASSERT_TRUE(game.until(rmPause, 10));
    game.step(20);
    game.tap(Key::Escape);
    EXPECT_TRUE(player.playUntil([] { return effector() != nullptr; }, 60));
}

int pauseEveryFewFrames(Stage& game, Autoplayer& player, const std::function<bool()>& isOver, int between, int pauses) {
    int made = 0;
    // Play comes before the count is looked at: with `pauses` at 2 it plays three stretches of
    // `between` frames, the last one after the second pause.
    while (!player.playUntil(isOver, between) && made < pauses) {
        if (effector()) {
            game.press(Key::Escape);
            ++made;
        }
    }
    return made;
}

void monkeyAlong(Stage& game, Autoplayer& player, const std::function<bool()>& isOver,
                 const std::function<void(int turn)>& startAgain, int turns) {
    constexpr int framesOfATurn = 500;
    for (int turn = 0; turn < turns; ++turn) {
        playtest::monkey(game, framesOfATurn, turn);
        if (!effector() && !player.playUntil([] { return effector() != nullptr; }, 50) && inRoom(Room186, rmTitle))
            startAgain(turn);
        // Reaching `isOver` does not end the turns; by default all 40 are played, 20,000 frames of
        // random keys.
        player.playUntil(isOver, 400);
    }
    EXPECT_FALSE(game.logged("no such kind"));
}

} // namespace palmora::playthrough

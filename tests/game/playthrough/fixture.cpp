/*
 * Plays one row of the table of chapters from its beginning to its end. A start runs the row's own
 * beginning, or the chapter select where it has none, and then the legs of the arrival; the finish
 * plays the closing legs and looks through the log. Each call carries on from where the last one
 * left the same game and automatic player, so a start has to come first.
 */
#include "game/playthrough/fixture.hpp"

#include "frame/effector.hpp"

namespace palmora::playthrough {

void Playthrough::begin(bool withStory) {
    if (chapter.begin)
        chapter.begin(game, withStory);
    else
        game.chapter(chapter.number, withStory);
}

void Playthrough::beginAgain(bool withStory) {
    constexpr int anyFinishedChapter = 1;
    game.chapter(anyFinishedChapter, false);
    begin(withStory);
}

void Playthrough::start(bool withStory) {
    start(Start{withStory});
}

void Playthrough::start(Start how) {
    begin(how.withStory);
    if (how.toTheArrival)
        play((how.withStory ? chapter.withStory : chapter.without).arrival);
}

void Playthrough::play(const std::vector<Leg>& legs) {
    for (const Leg& leg : legs) {
        const auto isReached = [&] { return leg.goal.isReached(); };
        ASSERT_TRUE(leg.byItself ? game.stepUntil(isReached, leg.frames) : player.playUntil(isReached, leg.frames))
            << leg.goal.name() << ", " << whereabouts();
        if (leg.check) {
            SCOPED_TRACE(leg.goal.name());
            leg.check();
        }
        // A fatal failure inside the check returns only from the check, so without this the next
        // leg would be played on from a broken state.
        if (testing::Test::HasFatalFailure())
            return;
    }
}

void Playthrough::finish() {
    play(chapter.end);
    if (!testing::Test::HasFatalFailure())
        expectNothingMissing(game);
}

void Playthrough::onEveryFloor(const std::function<void()>& mishap) {
    const std::vector<Room> done = playthrough::onEveryFloor(
        player, [&] { return chapter.floorsUntil.isReached(); }, chapter.framesForTheFloors, mishap);
    EXPECT_EQ(done, chapter.floors) << whereabouts();
    finish();
}

} // namespace palmora::playthrough

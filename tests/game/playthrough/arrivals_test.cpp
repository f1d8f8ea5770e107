#include "enemies/enemy.hpp"
#include "frame/effector.hpp"
#include "frame/story.hpp"
#include "game/playthrough/mishaps.hpp"
#include "player/death.hpp"

#include <optional>

// Every floor of the story gives a player who has just come in a moment to look around: standing still where he
// arrives, as the story brings him there, he lives two seconds; and once more after he has died and pressed R.

namespace palmora {

void PrintTo(const StoryChapter& chapter, std::ostream* out) {
    *out << "chapter " << chapter.number;
}

namespace {

using playtest::Autoplayer;
using playtest::Stage;
using playthrough::whereabouts;

constexpr int twoSeconds = 2 * stepsPerSecond;
/// A chapter, with its scenes, the automatic player's mishaps and the floors' pauses, is played in well under this.
constexpr int framesForTheChapter = 150'000;
/// From his death to his first step after R, fades included.
constexpr int framesToComeBack = 600;

/// The first playable room of the chapter that the story tells after this one; none after the last.
Room levelOfTheNextChapter(int chapter) {
    const std::vector<StoryChapter> story = chaptersOfTheStory();
    for (std::size_t at = 0; at + 1 < story.size(); ++at)
        if (story[at].number == chapter)
            return story[at + 1].level;
    return {};
}

/// Who was on to him just before he fell, the nearest first, and where that one was placed: for the message of a
/// failed test.
std::string likelyKiller() {
    const objEnemy* nearest = nullptr;
    for (const objEnemy& enemy : all<objEnemy>()) {
        if (!isOneOf(enemy.alert, Alert::Attacking, Alert::AcrossFurniture))
            continue;
        if (!nearest || distance(enemy.position(), playerPosition()) < distance(nearest->position(), playerPosition()))
            nearest = &enemy;
    }
    if (!nearest)
        return "nobody in sight";
    return std::string(nameOf(nearest->kind())) + " at " + toJson(nearest->position()).dump() + ", placed at " +
           toJson(Point{nearest->startx, nearest->starty}).dump();
}

bool isInControl() {
    const objPlayer* player = livingPlayer();
    return player && player->active && !player->persistent;
}

struct Arrivals : testing::TestWithParam<StoryChapter> {
    Stage game{{.seed = 1}};
    Autoplayer player{game};
    const Room end = levelOfTheNextChapter(GetParam().number);
    std::vector<Room> tried;
    std::string killer;

    bool isOver() const { return hasGameEnded() || inRoom(rmTitle) || (end && inRoom(end)); }

    /// A floor with enemies that he has just been let loose on, for the first time in this run.
    bool isOnNewFloor() const {
        return isInControl() && effector() && exists<objEnemy>() && !contains(tried, currentRoom());
    }

    /// Stands still for two seconds, and answers the step at which he died, if he did.
    std::optional<int> deathWhileStandingStill() {
        for (int step = 1; step <= twoSeconds; ++step) {
            killer = likelyKiller();
            game.step();
            if (exists<objPlayerDead>())
                return step;
        }
        return std::nullopt;
    }

    /// He is shot, and presses R until he can walk again.
    bool dieAndPressR() {
        scrPlayerDieShot(*livingPlayer(), 0, 1);
        for (int frame = 0; frame < framesToComeBack && !isInControl(); ++frame) {
            if (!livingPlayer() && frame % 8 == 0)
                game.press(Key::R);
            game.step();
        }
        return isInControl();
    }

    void standStillHere() {
        const Room floor = currentRoom();
        const std::string arrival = whereabouts();
        const std::optional<int> death = deathWhileStandingStill();
        EXPECT_FALSE(death) << "arriving " << arrival << ", he died " << *death << " steps after, by " << killer;
        if (death || !dieAndPressR())
            return;
        ASSERT_EQ(currentRoom(), floor) << "R brought him back " << whereabouts();
        const std::string restart = whereabouts();
        const std::optional<int> deathAfterR = deathWhileStandingStill();
        EXPECT_FALSE(deathAfterR) << "after R " << restart << ", he died " << *deathAfterR << " steps after, by "
                                  << killer;
    }
};

TEST_P(Arrivals, EveryFloorGivesAStillPlayerTwoSeconds) {
    game.chapter(GetParam().number, true);
    while (player.playUntil([&] { return isOver() || isOnNewFloor(); }, framesForTheChapter) && !isOver()) {
        tried.push_back(currentRoom());
        standStillHere();
    }
    EXPECT_TRUE(isOver()) << "the chapter was not played through, " << whereabouts();
    EXPECT_FALSE(tried.empty());
}

INSTANTIATE_TEST_SUITE_P(Story, Arrivals, testing::ValuesIn(chaptersOfTheStory()),
                         [](const testing::TestParamInfo<StoryChapter>& chapter) {
                             return "Chapter" + std::to_string(chapter.param.number);
                         });

} // namespace
} // namespace palmora

/*
 * Expands the table returned by chapters() into parameterised GoogleTest cases and runs each
 * against a Playthrough built from its chapter and seed. The case builders store pointers into the
 * table, the fixtures turn these back into references, and the test bodies hand the game and the
 * column to shared helpers. Those helpers start the game first, then disturb it with mishaps,
 * pauses or random keys, and check how it stands afterwards. Fatal failures inside a helper return
 * from that helper alone, so the callers check for them where going on would make no sense.
 */
#include "game/playthrough/fixture.hpp"
#include "playtest/monkey.hpp"

#include <optional>

// Every row of the table of chapters played in each of the ways its columns ask for.

namespace palmora::playthrough {
namespace {

/// One game of a row, named after the row and its seed.
template <typename Column>
struct Case {
    // Points into the table, as does `column`, so what chapters() returns has to outlive the
    // running of the tests and must not be a temporary or be rebuilt meanwhile.
    const Chapter* chapter;
    const Column* column;
    unsigned seed;
};

// GoogleTest finds this by argument-dependent lookup when it prints a parameter; without it the
// raw bytes of the case would be shown, pointers included.
template <typename Column>
void PrintTo(const Case<Column>& played, std::ostream* out) {
    *out << played.chapter->name << " on " << played.seed;
}

template <typename Column>
std::string nameOf(const testing::TestParamInfo<Case<Column>>& info) {
    // A chapter named "harbour" on seed 7 gives "harbour_7". GoogleTest wants these suffixes
    // unique within a suite and made of letters, digits and underscores, so two entries of one
    // column in the same chapter can't share a seed.
    return std::string(info.param.chapter->name) + "_" + std::to_string(info.param.seed);
}

template <typename Column>
void add(std::vector<Case<Column>>& cases, const Chapter& chapter, const Column& column) {
    for (const unsigned seed : column.seeds)
        cases.push_back({&chapter, &column, seed});
}

/// A case for each seed of each entry of a column of the table.
template <typename Column>
std::vector<Case<Column>> casesOf(std::vector<Column> Chapter::*entries) {
    std::vector<Case<Column>> cases;
    for (const Chapter& chapter : chapters())
        for (const Column& column : chapter.*entries)
            add(cases, chapter, column);
    return cases;
}

// The overload for columns that hold a single Way rather than a vector; the type of the member
// pointer picks between the two.
std::vector<Case<Way>> casesOf(Way Chapter::*way) {
    std::vector<Case<Way>> cases;
    for (const Chapter& chapter : chapters())
        add(cases, chapter, chapter.*way);
    return cases;
}

template <typename Column>
struct Playing : testing::TestWithParam<Case<Column>> {
    // Members are initialised in order of declaration, and the two below read this one, so it has
    // to stay first.
    const Case<Column>& played = this->GetParam();
    const Chapter& chapter = *played.chapter;
    const Column& column = *played.column;
};

/// The same, with its game.
template <typename Column>
struct PlayingAGame : Playing<Column> {
    Playthrough run{this->chapter, this->played.seed};
};

// With and without the story, the whole way.

struct WithItsStory : PlayingAGame<Way> {};
struct WithoutItsStory : PlayingAGame<Way> {};

// Returns void because the ASSERT macros leave by a plain return; each step is skipped once an
// earlier one has failed fatally.
void playThrough(Playthrough& run, const Way& way, bool withStory) {
    ASSERT_NO_FATAL_FAILURE(run.start(withStory));
    ASSERT_NO_FATAL_FAILURE(run.play(way.milestones));
    ASSERT_NO_FATAL_FAILURE(run.finish());
    if (way.withoutDying) {
        EXPECT_EQ(run.player.deaths, 0);
    }
}

TEST_P(WithItsStory, IsPlayedThrough) {
    playThrough(run, column, true);
}

TEST_P(WithoutItsStory, IsPlayedThrough) {
    playThrough(run, column, false);
}

INSTANTIATE_TEST_SUITE_P(Chapters, WithItsStory, testing::ValuesIn(casesOf(&Chapter::withStory)), nameOf<Way>);
INSTANTIATE_TEST_SUITE_P(Chapters, WithoutItsStory, testing::ValuesIn(casesOf(&Chapter::without)), nameOf<Way>);

// A mishap on every floor.

void undergo(Playthrough& run, Mishap mishap) {
    switch (mishap) {
    case Mishap::dying: dieAndRestart(run.player); break;
    case Mishap::rewinding: rewindFromThePause(run.game); break;
    case Mishap::pausing: pauseOnTheFloor(run.game, run.player); break;
    case Mishap::pausingAndRewinding:
        pauseAndResume(run.game, run.player);
        // A fatal failure while pausing merely returns here, so it is looked for before rewinding
        // a game that is already in a bad state.
        if (!testing::Test::HasFatalFailure())
            rewindFromThePause(run.game);
        break;
    }
}

// Splits the one mishaps column by kind, so that each kind reports under a suite of its own.
std::vector<Case<Mishaps>> mishapsOf(Mishap mishap) {
    std::vector<Case<Mishaps>> cases;
    for (const Case<Mishaps>& played : casesOf(&Chapter::mishaps))
        if (played.column->mishap == mishap)
            cases.push_back(played);
    return cases;
}

// An instantiation runs every TEST_P of its fixture, so each kind needs a separate type to keep
// its cases out of the others' tests.
struct DyingOnEveryFloor : PlayingAGame<Mishaps> {};
struct RewindingOnEveryFloor : PlayingAGame<Mishaps> {};
struct PausingOnEveryFloor : PlayingAGame<Mishaps> {};
struct PausingAndRewindingOnEveryFloor : PlayingAGame<Mishaps> {};

void undergoOnEveryFloor(Playthrough& run, const Mishaps& mishaps) {
    ASSERT_NO_FATAL_FAILURE(run.start(mishaps.start));
    run.onEveryFloor([&] { undergo(run, mishaps.mishap); });
}

TEST_P(DyingOnEveryFloor, LeavesTheChapterToBeFinished) {
    undergoOnEveryFloor(run, column);
}

TEST_P(RewindingOnEveryFloor, LeavesTheChapterToBeFinished) {
    undergoOnEveryFloor(run, column);
}

TEST_P(PausingOnEveryFloor, LeavesTheChapterToBeFinished) {
    undergoOnEveryFloor(run, column);
}

TEST_P(PausingAndRewindingOnEveryFloor, LeavesTheChapterToBeFinished) {
    undergoOnEveryFloor(run, column);
}

INSTANTIATE_TEST_SUITE_P(Chapters, DyingOnEveryFloor, testing::ValuesIn(mishapsOf(Mishap::dying)), nameOf<Mishaps>);
INSTANTIATE_TEST_SUITE_P(Chapters, RewindingOnEveryFloor, testing::ValuesIn(mishapsOf(Mishap::rewinding)),
                         nameOf<Mishaps>);
INSTANTIATE_TEST_SUITE_P(Chapters, PausingOnEveryFloor, testing::ValuesIn(mishapsOf(Mishap::pausing)), nameOf<Mishaps>);
INSTANTIATE_TEST_SUITE_P(Chapters, PausingAndRewindingOnEveryFloor,
                         testing::ValuesIn(mishapsOf(Mishap::pausingAndRewinding)), nameOf<Mishaps>);

// Pauses, and random keys.

void pauseEveryFewSeconds(Playthrough& run, const Pauses& column) {
    ASSERT_NO_FATAL_FAILURE(run.start(column.start));
    if (column.framesStill > 0)
        run.game.step(column.framesStill);
    // Taken after the start and the frames spent still, since every one of the first mishaps has
    // to leave him in this room.
    const Room startedIn = currentRoom();
    for (const Mishap mishap : column.mishapsFirst) {
        ASSERT_NO_FATAL_FAILURE(undergo(run, mishap));
        EXPECT_EQ(currentRoom(), startedIn) << whereabouts();
    }
    const auto isOver = [&] { return column.until.isReached(); };
    const int pauses = pauseEveryFewFrames(run.game, run.player, isOver, column.between, column.most);
    // The pausing may end before the goal is reached; this gives the player further frames to get
    // there undisturbed before the check below.
    if (column.framesToPlayOn > 0)
        run.player.playUntil(isOver, column.framesToPlayOn);
    EXPECT_TRUE(isOver()) << column.until.name() << ", " << whereabouts();
    if (column.check)
        column.check();
    // The bound is exclusive: with `fewer` at 3, three pauses fail and four pass. It keeps a run
    // that hardly paused from counting as a success.
    EXPECT_GT(pauses, column.fewer);
    expectNothingMissing(run.game);
}

struct PausesEveryFewSeconds : PlayingAGame<Pauses> {};

TEST_P(PausesEveryFewSeconds, AreSurvived) {
    pauseEveryFewSeconds(run, column);
}

INSTANTIATE_TEST_SUITE_P(Chapters, PausesEveryFewSeconds, testing::ValuesIn(casesOf(&Chapter::pauses)), nameOf<Pauses>);

/// Left alone the keys would soon be at the title, so the automatic player carries the game on between their turns.
struct AMonkey : testing::TestWithParam<Case<Monkey>> {};

TEST_P(AMonkey, IsSurvived) {
    const Monkey& monkey = *GetParam().column;
    Playthrough run(*GetParam().chapter, GetParam().seed);
    ASSERT_NO_FATAL_FAILURE(run.start(monkey.start));
    // The second callback starts the game afresh by turn number: with the story on 0, 2 and 4,
    // without it on 1 and 3, keeping the row's choice of toTheArrival.
    monkeyAlong(
        run.game, run.player, [&] { return monkey.until.isReached(); },
        [&](int turn) { run.start(Start{.withStory = turn % 2 == 0, .toTheArrival = monkey.start.toTheArrival}); });
}

// Each Monkey carries one seed rather than a list, so the cases are built here instead of through
// casesOf.
std::vector<Case<Monkey>> monkeys() {
    std::vector<Case<Monkey>> cases;
    for (const Chapter& chapter : chapters())
        for (const Monkey& monkey : chapter.monkeys)
            cases.push_back({&chapter, &monkey, monkey.seed});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Chapters, AMonkey, testing::ValuesIn(monkeys()), nameOf<Monkey>);

/// Random keys in turns in each room, the automatic player bringing him back between turns so that every room sees
/// some of them.
struct AMonkeyInEachRoom : Playing<MonkeyInEachRoom> {};

/// Brings him back into `room` when the keys have taken him out of it.
void bringBack(Playthrough& run, const MonkeyInEachRoom& monkey, Room room, int frames) {
    switch (monkey.bringing) {
    case MonkeyInEachRoom::played: run.player.playUntil(room, frames); break;
    case MonkeyInEachRoom::entered: run.game.enter(room); break;
    case MonkeyInEachRoom::begunAgain: run.beginAgain(monkey.withStory); break;
    }
}

TEST_P(AMonkeyInEachRoom, IsSurvived) {
    constexpr int turn = 500;
    const MonkeyInEachRoom& monkey = column;
    const bool ownGame = monkey.games == MonkeyInEachRoom::aGameForEachRoom;
    // Optional so that a game can be replaced between rooms: emplace destroys the old one before
    // it builds the next.
    std::optional<Playthrough> run;
    for (std::size_t index = 0; index < monkey.rooms.size(); ++index) {
        if (index == 0 || ownGame) {
            run.emplace(chapter, played.seed); // It also names the rooms, so it comes before the trace.
        }
        Playthrough& game = *run;
        const Room room = monkey.rooms[index];
        SCOPED_TRACE(palmora::nameOf(room));
        // For three rooms, oneGame builds one game and begins it once, aGameForEachRoom builds and
        // begins three, and any other setting keeps one game but begins it three times.
        if (index == 0 || monkey.games != MonkeyInEachRoom::oneGame)
            game.begin(monkey.withStory);
        if (monkey.bringing == MonkeyInEachRoom::entered) {
            game.game.enter(room);
        } else {
            ASSERT_TRUE(game.player.playUntil(room, monkey.framesToReach)) << whereabouts();
        }
        // Whole turns are played, so framesOfMonkey is rounded up: 1200 gives turns 0, 1 and 2, or
        // 1500 frames. With no mayLeaveFor set, being outside the room always means being brought
        // back, after the last turn too.
        for (int frames = 0; frames < monkey.framesOfMonkey; frames += turn) {
            playtest::monkey(game.game, turn, frames / turn);
            // The keys may walk him on, or back; he comes back to this room to go on from it.
            if (!inRoom(room) && !(monkey.mayLeaveFor && monkey.mayLeaveFor()))
                bringBack(game, monkey, room, 4 * turn);
        }
        // The log goes with its game, so it has to be read before the next room's emplace.
        if (ownGame) {
            EXPECT_FALSE(game.game.logged("no such kind"));
        }
    }
    // A shared game is checked once, after all the rooms; `run` is still empty if the row lists
    // none.
    if (!ownGame && run) {
        EXPECT_FALSE(run->game.logged("no such kind"));
    }
}

INSTANTIATE_TEST_SUITE_P(Chapters, AMonkeyInEachRoom, testing::ValuesIn(casesOf(&Chapter::monkeysInEachRoom)),
                         nameOf<MonkeyInEachRoom>);

} // namespace
} // namespace palmora::playthrough

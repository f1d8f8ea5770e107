#pragma once

#include "game/playthrough/mishaps.hpp"

#include <functional>
#include <string>
#include <vector>

// The shape that every chapter's playthrough shares, and the row of the table of chapters that fills it in: how the
// game comes to the chapter, where it goes with its story and without, its floors, and the mishaps met on the way.

namespace palmora::playthrough {

/// Something the automatic player plays on to: a room, or a moment in one.
struct Goal {
    Goal(Room room) : room(room) {} // NOLINT: a room is the usual goal, and the table lists rooms bare.
    Goal(const char* label, std::function<bool()> reached) : label(label), reached(std::move(reached)) {}

    Room room;
    const char* label = nullptr;
    std::function<bool()> reached;

    bool isReached() const { return reached ? reached() : currentRoom() == room; }
    /// The room's name is known only once a game runs.
    std::string name() const { return label ? label : std::string(nameOf(room)); }
};

/// A goal, the frames it may take, and what is to hold once there.
struct Leg {
    Goal goal;
    int frames;
    std::function<void()> check = {};
    /// The game runs on to the goal by itself, no key pressed, the automatic player standing by.
    bool byItself = false;
};

/// How a stretch is played with its story, or without it.
struct Way {
    std::vector<unsigned> seeds = {};
    /// Played after the start by every case that goes the whole way; a leg of no frames says where the start is.
    std::vector<Leg> arrival = {};
    /// Played on from the arrival by the case that plays the stretch through, before the stretch's end.
    std::vector<Leg> milestones = {};
    /// The automatic player goes the whole way without dying once.
    bool withoutDying = false;
};

/// How a case begins: with the story or without, and whether it plays on to the arrival before the case begins.
struct Start {
    bool withStory;
    bool toTheArrival = true;
};

enum class Mishap { dying, rewinding, pausing, pausingAndRewinding };

/// One mishap on every floor, on each of a few seeds.
struct Mishaps {
    Mishap mishap;
    std::vector<unsigned> seeds;
    Start start;
};

/// A pause every few frames until `until`.
struct Pauses {
    std::vector<unsigned> seeds;
    Start start;
    int between;
    int most;
    /// It must have paused more often than this.
    int fewer;
    Goal until;
    /// When not 0, it plays on for at most so many frames after the pauses are over.
    int framesToPlayOn = 0;
    /// What is to hold once `until` is reached.
    std::function<void()> check = {};
    /// Before the pauses: so many frames of standing still, then each of these mishaps once, each leaving him in the
    /// room where the start left him.
    int framesStill = 0;
    std::vector<Mishap> mishapsFirst = {};
};

/// Random keys in turns, with a fresh start whenever the keys have found their way out to the title.
struct Monkey {
    unsigned seed;
    Start start;
    Goal until;
};

/// Random keys in each of some rooms, the automatic player bringing him back into the room between turns.
struct MonkeyInEachRoom {
    enum Games {
        /// One game, started once: he plays on from one room to the next.
        oneGame,
        /// One game, started again for each room.
        oneGameStartedForEachRoom,
        /// A game of its own for each room, so that nothing the keys left in one room is found in the next.
        aGameForEachRoom,
    };
    /// How he comes into each room, and back into it when the keys have taken him out.
    enum Bringing {
        /// The automatic player plays him there.
        played,
        /// He is put there.
        entered,
        /// He is played there, and once out of it the game leaves the menus for any chapter and the row begins again.
        begunAgain,
    };

    std::vector<unsigned> seeds;
    bool withStory;
    std::vector<Room> rooms;
    int framesOfMonkey;
    /// The frames he may take to reach each room.
    int framesToReach;
    Games games;
    /// Where the keys may take him without his being brought back.
    std::function<bool()> mayLeaveFor = {};
    Bringing bringing = played;
};

/// A row of the table: one stretch of play, most often a chapter from the chapter select to the next one's card.
struct Chapter {
    const char* name;
    int number;
    Way withStory = {};
    Way without = {};
    /// Played to the end of the stretch, after the milestones or after the floors.
    std::vector<Leg> end = {};

    /// The floors with enemies in the order they are reached, and how far they go on.
    std::vector<Room> floors = {};
    Goal floorsUntil = Room{};
    int framesForTheFloors = 0;
    std::vector<Mishaps> mishaps = {};

    std::vector<Pauses> pauses = {};
    std::vector<Monkey> monkeys = {};
    std::vector<MonkeyInEachRoom> monkeysInEachRoom = {};

    /// How the game comes to the stretch; the chapter select unless the row says otherwise.
    std::function<void(Stage&, bool withStory)> begin = {};
};

/// The table's row named so.
const Chapter& chapterNamed(std::string_view name);
/// All the rows, in the order of the chapters.
const std::vector<Chapter>& chapters();

/// A game of one row's stretch.
struct Playthrough {
    Playthrough(const Chapter& chapter, unsigned seed) : chapter(chapter), game({.seed = seed}) {}

    const Chapter& chapter;
    Stage game;
    Autoplayer player{game};

    /// As the row begins it, and no further.
    void begin(bool withStory);
    /// Out of the menus, wherever the game is, and begins the row once more.
    void beginAgain(bool withStory);
    /// Begins, and plays to the arrival.
    void start(bool withStory);
    void start(Start how);
    void play(const std::vector<Leg>& legs);
    /// Plays the end and finds nothing missing.
    void finish();
    /// Plays on, and does `mishap` once on each floor; then finishes.
    void onEveryFloor(const std::function<void()>& mishap);
};

} // namespace palmora::playthrough

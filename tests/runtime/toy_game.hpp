#pragma once

#include "playtest/driver.hpp"
#include "printing.hpp"

// A game of a few kinds, rooms and sprites, so that the runtime is tested without the real one.

namespace palmora {

struct Block;
struct Brick;
struct Probe;
struct Keeper;
struct OnlyNamed;
template <>
inline constexpr KindId kindOf<Block>{0};
template <>
inline constexpr KindId kindOf<Brick>{1};
template <>
inline constexpr KindId kindOf<Probe>{2};
template <>
inline constexpr KindId kindOf<Keeper>{3};
template <>
inline constexpr KindId kindOf<OnlyNamed>{4};

inline constexpr Room lobby{0}, cellar{1}, attic{2}, unbuilt{3};

inline constexpr Sprite square{"square"}; ///< 8 x 8 about its centre, red on the left and green on the right; 4 frames.
inline constexpr Sprite leaf{"leaf"};     ///< 32 x 4 to the right of its origin.
inline constexpr Sprite ring{"ring"};     ///< 8 x 8 from its origin; precise: only the rim in frame 0, all in frame 1.
inline constexpr Font letters{"letters"}; ///< "A" and a Cyrillic "Zhe", 8 high and 10 apart.
inline constexpr Sound beep{"beep"};      ///< One second.
inline constexpr Song tune{"tune"}, otherTune{"otherTune"};

struct Block : Kind<Block> {
    static constexpr Traits traits{.sprite = square, .solid = true};
};

struct Brick : Kind<Brick, Block> {};

/// Notes each of its handlers in `events`, and then runs whatever a test has hooked to that name.
struct Probe : Kind<Probe> {
    static constexpr Traits traits{.sprite = square};

    int number = 0;
    Ref<Probe> friendOf;
    std::vector<Sprite> collection;
    FIELDS(number, friendOf, collection)

    void note(const std::string& event);
    void create() override { note("create"); }
    void gameStart() override { note("gameStart"); }
    void roomStart() override { note("roomStart"); }
    void beginStep() override { note("beginStep"); }
    void timer(int which) override { note("timer" + std::to_string(which)); }
    void keyHeld(Key) override { note("keyHeld"); }
    void keyPressed(Key) override { note("keyPressed"); }
    void keyReleased(Key) override { note("keyReleased"); }
    void step() override { note("step"); }
    void endStep() override { note("endStep"); }
    void animationEnd() override { note("animationEnd"); }
    void preDraw() override { note("preDraw"); }
    void draw() override { note("draw"); }
    void drawEnd() override { note("drawEnd"); }
    void overlayBegin() override { note("overlayBegin"); }
    void overlay() override { note("overlay"); }
    void roomEnd() override { note("roomEnd"); }
    void destroyed() override { note("destroyed"); }

    void hitBlock(Block&) { note("hitBlock"); }
    static void collisions(Collisions<Probe>& on) { on.touching<Block>(&Probe::hitBlock); }
};

/// A persistent probe with a rule of its own for bricks.
struct Keeper : Kind<Keeper, Probe> {
    static constexpr Traits traits{.sprite = square, .persistent = true};

    void hitBrick() { note("hitBrick"); }
    static void collisions(Collisions<Keeper>& on) { on.touching<Brick>(&Keeper::hitBrick); }
};

using Events = std::vector<std::string>;

class RuntimeTest : public testing::Test {
protected:
    explicit RuntimeTest(bool camera = false);

    static void on(const std::string& event, std::function<void(Probe&)> hook);
    /// The events since the last call.
    static Events takeEvents();
    static int timesNoted(const std::string& event);

    playtest::Driver game;
};

} // namespace palmora

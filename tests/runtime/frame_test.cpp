/*
 * Runs a small game frame by frame and checks the rules of a frame: the order of handlers, drawing
 * by depth, timers, deactivation, delayed calls, input and pacing. The tests spawn instances, set
 * their fields, install handlers with on(), run game.step() and look at the noted events.
 * takeEvents() hands over the notes gathered so far and empties them, so calling it first limits a
 * later count to the steps that follow.
 */
#include "platform/pacer.hpp"
#include "runtime/toy_game.hpp"

namespace palmora {
namespace {

using Frame = RuntimeTest;

TEST_F(Frame, RunsItsHandlersInOrder) {
    Probe& probe = spawn<Probe>({0, 0});
    spawn<Block>({12, 0});
    probe.hspeed = 6; // Touches the block only after this frame's motion.
    // Four frames on in one step wraps the sprite, which brings "animationEnd" into the list.
    probe.image_speed = 4;
    probe.alarm[2] = 1;
    game.tap(Key::Z);
    EXPECT_EQ(takeEvents(),
              (Events{"create", "beginStep", "timer2", "keyHeld", "keyPressed", "step", "hitBlock", "endStep",
                      "animationEnd", "preDraw", "draw", "drawEnd", "overlayBegin", "overlay"}));
    game.step();
    EXPECT_EQ(timesNoted("keyReleased"), 1);
    EXPECT_EQ(timesNoted("keyHeld"), 0);
}

TEST_F(Frame, DrawsByFractionalDepthThenAgeAndSkipsTheInvisible) {
    std::vector<int> drawn;
    on("draw", [&](Probe& probe) { drawn.push_back(probe.number); });
    int number = 0;
    // Larger depths are drawn first and equal ones in order of creation: 9, 0.5, the two zeros,
    // then -1, which gives 4, 1, 0, 3, 2.
    for (const double depth : {0.0, 0.5, -1.0, 0.0, 9.0})
        spawn<Probe>({}, depth).number = number++;
    spawn<Probe>({}).visible = false;
    game.step();
    EXPECT_EQ(drawn, (std::vector{4, 1, 0, 3, 2}));

    drawn.clear();
    first<Probe>()->depth = -2;
    game.step();
    EXPECT_EQ(drawn, (std::vector{4, 1, 3, 2, 0}));
}

TEST_F(Frame, ALoopSurvivesCreatingAndDestroyingInsideIt) {
    for (int number = 0; number < 4; ++number)
        spawn<Probe>({}).number = number;
    std::vector<int> visited;
    // Visiting 0 destroys 1 and visiting 2 destroys 3, so neither victim is reached. Instances
    // spawned on the way are not visited either; 2 survivors and 2 times 100 newcomers make 202.
    for (Probe& probe : all<Probe>()) {
        visited.push_back(probe.number);
        for (Probe& other : all<Probe>())
            if (other.number == probe.number + 1)
                other.destroy();
        for (int i = 0; i < 100; ++i)
            spawn<Probe>({}).number = 50;
    }
    EXPECT_EQ(visited, (std::vector{0, 2}));
    EXPECT_EQ(count<Probe>(), 202);
}

TEST_F(Frame, ADestroyedInstanceIsGoneAtOnceButStaysReadable) {
    Probe& probe = spawn<Probe>({3, 4});
    const Ref<Probe> ref = probe;
    const InstanceId id = probe.id();
    // Destroying again from within the handler, or once more afterwards, must not raise the event
    // a second time.
    on("destroyed", [](Probe& self) { self.destroy(); });
    probe.destroy();
    probe.destroy();
    EXPECT_EQ(timesNoted("destroyed"), 1);
    EXPECT_FALSE(ref || exists<Probe>() || atPoint<Probe>({3, 4}));
    EXPECT_EQ(probe.position(), (Point{3, 4}));
    game.step();
    EXPECT_NE(spawn<Probe>({}).id(), id);
}

TEST_F(Frame, TellsExactKindParentAndFamilyApart) {
    const Brick& brick = spawn<Brick>({});
    EXPECT_TRUE(brick.is<Block>() && brick.hasParent<Block>() && brick.isExactly<Brick>() && brick.solid);
    EXPECT_FALSE(brick.isExactly<Block>() || brick.hasParent<Brick>() || brick.is<Probe>());
    EXPECT_EQ(count<Block>(), 1);

    spawn(kindOf<OnlyNamed>, {});
    EXPECT_TRUE(game.logged("OnlyNamed"));
    EXPECT_FALSE(exists<OnlyNamed>());
}

TEST_F(Frame, TimersCountWholeSteps) {
    Probe& probe = spawn<Probe>({});
    // A timer fires in the step that brings its count to zero or below: 2.5 goes to 1.5, 0.5 and
    // -0.5, so it takes three steps.
    for (const auto& [armed, steps] : {std::pair{1.0, 1}, {0.3, 1}, {2.5, 3}, {20.0, 20}}) {
        takeEvents();
        probe.alarm[0] = armed;
        game.step(steps - 1);
        EXPECT_EQ(timesNoted("timer0"), 0) << armed;
        game.step();
        EXPECT_EQ(timesNoted("timer0"), 1) << armed;
        EXPECT_EQ(probe.alarm[0], -1);
    }
    // A timer armed by another timer's handler waits for the next step, even though its number is
    // the higher one.
    on("timer0", [](Probe& self) { self.alarm[1] = 1; });
    probe.alarm[0] = 1;
    game.step();
    EXPECT_EQ(timesNoted("timer1"), 0);
    game.step();
    EXPECT_EQ(timesNoted("timer1"), 1);
}

TEST_F(Frame, ADeactivatedInstanceStandsStillAndUnseen) {
    Probe& sleeper = spawn<Probe>({});
    sleeper.speed = 1;
    sleeper.alarm[0] = 2;
    deactivateAllBut(spawn<Block>({}));
    takeEvents();
    game.step(5);
    EXPECT_EQ(takeEvents(), Events{});
    EXPECT_FALSE(exists<Probe>() || first<Block>()->meets<Probe>({}));
    // Speed and timer go on from where they stopped: the five steps asleep count for nothing, and
    // two awake bring x to 2 and use up the alarm of 2.
    activate(kindOf<Probe>);
    game.step(2);
    EXPECT_EQ(timesNoted("timer0"), 1);
    EXPECT_EQ(sleeper.x, 2);
}

TEST_F(Frame, DelayedCallsOutliveTheRoomButNotARestart) {
    std::vector<std::int64_t> ranAt;
    const auto call = [&] { ranAt.push_back(stepCount()); };
    afterSeconds(1, call);
    afterSteps(2, call);
    game.enter(cellar);
    game.step(100);
    // The restart drops this call, so ranAt gets no third entry in the ten steps that follow.
    afterSteps(3, call);
    restartGame();
    game.step(10);
    EXPECT_EQ(ranAt, (std::vector<std::int64_t>{2, 62}));
}

TEST_F(Frame, ASentKeyRunsAtOnceAndAConsumedPressGoesNoFurther) {
    spawn<Probe>({});
    spawn<Probe>({});
    on("overlayBegin", [](Probe&) {
        takeEvents();
        sendKeyPress(Key::X);
        EXPECT_EQ(takeEvents(), (Events{"keyPressed", "keyPressed"}));
    });
    game.step();

    // Replaced by an empty handler, because the old one would throw away the notes counted below.
    on("overlayBegin", [](Probe&) {});
    on("keyPressed", [](Probe&) { consumePress(); });
    game.tap(Key::X);
    EXPECT_EQ(timesNoted("keyPressed"), 1);
    EXPECT_FALSE(wasPressed(Key::X));
}

TEST_F(Frame, ATouchIsALeftPressButNoMouseMove) {
    feed::touch(1, touchSpace * 0.5);
    game.step();
    EXPECT_TRUE(touch(1).pressed && touch(1).down && wasPressed(Key::MouseLeft));
    EXPECT_FALSE(mouseMoved());
    feed::lift(1);
    game.step();
    EXPECT_TRUE(touch(1).released && !isHeld(Key::MouseLeft));
}

TEST_F(Frame, OneSeedGivesOneSequence) {
    EXPECT_DOUBLE_EQ(random(1), 0.5665615751722809); // Changing this changes every recorded play-through.
}

TEST(Pacer, NeverCatchesUpInABurst) {
    using platform::Pacer;
    const Pacer::Clock::time_point start;
    Pacer pacer(start);
    EXPECT_EQ(pacer.next(start + Pacer::period / 2, 0), start + Pacer::period);
    // After a hang the missed frames are dropped and counting starts again from now. The 1000
    // passed below is an extra delay in milliseconds on top of the usual period.
    const auto afterHang = start + std::chrono::seconds(3);
    EXPECT_EQ(pacer.next(afterHang, 0), afterHang);
    EXPECT_EQ(pacer.next(afterHang, 1000), afterHang + Pacer::period + std::chrono::seconds(1));
}

} // namespace
} // namespace palmora

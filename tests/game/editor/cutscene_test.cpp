/*
 * Writes cutscene, actor and item files line by line, builds a two-floor level around them and
 * steps the game to see when sequences start, how long their actions take and whether the player
 * gets control back. The helpers at the top produce the lines of actions, triggers, pages and
 * actors; the fixture's play() loads the level and returns the object that runs the cutscene. Most
 * of the timing tests then call startEverywhere(), which uses up the step that starts the first
 * frame, and count steps from there. The counts are exact, so a step added between these calls
 * shifts what a test expects.
 */
#include "assets/frame.hpp"
#include "editor/custom_level.hpp"
#include "editor/cutscene.hpp"
#include "frame/checkpoint.hpp"
#include "frame/effector.hpp"
#include "game/editor/level_builder.hpp"
#include "game/game_test.hpp"
#include "player/player.hpp"
#include "playtest/autoplay/autoplayer.hpp"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

namespace palmora {
namespace {

using Lines = std::vector<std::string>;

std::string n(double value) {
    return LevelBuilder::number(value);
}

// The lines of one action each, as the editor writes them.
Lines walk(const std::string& actor, double speed, const std::vector<Point>& points, const std::string& focus = "") {
    // The number of points comes before the points. A walk at speed 1 from (300, 300) to (330,
    // 300) begins 0, 1, 2, 300, 300, 330, 300, and the actor and the focus close it.
    Lines lines = {"0", n(speed), n(static_cast<double>(points.size()))};
    for (const Point point : points)
        lines.insert(lines.end(), {n(point.x), n(point.y)});
    lines.insert(lines.end(), {actor, focus});
    return lines;
}
// Names its pages by the last and the first index: dialogue(2, 0) covers pages 0 to 1 and writes 1
// before 0, while dialogue(1, 2) covers page 2 alone. With no pages the last index comes out below
// the first, at -1.
Lines dialogue(int pages, int first) {
    return {"1", n(pages), "0", n(first + pages - 1), n(first), "0", ""};
}
Lines wait(double steps) {
    return {"5", n(steps), "0", ""};
}
Lines sequenceEnd(bool finish) {
    return {"10", finish ? "1" : "0", ""};
}
Lines nextLevel(bool delay, double delayTime) {
    return {"11", delay ? "1" : "0", n(delayTime), ""};
}
Lines animate(const std::string& actor, bool loop, bool freely) {
    return {"3", actor, loop ? "1" : "0", "0", freely ? "1" : "0", "0", ""};
}
Lines rotate(const std::string& actor, double direction, bool gradual) {
    return {"13", actor, n(direction), gradual ? "1" : "0", ""};
}

// A trigger's area, given by its upper left and lower right corners.
struct Rect {
    double x1, y1, x2, y2;
};
// Large enough to hold the player wherever the tests that use it put him, so that the actor's own
// trigger decides the start.
constexpr Rect byActor{0, 0, 1440, 768};
/// Away from where the detective starts: a test walks him in.
constexpr Rect cornered{550, 350, 650, 450};

struct Page {
    std::string line1, line2, actor = "Player";
};

/// A ".csf" file: the frames in order, each a list of actions.
Lines cutscene(const std::vector<Rect>& triggers, const std::vector<std::vector<Lines>>& frames,
               const std::vector<Page>& pages = {}) {
    Lines lines = {n(static_cast<double>(triggers.size()))};
    for (const Rect& r : triggers)
        lines.insert(lines.end(), {n(r.x1), n(r.y1), n(r.x2), n(r.y2)});
    // The frames are written as the index of the last one, so a single frame writes 0; the
    // triggers above and the pages below are written as plain counts.
    lines.push_back(n(static_cast<double>(frames.size()) - 1));
    for (const std::vector<Lines>& frame : frames) {
        lines.push_back(n(static_cast<double>(frame.size())));
        for (const Lines& action : frame)
            lines.insert(lines.end(), action.begin(), action.end());
    }
    lines.push_back(n(static_cast<double>(pages.size())));
    for (const Page& page : pages)
        lines.insert(lines.end(), {page.line1, page.line2, "-1", page.actor});
    return lines;
}

// A triggerType of 0 starts the sequence by a click beside the actor and 1 by coming within the
// radius; with the default of -1 the tests leave the start to the rectangle.
struct Actor {
    std::string name;
    Point at;
    int triggerType = -1;
    double radius = 24;
    double dir = 0;
    bool arrow = false;
};
// Fifteen lines for an actor. The last is the number of points on his path, 0 here, so none
// follow.
Lines actors(const std::vector<Actor>& cast) {
    Lines lines = {n(static_cast<double>(cast.size()))};
    for (const Actor& a : cast)
        lines.insert(lines.end(),
                     {a.name, n(LevelBuilder::spriteNumber("sprEMafiaWalkBat")), n(a.dir), n(a.at.x), n(a.at.y), "0",
                      "x", "x", a.arrow ? "1" : "0", "0", n(a.triggerType), n(a.radius), "0", "0", "0"});
    return lines;
}

struct CutsceneLevel : GameTest {
    LevelBuilder builder{game.saveFolder()};
    // Numbers the levels of one test, so that a test which calls play() in a loop writes
    // CUTSCENE1, CUTSCENE2 and so on.
    int levels = 0;

    /// Two floors for the detective, standing at (200, 240) on the first, which holds the cutscene; the empty second
    /// floor keeps the level's objective open.
    objEditorCutscene& play(Lines csf, Lines npc = {}, Lines itm = {}) {
        LevelBuilder::Floor below;
        below.place("objLevelCharacter", 200, 240).exit(600, 96, 1, 2, {4, 0}, 1, {-540, 0});
        below.cutscene = std::move(csf);
        below.actors = std::move(npc);
        below.items = std::move(itm);
        LevelBuilder::Floor above;
        const std::string name = "CUTSCENE" + std::to_string(++levels);
        global.editor = true;
        // Loading fills the list of floors. If the level were refused and the list empty, at(0)
        // below would throw instead of reading past its end.
        editor_load_file(builder.write(name, name, {below, above}));
        // The floors' rooms are reused from level to level: the scene card comes between.
        EXPECT_TRUE(game.until(rmScene, 10));
        EXPECT_TRUE(game.until(global.editor_level_floors.at(0), 400));
        game.step(3);
        // An exception is used because GoogleTest's ASSERT macros return without a value and
        // cannot stand in a function that returns a reference.
        objEditorCutscene* runner = first<objEditorCutscene>();
        if (!runner || !first<objPlayer>())
            throw std::runtime_error("the floor was not built, in " + std::string(nameOf(currentRoom())));
        // The object belongs to the floor that was just built, so a test that plays several levels
        // takes a new reference from each call.
        return *runner;
    }

    // Looked up on each call, so after a change of floor it gives the player who is there now.
    // There must be one, which play() has checked for the first floor.
    static objPlayer& player() { return *first<objPlayer>(); }
    static void standAt(Point at) {
        player().x = at.x;
        player().y = at.y;
    }

    /// Steps until the runner has moved past its current frame; the number of steps taken, or -1.
    int stepsToFrameEnd(const objEditorCutscene& runner, int most = 600) {
        const int frame = runner.cutscene.current_frame;
        for (int steps = 1; steps <= most; ++steps) {
            game.step();
            if (runner.cutscene.current_frame != frame)
                return steps;
        }
        return -1;
    }

    /// Starts the sequence and takes the frame's start step.
    void startEverywhere(const objEditorCutscene& runner) {
        // Waits until the picture has fully faded in before the player is put into the rectangle,
        // so that the fade does not get into the step counts.
        ASSERT_TRUE(game.stepUntil([] { return effector() && effector()->amount >= objEffector::fullPicture; }, 300));
        // The middle of the cornered rectangle, whose sides run from 550 to 650 and from 350 to
        // 450.
        standAt({600, 400});
        // One step starts the sequence and the next is the frame's start step. Counts taken after
        // this helper leave both out.
        game.step();
        ASSERT_TRUE(runner.cutscene.is_playing);
        game.step();
        ASSERT_TRUE(runner.cutscene.frame_started);
    }
};

TEST_F(CutsceneLevel, ASequenceStartsStrictlyInsideItsRectangleAndItsEndGivesControlBack) {
    for (const bool finish : {false, true}) {
        objEditorCutscene& runner = play(cutscene({{100, 100, 200, 200}}, {{wait(2)}, {sequenceEnd(finish)}}));
        // Cleared after the level is loaded, so that a true value later can be put down to the
        // sequence's end.
        global.done = false;
        // Two points lie exactly on the left and lower edges and one lies outside; the edges do
        // not count as inside, while x 101 does.
        for (const Point outside : {Point{100, 150}, Point{150, 200}, Point{250, 150}}) {
            standAt(outside);
            game.step(2);
            EXPECT_FALSE(runner.cutscene.is_playing) << outside.x << ", " << outside.y;
        }
        standAt({101, 150});
        game.step();
        EXPECT_TRUE(runner.cutscene.is_playing);
        EXPECT_FALSE(player().active);
        EXPECT_FALSE(player().aimon);
        ASSERT_TRUE(game.stepUntil([&] { return !runner.cutscene.is_playing; }, 30));
        EXPECT_TRUE(player().active);
        EXPECT_TRUE(player().aimon);
        EXPECT_EQ(global.done, finish);
        // The waiting frame 0 and the ending frame 1 are both used up, so a further sequence would
        // begin at frame 2.
        EXPECT_EQ(runner.cutscene.current_sequence, 1);
        EXPECT_EQ(runner.cutscene.current_frame, 2);
        game.step(10);
        EXPECT_FALSE(runner.cutscene.is_playing) << "the only sequence has been played";
    }
}

TEST_F(CutsceneLevel, AnActorWithARadiusStartsItsSequenceOnlyWithinIt) {
    for (const auto& [distance, starts] : {std::pair{24.0, false}, std::pair{23.9, true}}) {
        objEditorCutscene& runner =
            play(cutscene({byActor}, {{sequenceEnd(false)}}), actors({{"GUARD", {400, 240}, 1, 24}}));
        // Puts the player to the left of the actor, at x 376 or 376.1. With a radius of 24, a
        // distance of exactly 24 does not start the sequence and 23.9 does. Facing the actor then
        // means direction 0.
        standAt({400 - distance, 240});
        game.step();
        EXPECT_EQ(runner.cutscene.is_playing, starts) << distance;
        if (starts) {
            EXPECT_NEAR(player().dir, 0, 1e-9) << "the player turns to the actor";
        }
    }
}

TEST_F(CutsceneLevel, AnActorClickedBesideThePlayerStartsItsSequenceAndShowsAnArrowUntilThen) {
    // The clerk stands at (240, 240): x 226 is 14 pixels from him, x 400 is 160. The last case
    // asks for the arrow too, but with a radius trigger it is not drawn.
    const struct {
        int triggerType;
        Point player;
        bool press;
        bool starts;
        bool arrow;
    } cases[] = {
        {0, {226, 240}, true, true, true},
        {0, {226, 240}, false, false, true},
        {0, {400, 240}, true, false, true},
        {1, {400, 240}, true, false, false},
    };
    for (const auto& c : cases) {
        objEditorCutscene& runner = play(cutscene({byActor}, {{sequenceEnd(false)}}),
                                         actors({{"CLERK", {240, 240}, c.triggerType, 24, 180, true}}));
        standAt(c.player);
        game.step();
        // Looked at before the press, while the actor still waits to be addressed.
        EXPECT_EQ(game.drew(sprArrow), c.arrow) << c.triggerType;
        if (c.press)
            game.tap(Key::MouseLeft);
        else
            game.step();
        EXPECT_EQ(runner.cutscene.is_playing, c.starts) << c.triggerType << " " << c.player.x << " " << c.press;
    }
}

TEST_F(CutsceneLevel, TheFirstOfTwoActorsOfOneNameIsTheOneAddressed) {
    objEditorCutscene& runner = play(cutscene({cornered}, {{walk("TWIN", 1, {{300, 300}, {330, 300}})}, {}}),
                                     actors({{"TWIN", {300, 300}}, {"TWIN", {400, 300}}}));
    EXPECT_EQ(count<objCustomNPC>(), 2);
    startEverywhere(runner);
    ASSERT_GT(stepsToFrameEnd(runner), 0);
    // Sorted so that the check does not rest on the order in which the instances are visited. The
    // first twin goes from 300 to 327 in nine steps of 3 and halts there, and the second must not
    // have moved from 400.
    std::vector<double> xs;
    for (const objCustomNPC& twin : all<objCustomNPC>())
        xs.push_back(twin.x);
    std::ranges::sort(xs);
    EXPECT_EQ(xs, (std::vector<double>{327, 400})) << "the first halts within a step of its point";
}

TEST_F(CutsceneLevel, AnAnimationRunsForItsStartStepItsFrameOrOnAfterIt) {
    // Without loop the animation moves in the start step alone; with loop it runs while its frame
    // lasts; with freely as well it goes on into the next frame.
    const struct {
        bool loop, freely;
        bool duringFrame, afterFrame;
    } cases[] = {
        {false, false, false, false},
        {true, false, true, false},
        {true, true, true, true},
    };
    for (const auto& c : cases) {
        objEditorCutscene& runner =
            play(cutscene({cornered}, {{animate("DANCER", c.loop, c.freely), wait(10)}, {wait(10)}}),
                 actors({{"DANCER", {300, 300}}}));
        startEverywhere(runner);
        const Instance* dancer = runner.find_actor("DANCER");
        ASSERT_TRUE(dancer);
        // Read after the start step, so it is already above 0 and later growth is measured from
        // here.
        const double started = dancer->image_index;
        EXPECT_GT(started, 0) << "the start step advances it";
        game.step(5);
        EXPECT_EQ(dancer->image_index > started, c.duringFrame) << c.loop << c.freely;
        ASSERT_GT(stepsToFrameEnd(runner), 0);
        // Takes one step into the second frame before reading the index, so that what moves
        // afterwards belongs to the time after the animation's own frame.
        game.step();
        const double ended = dancer->image_index;
        game.step(5);
        EXPECT_EQ(dancer->image_index > ended, c.afterFrame) << c.loop << c.freely;
    }
}

TEST_F(CutsceneLevel, AWalkStepsThreePixelsASpeedUnitAndHaltsWithinAStepOfEachPoint) {
    objEditorCutscene& runner = play(cutscene({cornered}, {{walk("WALKER", 1, {{300, 300}, {400, 300}})}, {}}),
                                     actors({{"WALKER", {300, 300}}}));
    startEverywhere(runner);
    const Instance* walker = runner.find_actor("WALKER");
    ASSERT_TRUE(walker);
    // Takes the first of the 35 steps that the walk needs, so 34 are left to count below. From 303
    // it is 32 more steps of 3 to 399, which is within a step of the point at 400.
    game.step();
    EXPECT_EQ(walker->x, 303);
    EXPECT_EQ(stepsToFrameEnd(runner), 34) << "33 steps to x 399, one to the last point, one to count it done";
    EXPECT_EQ(walker->position(), (Point{399, 300}));
}

TEST_F(CutsceneLevel, AWaitAndTurnsTakeTheirSteps) {
    const struct {
        Lines action;
        double facing;
        int steps; ///< Frame steps until the frame is over, its start step not counted.
    } cases[] = {
        {wait(3), 0, 5},
        {rotate("TURNER", 90, true), 90, 19},
        {rotate("TURNER", 90, false), 90, 2},
        {rotate("TURNER", 450, true), 90, 19},  // wrapped: a facing never reaches 450
        {rotate("TURNER", -90, true), 270, 20}, // and never -90; below 0 the turn skips a degree
    };
    for (const auto& c : cases) {
        objEditorCutscene& runner =
            play(cutscene({cornered}, {{c.action}, {}}), actors({{"TURNER", {300, 300}, -1, 24, 0}}));
        startEverywhere(runner);
        EXPECT_EQ(stepsToFrameEnd(runner), c.steps) << c.action[0] << " " << c.action[2];
        // The cast is needed because find_actor returns a plain Instance, and the facing is read
        // from objCustomNPC.
        const auto* turner = dynamic_cast<const objCustomNPC*>(runner.find_actor("TURNER"));
        ASSERT_TRUE(turner);
        EXPECT_NEAR(turner->dir, c.facing, 1e-9);
    }
}

TEST_F(CutsceneLevel, TwoDialoguesOfAFrameAreShownOneAfterTheOther) {
    // The first dialogue uses pages 0 and 1, the second page 2. Nobody in the level is called
    // NOBODY, and the page is still expected to be shown.
    objEditorCutscene& runner = play(cutscene({cornered}, {{dialogue(2, 0), dialogue(1, 2)}, {}},
                                              {{"FIRST", "ONE"}, {"FIRST", "TWO"}, {"SECOND", "THREE", "NOBODY"}}));
    startEverywhere(runner);
    game.step();
    std::vector<std::string> seen;
    for (int press = 0; press < 20 && runner.cutscene.current_frame == 0; ++press) {
        if (const auto* conversation = first<objEditorConversation>()) {
            const std::string page =
                conversation->line1[conversation->current] + " " + conversation->line2[conversation->current];
            // A page still on screen at the next round is not noted again, so the list holds the
            // order of the pages and not the number of presses.
            if (seen.empty() || seen.back() != page)
                seen.push_back(page);
        }
        // Twelve steps pass before the press because a press too soon after a page appears is
        // ignored.
        game.step(12);
        game.tap(Key::Z);
        game.step();
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"FIRST ONE", "FIRST TWO", "SECOND THREE"}));
    EXPECT_EQ(runner.cutscene.current_frame, 1);
    EXPECT_EQ(count<objEditorConversation>(), 0);
}

TEST_F(CutsceneLevel, APressSoonAfterAPageIsIgnored) {
    objEditorCutscene& runner = play(cutscene({cornered}, {{dialogue(2, 0)}, {}}, {{"A", ""}, {"B", ""}}));
    startEverywhere(runner);
    game.step();
    const auto* conversation = first<objEditorConversation>();
    ASSERT_TRUE(conversation);
    // Pressed as soon as the conversation is there, so page 0 must stay. After ten steps a press
    // counts, and the one straight after it is again too early for the new page.
    game.tap(Key::Z);
    EXPECT_EQ(conversation->current, 0);
    game.step(10);
    game.tap(Key::Z);
    EXPECT_EQ(conversation->current, 1);
    game.tap(Key::Z);
    EXPECT_EQ(conversation->current, 1);
}

TEST_F(CutsceneLevel, ASilentPageHoldsThePortraitOnItsFirstFrame) {
    objEditorCutscene& runner = play(cutscene({cornered}, {{dialogue(2, 0)}, {}}, {{"...", ""}, {"SO.", ""}}));
    startEverywhere(runner);
    game.step();
    const auto* conversation = first<objEditorConversation>();
    ASSERT_TRUE(conversation);
    game.step(12);
    // Twelve steps would be enough to move the portrait if the page of dots counted as speech; the
    // page with a word must move it within five.
    EXPECT_EQ(conversation->index, 0);
    game.tap(Key::Z);
    game.step(5);
    EXPECT_GT(conversation->index, 0);
}

TEST_F(CutsceneLevel, ANextLevelGoesToTheScoreAndADelayOnlySlowsTheFade) {
    const struct {
        bool delay;
        double delayTime;
        int most; ///< Steps from the frame's start until the score.
    } cases[] = {
        {false, 0, 30},
        {true, 5, 60},
        {true, 15, 400}, // at 15 or more the fade would stand still
        {true, 100, 400},
    };
    for (const auto& c : cases) {
        objEditorCutscene& runner = play(cutscene({cornered}, {{nextLevel(c.delay, c.delayTime)}}));
        startEverywhere(runner);
        // At a delay of 5 the picture fades by 10 a step, which fits a rate of 15 with the delay
        // taken off; that is also why a delay of 15 would leave no movement.
        if (c.delay && c.delayTime == 5) {
            ASSERT_TRUE(effector()) << nameOf(currentRoom());
            const double before = effector()->amount;
            game.step();
            ASSERT_TRUE(effector()) << nameOf(currentRoom());
            const double after = effector()->amount;
            game.step();
            ASSERT_TRUE(effector()) << nameOf(currentRoom());
            EXPECT_NEAR(after - effector()->amount, 10, 1e-9) << before;
        }
        EXPECT_TRUE(game.until(rmScore, c.most)) << c.delay << " " << c.delayTime;
    }
}

TEST_F(CutsceneLevel, ActionsThatCannotFinishAreDoneAtOnce) {
    // In order: a walk without points, one with a negative speed, a walk and a turn by an actor
    // who is not there, a dialogue of no pages, one that runs past the single page in the file,
    // and one that starts at index -1.
    const std::vector<Lines> cases = {
        walk("WALKER", 1, {}),
        walk("WALKER", -1, {{300, 300}, {400, 300}}),
        walk("NOBODY", 1, {{300, 300}, {400, 300}}),
        rotate("NOBODY", 90, true),
        dialogue(0, 0),
        dialogue(2, 0), // one entry only
        {"1", "1", "0", "0", "-1", "0", ""},
    };
    for (const Lines& action : cases) {
        objEditorCutscene& runner = play(cutscene({cornered}, {{action}, {sequenceEnd(false)}}, {{"ONLY", ""}}),
                                         actors({{"WALKER", {300, 300}}}));
        startEverywhere(runner);
        EXPECT_LE(stepsToFrameEnd(runner, 40), 2) << action[0] << " " << action[1] << " " << action[2];
        // The second frame ends the sequence, so reaching it shows that the action was passed over
        // and the player was not left without control.
        ASSERT_TRUE(game.stepUntil([&] { return !runner.cutscene.is_playing; }, 40));
        EXPECT_TRUE(player().active);
    }
}

TEST_F(CutsceneLevel, ASequenceWhoseFramesRunOutGivesControlBack) {
    // Two sequences share the rectangle but there is a single frame and no action that ends a
    // sequence, so the first one ends for want of frames.
    objEditorCutscene& runner = play(cutscene({cornered, cornered}, {{wait(1)}}));
    startEverywhere(runner);
    ASSERT_TRUE(game.stepUntil([&] { return !runner.cutscene.is_playing; }, 30));
    EXPECT_TRUE(player().active);
    EXPECT_EQ(runner.cutscene.current_sequence, 1);
    // The player still stands in the second sequence's rectangle; with no frames left it must not
    // take control from him again.
    game.step(5);
    EXPECT_TRUE(player().active) << "the next sequence has no frames left either";
}

TEST_F(CutsceneLevel, LeavingTheFloorDuringASequenceGivesControlBack) {
    objEditorCutscene& runner = play(cutscene({cornered}, {{wait(1000)}, {sequenceEnd(false)}}));
    startEverywhere(runner);
    EXPECT_FALSE(player().active);
    // On the stairs at (600, 96), while the wait of 1000 steps is far from over, so the sequence
    // is cut off and not ended.
    standAt({600, 100});
    ASSERT_TRUE(game.until(global.editor_level_floors.at(1), 200));
    game.step(3);
    ASSERT_TRUE(first<objPlayer>());
    EXPECT_TRUE(player().active);
    EXPECT_TRUE(player().aimon);
}

TEST_F(CutsceneLevel, ItemsAreTakenByAPressWhileStandingOnThem) {
    const auto item = [](Point at, bool on, bool show, bool finish) {
        return Lines{"BOX",
                     n(LevelBuilder::spriteNumber("sprEMafiaWalkBat")),
                     "0",
                     n(at.x),
                     n(at.y),
                     on ? "1" : "0",
                     show ? "1" : "0",
                     finish ? "1" : "0",
                     "0",
                     "x",
                     "x"};
    };
    // Both boxes at (200, 240) are within reach of one press. The first is off and would finish
    // the level if it were taken, so done staying false shows that it was passed over.
    Lines items = {"3"};
    for (const Lines& record : {item({200, 240}, false, true, true), item({200, 240}, true, false, false),
                                item({500, 400}, true, true, true)})
        items.insert(items.end(), record.begin(), record.end());
    play(cutscene({}, {{}}), {}, items);
    ASSERT_EQ(count<objEditorItem>(), 3);
    global.done = false;
    standAt({200, 240});
    game.tap(Key::MouseLeft);
    game.step();
    EXPECT_EQ(count<objEditorItem>(), 2) << "the hidden one is taken, the one that is off is not";
    EXPECT_FALSE(global.done);
    // The third box is on and finishes the level, so taking it has to set done.
    standAt({500, 400});
    game.tap(Key::MouseLeft);
    game.step();
    EXPECT_EQ(count<objEditorItem>(), 1);
    EXPECT_TRUE(global.done);
}

TEST_F(CutsceneLevel, AFloorReloadedFromItsCheckpointKeepsOneCutsceneWhereItWas) {
    const Lines item = {"1", "BOX", "-1", "0", "100", "100", "1", "1", "0", "0", "x", "x"};
    objEditorCutscene& first = play(cutscene({cornered}, {{wait(40)}, {sequenceEnd(false)}}),
                                    actors({{"ONE", {300, 300}}, {"TWO", {320, 300}}}), item);
    startEverywhere(first);
    game.step(10);
    // Saved with about ten steps of the wait gone; the five steps that follow are undone by the
    // load.
    scrSaveFloor();
    game.step(5);
    ASSERT_TRUE(scrLoadFloor());
    game.step(2);
    // Loading must put the saved runner, actors and item back without building the floor's files a
    // second time beside them.
    EXPECT_EQ(count<objEditorCutscene>(), 1);
    EXPECT_EQ(count<objCustomNPC>(), 2);
    EXPECT_EQ(count<objEditorItem>(), 1);
    // Qualified because the local reference named first hides the function. The runner is looked
    // up again, as the reference from before the load may no longer stand for the one in the room.
    const objEditorCutscene* runner = palmora::first<objEditorCutscene>();
    ASSERT_TRUE(runner);
    EXPECT_TRUE(runner->cutscene.is_playing);
    EXPECT_EQ(runner->cutscene.current_frame, 0);
    EXPECT_GT(runner->cutscene.frames[0][0].wait, 20) << "the wait goes on from where it was saved";
    ASSERT_TRUE(runner->find_actor("TWO"));
    EXPECT_EQ(runner->find_actor("TWO")->x, 320);
    ASSERT_TRUE(game.stepUntil([&] { return !runner->cutscene.is_playing; }, 100));
    EXPECT_TRUE(player().active);
}

TEST_F(CutsceneLevel, ALevelWithACutsceneIsPlayedToItsScore) {
    objEditorCutscene& runner =
        play(cutscene({{150, 200, 260, 280}},
                      {{walk("Player", 2, {{200, 240}, {230, 240}}, "Player")}, {dialogue(1, 0)}, {nextLevel(true, 5)}},
                      {{"WELL THEN.", "", "GUARD"}}),
             actors({{"GUARD", {300, 240}}}));
    // The rectangle holds the spot where the detective starts, (200, 240), so the sequence begins
    // without his being moved.
    ASSERT_TRUE(game.stepUntil([&] { return runner.cutscene.is_playing; }, 10));
    ASSERT_TRUE(game.stepUntil([&] { return exists<objEditorConversation>(); }, 60));
    // At speed 2 a step is 6 pixels: four steps lead from 200 to 224, which is 6 short of the
    // point at 230, and there he halts.
    EXPECT_EQ(player().position(), (Point{224, 240})) << "within a step of 6 of the point";
    game.pointAt(player().position()); // a moved mouse takes over from the touch stick, and its button turns pages
    // Up to ten presses with twelve steps before each, so that none comes too soon after a page
    // appears.
    for (int press = 0; press < 10 && exists<objEditorConversation>(); ++press) {
        game.step(12);
        game.tap(Key::MouseLeft);
    }
    EXPECT_FALSE(exists<objEditorConversation>());
    EXPECT_TRUE(game.until(rmScore, 120)) << runner.cutscene.current_frame;
}

TEST_F(CutsceneLevel, TheAutomaticPlayerSitsThroughACutsceneToTheShelf) {
    // The walk, the two pages and the move to the next level are all left to the automatic player,
    // which has to get through the score and back to the shelf.
    play(cutscene({{150, 200, 260, 280}},
                  {{walk("Player", 1, {{200, 240}, {212, 240}}, "Player")}, {dialogue(2, 0)}, {nextLevel(true, 5)}},
                  {{"WELL THEN.", ""}, {"...", ""}}));
    playtest::Autoplayer player{game};
    EXPECT_TRUE(player.playUntil(Room1, 2000)) << nameOf(currentRoom());
}

} // namespace
} // namespace palmora

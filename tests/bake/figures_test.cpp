/*
 * Bakes short descriptions of poses, bodies and sets into sprites, then measures their pixels or
 * reads the fault reports. The fixture puts the test's text beside the real bodies, returns the
 * sprites by name and leaves the reports in `reported`. Two tests go round this helper: one calls
 * the limb solver directly, the other bakes the real project's figures and holds their frame
 * counts to a table of rules.
 */
#include "bake/figures/figures.hpp"
#include "bake/figures/skeleton.hpp"

#include "project.hpp"

#include <gmock/gmock.h>

#include <algorithm>

namespace palmora::bake {
namespace {

using figures::Vector;
using testing::HasSubstr;

using Sprites = std::map<std::string, BakedSprite>;

Sprites byName(std::vector<BakedSprite> baked) {
    Sprites sprites;
    // emplace keeps the first sprite of a name and ignores later ones.
    for (BakedSprite& sprite : baked)
        sprites.emplace(sprite.name, sprite);
    return sprites;
}

/// The box around a frame's pixels, relative to the origin.
Bounds extentOf(const BakedSprite& sprite, int frame) {
    const Bounds box = visibleBounds(sprite.frames.at(frame));
    return {box.left - sprite.originX, box.top - sprite.originY, box.right - sprite.originX,
            box.bottom - sprite.originY};
}

class Figures : public ProjectTest {
protected:
    Sprites bake(std::string_view text) {
        borrow("content/figures/bodies/person.toml");
        borrow("content/figures/bodies/heads.toml");
        write("content/figures/test.toml", text);
        Context context = open();
        Sprites sprites;
        // If bakeFigures throws, the assignment does not happen and `sprites` stays empty, so a
        // test of faults reads `reported` instead.
        context.diagnostics.attempt([&] { sprites = byName(bakeFigures(context)); });
        reported = faults(context);
        return sprites;
    }

    std::string reported;
};

TEST(FigureLimb, BendsTowardItsPoleWithBonesOfHalfItsLength) {
    const figures::Limb limb = figures::reach({0, 0, 20}, {8, 0, 20}, 10, {1, 1, 0});
    // Two bones of 5 span a distance of 8, so the joint lies 4 along and sqrt(25 - 16) = 3 to the
    // side. The part of the pole that runs along the limb drops out, which leaves the +y
    // direction.
    EXPECT_NEAR(length(limb.joint - Vector{4, 3, 20}), 0, 1e-9);
}

TEST_F(Figures, BlendsBetweenKeysAndLoopsBackToTheFirst) {
    const Sprites sprites = bake(R"(
        [pose.slide]
        frames = 6
        0 = { hide = "lower torso arms" }
        2 = { at = [8, 0] }
        [[set]]
        body = "person"
        sprSlide = "slide")");
    const BakedSprite& sprite = sprites.at("sprSlide");
    std::vector<int> travelled;
    for (int frame = 0; frame < std::ssize(sprite.frames); ++frame)
        travelled.push_back(extentOf(sprite, frame).left - extentOf(sprite, 0).left);
    // Frame 1 is halfway to the key at frame 2, so it has moved 4 of the 8 pixels. From there four
    // steps of 2 pixels lead back to key 0: frames 3 to 5 stand at 6, 4 and 2, and the wrap to
    // frame 0 completes the loop.
    EXPECT_THAT(travelled, testing::ElementsAre(0, 4, 8, 6, 4, 2));
}

TEST_F(Figures, PinsTheHeadWhateverThePoseDoes) {
    const Sprites sprites = bake(R"(
        [pose.lunge]
        0 = { hide = "lower torso arms" }
        1 = { at = [5, 3], lean = 20, mirror = true }
        [[set]]
        body = "person"
        sprPinned = { pose = "lunge", pin = [[0, 0], [0, -1]] })");
    const Bounds rest = extentOf(sprites.at("sprPinned"), 0);
    // The shift, lean and mirror of key 1 would each move the head, but the pin goes from 0, 0 to
    // 0, -1. So the box keeps its size and moves up by one pixel.
    EXPECT_EQ(extentOf(sprites.at("sprPinned"), 1), (Bounds{rest.left, rest.top - 1, rest.right, rest.bottom - 1}));
}

TEST_F(Figures, ReportsFaultsAtTheirLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"[pose.a]\n0 = { twsit = 3 }", "test.toml:2: error: there is no pose setting \"twsit\""},
        {"[pose.a]\n0 = { from = 'a' }", "test.toml:2: error: this pose borrows from itself"},
        {"[body.a]\nlike = 'a'", "test.toml:2: error: this body is like itself"},
        {"[body.a]\nlike = 'person'\ncolours = { coat = 'sleeve' }", "defined by itself"},
        {"[thing.a]\npicture = 'kk k'", "test.toml:2: error: the row \"k\""},
        {"[pose.a]\n0 = { show = ['ghost head'] }\n[[set]]\nbody = 'person'\nsprA = 'a'",
         "test.toml:2: error: there is no thing \"ghost\""},
        {"[pose.a]\n0 = {}\n[[set]]\nbody = 'person burly'\nsprA = 'a'", "test.toml:5: error: sprA is already"},
    };
    for (const auto& [text, fault] : cases) {
        bake(text);
        EXPECT_THAT(reported, HasSubstr(fault));
    }
}

TEST_F(Figures, TheGamesOwnHaveTheFrameCountsThatItsRulesNeed) {
    // Reads the real source tree; only the cache goes into the throw-away folder.
    Context context(PALMORA_SOURCE_DIR, root / "cache");
    const Sprites sprites = byName(bakeFigures(context));
    // Stops here on a fault, since counts from a broken bake would only add noise.
    ASSERT_EQ(faults(context), "");

    // Both bounds are inclusive, so equal numbers demand an exact count. A pattern has to match
    // the whole name. A name may fall under several rules and must meet each of them:
    // sprSonKillClub has to fit 1 to 30 as well as exactly 18.
    const struct {
        const char* pattern;
        std::size_t fewest, most;
        const char* except = "";
    } rules[] = {
        {"spr.*Legs(LSD)?", 16, 16, "sprEditorLegs"}, // His do not walk: they follow his body's frames in his chair.
        {"spr.*Attack(Uzi|SilencedUzi|M16|Kalashnikov|Famae|Mendoza|MP5|Machinegun|Heavy|FlameThrower)(LSD)?", 1, 2},
        // His swings start at frame 3 or 4, past the wind-up; the blow itself must still follow.
        {"sprPigAttack(Bat|Stick|Hammer|Taser)", 8, 30},
        {"spr(EMafia|Colombian)AttackSilencer", 1, 4},
        {"spr(Cobra|Son)(Walk|Attack|Kill).*", 1, 30},
        {"spr.*Walkie", 13, 13},
        {"spr.*Roll|sprBearReloadWeapons|sprSonReloadSpecial", 17, 17},
        {"spr.*DeadShotgun", 9, 9},
        {"spr(EGang|EMafia|Colombian)DeadPieces", 8, 8},
        {"sprWriterDisarm.*|sprWriterDropJacket", 8, 16},
        {"sprColombianHiding.*|sprSoldierHiding", 5, 5},
        // A victim's last frame is his corpse.
        {"spr.*DieBlunt|sprVictim.KillBlunt|sprGangLeaderDie2|sprEMafiaDieBottleBroken", 12, 12},
        {"spr.*Die(Stomp|Bash|9mm|Cop|Shotgun|Sword|KnifeSon)|sprVictim.KillStomp|sprGuardDieKnife", 4, 4},
        {"spr(EGang|EMafia|Colombian|Soldier)DieKnife|spr.*(Die|Kill)(Chain|ChainsawLean)", 14, 14},
        {"spr.*(Die|Kill)Chainsaw[12]|spr.*DieClub|sprSonKillClub|spr.*KillDog", 18, 18},
        {"spr.*(Die|Kill)Lean|spr.*DieUzi|sprPigKillLeanPolice", 10, 10},
        {"spr.*Die(Blunt)?Writer|sprGangLeaderDie", 16, 16},
        {"spr.*DieMachete", 22, 22},
        {"sprGuardDieStick", 26, 26},
        {"sprWriterCpr2|sprEMafiaDeadCpr", 40, 40},
    };
    for (const auto& rule : rules) {
        int matches = 0;
        for (const auto& [name, sprite] : sprites) {
            // Value gives a plain bool, so a name outside the pattern is skipped and not counted
            // as a failure.
            if (name == rule.except || !testing::Value(name, testing::MatchesRegex(rule.pattern)))
                continue;
            ++matches;
            EXPECT_THAT(sprite.frames.size(), testing::AllOf(testing::Ge(rule.fewest), testing::Le(rule.most))) << name;
        }
        // Without this, a pattern that no longer matches any sprite would pass unnoticed.
        EXPECT_GT(matches, 0) << rule.pattern;
    }
}

} // namespace
} // namespace palmora::bake

/*
 * Pairs a table of killers, the sprites they can hold and a list of bodies, and tries an execution
 * for each combination. The table parametrizes the fixture: the held sprites are gathered first,
 * then the arena is rebuilt for each pair, a body is laid and the move is begun. From there
 * control goes one of two ways, to a check that a refusal changed nothing, or to a check that the
 * finished move gave back one living player, one corpse, the points and the kill. Score, combo and
 * style are globals, so they are set or sampled around each attempt.
 */
#include "combat/execution.hpp"
#include "combat/executions/finishing_move.hpp"
#include "combat/weapon.hpp"
#include "combat_test.hpp"
#include "player/hands.hpp"

namespace palmora {
namespace {

struct Killer {
    const char* name;
    KindId kind;
    std::vector<Sprite> alsoHolds = {}; ///< Beyond what he starts with and what he can pick up.
    int kills = 0;
    int style = SonStyle::Sword;
    int ammo = 5;
    bool mayExecute = true;
};

// Positional entries follow the field order of Killer: SonWithTwoGuns reads as two extra sprites,
// 0 kills, the TwoGuns style and 64 rounds. A field inserted before the last one would shift those
// values, while the designated entries would stay right.
const Killer killers[] = {
    {"Butcher", kindOf<objPigButcher>, {sprPigWalkUnarmed}},
    {"Tiger", kindOf<objPlayerTiger>},
    {"Zebra", kindOf<objPlayerZebra>},
    {"Bear",
     kindOf<objPlayerBear>,
     {sprBearWalkUnarmed, sprBearWalkSpecial, sprBearTurnSpecial, sprBearWalkPizza, sprBearWalkMaskBox}},
    {"Swan", kindOf<objPlayerSwanChainsaw>, {sprSwanWalkChainsaw}},
    {"Cop", kindOf<objCop>, {sprCopWalkUnarmed, sprCopWalkSilencer}},
    {.name = "CopOutOfRounds", .kind = kindOf<objCop>, .alsoHolds = {sprCopWalkSilencer}, .ammo = 0},
    {"Soldier",
     kindOf<objZazed>,
     {sprZazedWalkUnarmed, sprZazedWalkKnife, sprZazedWalkShotgun, sprZazedWalkHeavy, sprZazedWalkSniper,
      sprZazedWalkFlameThrower, sprZazedWalkKnifeShotgun, sprZazedWalkKnifeHeavy, sprZazedWalkKnifeSniper,
      sprZazedWalkKnifeMachinegun, sprZazedWalkKnifeFlameThrower, sprZazedWalkJacket}},
    {.name = "StoreSoldier", .kind = kindOf<objZazedStore>, .mayExecute = false},
    {.name = "SwanAtHome", .kind = kindOf<objPlayerSwan1>, .alsoHolds = {sprSwan1WalkTowel}, .mayExecute = false},
    {"Cobra", kindOf<objPlayerCobra>, {sprCobraWalkSuitcase, sprCobraWalkBottle, sprCobraWalkBottleBroken}},
    {"Henchman", kindOf<objPlayerHenchman>, {sprHenchmanWalkUnarmed, sprHenchmanWalkBag}},
    {"Rat", kindOf<objRat>, {sprRatWalkUnarmedNoMask}},
    {"Writer", kindOf<objWriter>, {sprWriterWalk, sprWriterWalkMagnum}},
    {"LethalWriter", kindOf<objWriter>, {sprWriter2WalkUnarmed}, 2},
    {"Son", kindOf<objSon>},
    {"SonWithFists", kindOf<objSon>, {}, 0, SonStyle::Fists},
    {"HoodedSon", kindOf<objSon>, {}, 0, SonStyle::Hood},
    {"PeacefulSon", kindOf<objSon>, {}, 0, SonStyle::Peaceful},
    {"SonWithTwoGuns", kindOf<objSon>, {sprSonWalkSpecial, sprSonTurnSpecial}, 0, SonStyle::TwoGuns, 64},
    {"TripSon", kindOf<objSonLSD>, {sprSonWalkShotgunLSD, sprSonWalkAxeLSD}},
};

constexpr Sprite bodies[] = {
    sprEGangGetUp,     sprEGangFatGetUp,   sprEMafiaGetUp,        sprEMafiaGetUpLSD,     sprEMafiaFatGetUp,
    sprColombianGetUp, sprSoldierGetUp,    sprPoliceGetUp,        sprGuardGetUp,         sprVictim1GetUp,
    sprVictim2GetUp,   sprVictim4GetUp,    sprGangLeaderGetUp,    sprEGangGetUpLean,     sprEMafiaGetUpLean,
    sprGuardGetUpLean, sprPoliceGetUpLean, sprColombianGetUpLean, sprEMafiaGetUpLeanLSD,
};

struct EveryExecution : CombatTest, testing::WithParamInterface<Killer> {
    objPlayer& enter(Sprite holding = {}) {
        game.arena();
        // Written before the player is placed, so the value is already there for anything his
        // creation reads.
        global.style = GetParam().style;
        objPlayer& player = place(GetParam().kind, holding, GetParam().ammo);
        player.kills = GetParam().kills;
        return player;
    }

    std::vector<Sprite> everythingHeld() {
        std::vector<Sprite> held = GetParam().alsoHolds;
        const auto note = [&](Sprite sprite) {
            if (!contains(held, sprite))
                held.push_back(sprite);
        };
        // The kill count is assigned only after place has chosen the starting sprite, so that
        // sprite belongs to a killer with no kills. LethalWriter, with 2, therefore starts from
        // the sprite listed for him.
        if (GetParam().kills == 0)
            note(enter().sprite_index);
        // Only kinds whose direct parent is objWeapon are offered. A newly placed player takes
        // each one, so an earlier pickup cannot influence the next, and a refused weapon adds
        // nothing.
        for (const std::string_view name : catalog::kindNames()) {
            if (parentOf(findKind(name)) != kindOf<objWeapon>)
                continue;
            if (objPlayer& player = enter(); scrPlayerGetWeapon(player, findKind(name), 1))
                note(player.sprite_index);
        }
        return held;
    }

    /// The two scene characters have no execution key at all: for them it is the key that is pressed.
    bool begin(objPlayer& player) {
        if (GetParam().mayExecute)
            return scrKill(player);
        game.tap(Key::Space);
        // The key press returns no answer, so the presence of a move object tells whether one
        // began.
        return exists<objKill>();
    }

    void expectNothingHappened(const objPlayer& player, Sprite held) {
        EXPECT_TRUE(player.alive());
        EXPECT_EQ(player.sprite_index.get(), held);
        // The body that was laid must still be there: a refused execution may not use it up.
        EXPECT_EQ(count<objKnockedOut>(), 1);
        EXPECT_FALSE((exists<objWeapon, objKill>()));
    }

    /// What he holds once the move is over, if he kept it: the move may break the bottle or end the turn.
    static Sprite keptAfterwards(Sprite held) {
        if (held == sprBearTurnSpecial)
            return sprBearWalkSpecial;
        return held == sprCobraWalkBottle ? sprCobraWalkBottleBroken : held;
    }

    /// A body against a wall has him let go of what he holds; the gang leader's move ends with the leader's pipe.
    static bool mayLoseItsWeapon(Sprite body) {
        // The second suffix is needed because sprEMafiaGetUpLeanLSD does not end in "Lean";
        // sprEMafiaGetUpLSD matches neither.
        return nameOf(body).ends_with("Lean") || nameOf(body).ends_with("LeanLSD") || body == sprGangLeaderGetUp;
    }

    /// The detective's guns fire during their moves.
    static bool shootsDuringTheMove(Sprite held) {
        return isOneOf(held, sprCopWalk9mm, sprCopWalkSilencer, sprCopWalkUzi, sprCopWalkFamae);
    }

    void expectCleanEnd(Sprite held, Sprite body) {
        // Both values are taken after the move has begun and before it plays. A weapon dropped at
        // the start is already on the floor here, while losses that come later are foreseen from
        // the body.
        const int scoreBefore = global.myscore;
        const bool kept = !exists<objWeapon>() && !mayLoseItsWeapon(body);
        // A failed assertion leaves only this helper, so the caller's loops go on with the next
        // pair.
        ASSERT_TRUE(playOut());
        const objPlayer* back = livingPlayer();
        ASSERT_TRUE(back);
        if (kept) {
            EXPECT_EQ(nameOf(back->sprite_index), nameOf(keptAfterwards(held)));
            // A firing gun that began with 5 rounds must end with fewer. CopOutOfRounds begins
            // with 0, takes the other branch and must still have 0.
            if (shootsDuringTheMove(held) && GetParam().ammo > 0)
                EXPECT_LT(back->ammo, GetParam().ammo);
            else
                EXPECT_EQ(back->ammo, GetParam().ammo);
        }
        EXPECT_EQ(back->kind(), GetParam().kind);
        EXPECT_TRUE(back->active);
        EXPECT_TRUE(scrIsWalking(*back));
        EXPECT_EQ(count<objPlayer>(), 1);
        ASSERT_EQ(count<objDeadBody>(), 1);
        EXPECT_TRUE(first<objDeadBody>()->sprite_index.get());
        EXPECT_EQ(global.myscore - scoreBefore, 1000);
        EXPECT_EQ(roomKills(), 1);
    }
};

TEST_P(EveryExecution, DoesNotStartOrGivesThePlayerBack) {
    int started = 0;
    for (const Sprite held : everythingHeld()) {
        for (const Sprite body : bodies) {
            SCOPED_TRACE(std::string(nameOf(held)) + " on " + std::string(nameOf(body)));
            objPlayer& player = enter(held);
            // Cleared for each pair so that the fixed 1000 points do not depend on the execution
            // before it.
            global.combo = 0;
            lay(body);
            if (begin(player)) {
                ++started;
                expectCleanEnd(held, body);
            } else {
                expectNothingHappened(player, held);
            }
        }
    }
    // Single pairs may refuse, but a killer who may execute must start at least once over the
    // whole run, and one who may not must never start.
    EXPECT_EQ(started > 0, GetParam().mayExecute);
}

// The killer's name becomes part of the test name, so names must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(, EveryExecution, testing::ValuesIn(killers), [](const auto& run) { return run.param.name; });

} // namespace
} // namespace palmora

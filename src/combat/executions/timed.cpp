#include "assets/figures.hpp"
#include "combat/blood.hpp"
#include "combat/executions/blows.hpp"
#include "combat/executions/finishing_move.hpp"
#include "combat/launch.hpp"

// Moves that play by themselves, with their blows at set frames.

namespace palmora {

namespace {

struct Cue {
    double frame = 0;
    const Blow* blow = nullptr;
};

struct Script {
    KindId kind;
    double rate;
    double endFrame;
    double corpseFrame;
    std::array<Cue, 4> cues; ///< Each lands once the frame is past it.
};
// clang-format off
constexpr Script scripts[] = {
    // kind                        rate  end corpse
    {kindOf<objPKillKnife>,        0.15, 7,  13, {{{4, &blows::slit}}}},
    {kindOf<objPKillBottle>,       0.15, 20, 20, {{{6, &blows::breakBottle}, {11, &blows::slit}, {16, &blows::slit}}}},
    {kindOf<objPKillBottleBroken>, 0.15, 11, 11, {{{2, &blows::slit}, {7, &blows::slit}}}},
    {kindOf<objPKillChain>,        0.2,  13, 13, {{{9, &blows::crack}}}},
    {kindOf<objSonKillClub>,       0.2,  17, 17, {{{11, &blows::crack}}}},
    {kindOf<objPKillLean>,         0.2,  9,  9,  {{{5, &blows::againstWall}}}},
    {kindOf<objPigKillLean>,       0.2,  9,  0,  {{{2, &blows::wind}, {6, &blows::againstWall}}}},
    {kindOf<objWriterKillLean>,    0.2,  4,  5,  {{{2, &blows::wind}}}},
    {kindOf<objTigerKill>,         0.2,  7,  7,  {{{2, &blows::firstFist}, {6, &blows::lastFist}}}},
};
// clang-format on

} // namespace

struct TimedMove : Extends<TimedMove, objKill> {
    void step() override {
        const Script& script = *findRow(scripts, &Script::kind, kind());
        if (atLeast(image_index, script.endFrame))
            return end(script.corpseFrame);
        image_index += script.rate;
        if (const Cue& cue = script.cues[dead]; cue.blow && above(image_index, cue.frame))
            strike(*cue.blow);
    }

protected:
    virtual void end(double corpseFrame) { finishWithCorpse(corpseFrame); }
};

/// A cut throat.
struct objPKillKnife : Kind<objPKillKnife, TimedMove> {};
/// A bottle, broken on the victim and then used on him twice.
struct objPKillBottle : Kind<objPKillBottle, TimedMove> {};
/// Two stabs with a broken bottle.
struct objPKillBottleBroken : Kind<objPKillBottleBroken, TimedMove> {};
/// A chain, whirled and brought down.
struct objPKillChain : Kind<objPKillChain, TimedMove> {};
/// The son lines up a golf swing.
struct objSonKillClub : Kind<objSonKillClub, TimedMove> {};
/// A head kicked against the wall.
struct objPKillLean : Kind<objPKillLean, TimedMove> {};
/// Two killing punches.
struct objTigerKill : Kind<objTigerKill, TimedMove> {};

/// The butcher at a man against a wall. One animation shows them both.
struct objPigKillLean : Kind<objPigKillLean, TimedMove> {
    void draw() override { drawSpriteWithShadow(sprite_index, image_index, position(), look()); }
    void end(double corpseFrame) override {
        leaveCorpse(sprPoliceDeadLean, corpseFrame, position());
        scrPlayerExecuteFinish();
    }
};

/// The writer knocks out a man against a wall.
struct objWriterKillLean : Kind<objWriterKillLean, TimedMove> {
    void end(double corpseFrame) override {
        leaveCorpse(corpseFrame, Fate::Unconscious);
        scrPlayerExecuteFinish(Fate::Unconscious);
    }
};

/// Three hacks of the son's machete, the last of which takes the head off.
struct objPKillMachete : Kind<objPKillMachete, objKill> {
    static constexpr std::array<Cue, 3> cues{{{4, &blows::hack}, {11, &blows::hack}, {18, &blows::lastHack}}};

    void create() override { image_speed = 0.15; }
    double victimFrame() const override { return 0; }
    void step() override {
        if (dead == std::ssize(cues) || below(image_index, cues[dead].frame))
            return;
        strike(*cues[dead].blow);
        if (dead == std::ssize(cues))
            launchFacing(kindOf<objSeveredHead>, ahead(16), image_angle, 2);
    }
    void animationEnd() override { finishWithCorpse(21); }
};

/// A knee to a fat man's face, which sends him sliding.
struct objTigerKnee : Kind<objTigerKnee, objKill> {
    static constexpr double impact = 5;

    void create() override { image_speed = 0.2; }
    void step() override {
        if (dead > 0 || below(image_index, impact))
            return;
        strike(blows::knee);
        scrMeleeBlood(ahead(4));
        scrMeleeBlood(ahead(4));
        objDeadBody& body = leaveCorpse(impact);
        body.setMotion(image_angle, 1.5);
        body.friction = 0.1;
    }
    void animationEnd() override { scrPlayerExecuteFinish(); }
    void draw() override {
        if (dead == 0)
            drawVictim(position(), look());
        drawSelf();
        drawWorn();
    }
};

REGISTER_KINDS(objPKillKnife, objPKillBottle, objPKillBottleBroken, objPKillChain, objSonKillClub, objPKillLean,
               objTigerKill, objPigKillLean, objWriterKillLean, objPKillMachete, objTigerKnee);

} // namespace palmora

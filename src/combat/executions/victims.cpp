#include "combat/executions/victims.hpp"

#include "assets/figures.hpp"
#include "combat/knocked_out.hpp"

namespace palmora {

namespace {

using enum Death;

/// The frame that a death leaves as the corpse, and the death that looks most like it.
struct Likeness {
    Death death;
    // Belongs to the animation of this row's own death, so a borrowed animation brings its own
    // number, not that of the death asked for.
    int corpseFrame;
    // Followed for one step only. Stomp and Blunt name each other, as do Knife and Stabs, so a
    // search that kept following would never end for a family with neither.
    Death nearest;
};
// clang-format off
constexpr Likeness likenesses[] = {
    {Stomp,             3,  Blunt},
    {Blunt,             11, Stomp},
    {Bash,              3,  Stomp},
    {Fists,             7,  Stomp},
    {Knee,              5,  Stomp},
    {Chain,             13, Blunt},
    {Club,              17, Blunt},
    {Stick,             25, Blunt},
    {Knife,             13, Stabs},
    {Stabs,             3,  Knife},
    {Sword,             3,  Knife},
    {Machete,           21, Knife},
    {Bottle,            20, Knife},
    {BrokenBottle,      11, Knife},
    {SawnUp,            17, Knife},
    {SawnThrough,       17, Knife},
    {Pistol,            3,  Stomp},
    {Burst,             9,  Pistol},
    {GunButt,           3,  Stomp},
    {RestrainedPunches, 15, Stomp},
    {RestrainedBlunt,   15, Blunt},
};
// clang-format on

/// The tutorial's felled victim is known by his kind, so his rows have no get-up sprite.
constexpr Sprite tutorialVictim{};

struct Victim {
    // The get-up sprite of the body on the floor, which serves as the key. Within a family only
    // the place of the first row matters.
    Sprite family;
    Death death;
    Sprite animation;
};
/// A family's first row serves for whatever nothing else comes near.
// clang-format off
constexpr Victim victims[] = {
    {sprEGangGetUp,     Stomp,             sprEGangDieStomp},
    {sprEGangGetUp,     Blunt,             sprEGangDieBlunt},
    {sprEGangGetUp,     Bash,              sprEGangDieBash},
    {sprEGangGetUp,     Fists,             sprEGangDieTiger},
    {sprEGangGetUp,     Chain,             sprEGangDieChain},
    {sprEGangGetUp,     Knife,             sprEGangDieKnife},
    {sprEGangGetUp,     SawnUp,            sprEGangDieChainsaw1},
    {sprEGangGetUp,     SawnThrough,       sprEGangDieChainsaw2},
    {sprEGangGetUp,     Pistol,            sprEGangDie9mm},
    {sprEGangGetUp,     Burst,             sprEGangDieUzi},
    {sprEGangGetUp,     GunButt,           sprEGangDieCop},
    {sprEGangGetUp,     RestrainedPunches, sprEGangDieWriter},
    {sprEGangGetUp,     RestrainedBlunt,   sprEGangDieBluntWriter},
    {sprEGangFatGetUp,  Knee,              sprEGangFatDieTiger},

    {sprEMafiaGetUp,    Stomp,             sprEMafiaDieStomp},
    {sprEMafiaGetUp,    Blunt,             sprEMafiaDieBlunt},
    {sprEMafiaGetUp,    Bash,              sprEMafiaDieBash},
    {sprEMafiaGetUp,    Fists,             sprEMafiaDieTiger},
    {sprEMafiaGetUp,    Club,              sprEMafiaDieClub},
    {sprEMafiaGetUp,    Knife,             sprEMafiaDieKnife},
    {sprEMafiaGetUp,    Bottle,            sprEMafiaDieBottle},
    {sprEMafiaGetUp,    BrokenBottle,      sprEMafiaDieBottleBroken},
    {sprEMafiaGetUp,    SawnUp,            sprEMafiaDieChainsaw1},
    {sprEMafiaGetUp,    SawnThrough,       sprEMafiaDieChainsaw2},
    {sprEMafiaGetUp,    RestrainedPunches, sprEMafiaDieWriter},
    {sprEMafiaGetUp,    RestrainedBlunt,   sprEMafiaDieBluntWriter},
    {sprEMafiaFatGetUp, Knee,              sprEMafiaFatDieTiger},

    {sprColombianGetUp, Stomp,             sprColombianDieStomp},
    {sprColombianGetUp, Blunt,             sprColombianDieBlunt},
    {sprColombianGetUp, Fists,             sprColombianDieTiger},
    {sprColombianGetUp, Club,              sprColombianDieClub},
    {sprColombianGetUp, Knife,             sprColombianDieKnife},
    {sprColombianGetUp, Stabs,             sprColombianDieKnifeSon},
    {sprColombianGetUp, Sword,             sprColombianDieSword},
    {sprColombianGetUp, Machete,           sprColombianDieMachete},
    {sprColombianGetUp, Pistol,            sprColombianDie9mm},
    {sprColombianGetUp, Burst,             sprColombianDieUzi},

    {sprGuardGetUp,     Stomp,             sprGuardDieStomp},
    {sprGuardGetUp,     Blunt,             sprGuardDieBlunt},
    {sprGuardGetUp,     Stick,             sprGuardDieStick},
    {sprGuardGetUp,     Stabs,             sprGuardDieKnife},
    {sprGuardGetUp,     Machete,           sprGuardDieMachete},

    {sprPoliceGetUp,    Stomp,             sprPoliceDieStomp},
    {sprPoliceGetUp,    Blunt,             sprPoliceDieBlunt},
    {sprPoliceGetUp,    Pistol,            sprPoliceDie9mm},
    {sprPoliceGetUp,    GunButt,           sprPoliceDieShotgun},

    {sprSoldierGetUp,   Knife,             sprSoldierDieKnife},

    {sprVictim1GetUp,   Stomp,             sprVictim1KillStomp},
    {sprVictim1GetUp,   Blunt,             sprVictim1KillBlunt},
    {sprVictim2GetUp,   Stomp,             sprVictim2KillStomp},
    {sprVictim2GetUp,   Blunt,             sprVictim2KillBlunt},
    {tutorialVictim,    Stomp,             sprVictim3KillStomp},
    {tutorialVictim,    Blunt,             sprVictim3KillBlunt},
    {sprVictim4GetUp,   Stomp,             sprVictim4KillStomp},
    {sprVictim4GetUp,   Blunt,             sprVictim4KillBlunt},
};

struct LeanVictim {
    Sprite lean;
    // Indexed by the value of LeanDeath, so the columns must keep the order Beaten, Sawn, Stunned.
    // A change to that enum has to be made here too.
    std::array<Sprite, 3> byDeath;
};
// A family with a single leaning death repeats it in all three columns, so that the lookup needs
// no fallback.
constexpr LeanVictim leanVictims[] = {
    //                       beaten                sawn                      stunned
    {sprEGangGetUpLean,     {sprEGangDieLean,      sprEGangDieChainsawLean,  sprEGangDieLeanWriter}},
    {sprEMafiaGetUpLean,    {sprEMafiaDieLean,     sprEMafiaDieChainsawLean, sprEMafiaDieLeanWriter}},
    {sprEMafiaGetUpLeanLSD, {sprEMafiaDieLean,     sprEMafiaDieChainsawLean, sprEMafiaDieLeanWriter}},
    {sprColombianGetUpLean, {sprColombianDieLean,  sprColombianDieLean,      sprColombianDieLean}},
    {sprGuardGetUpLean,     {sprGuardDieLean,      sprGuardDieLean,          sprGuardDieLean}},
    {sprPoliceGetUpLean,    {sprPoliceDieLean,     sprPoliceDieLean,         sprPoliceDieLean}},
};
// clang-format on

Sprite familyOf(const objKnockedOut& body) {
    // Tested by kind before the sprite is looked at, because the key of his rows is the empty
    // sprite.
    if (body.is<objVictim3KnockedOut>())
        return tutorialVictim;
    // The LSD variant has no rows of its own and shares those of the plain sprite. In the leaning
    // table it does have its own row, so nothing is mapped there.
    return body.sprite_index.get() == sprEMafiaGetUpLSD ? sprEMafiaGetUp : body.sprite_index.get();
}

// Exact matches only. Null means that the family lacks this death, or that there is no such
// family.
const Victim* findVictim(Sprite family, Death death) {
    for (const Victim& victim : victims)
        if (victim.family == family && victim.death == death)
            return &victim;
    return nullptr;
}

// Dereferences the row unchecked, so each Death needs a row in the table. A new enumerator without
// one would break this.
const Likeness& likenessOf(Death death) {
    return *findRow(likenesses, &Likeness::death, death);
}

} // namespace

// An exact match leaves standIn unset; the borrowed results below set it.
VictimAnimation scrGetVictim(const objKnockedOut& body, Death death) {
    const Sprite family = familyOf(body);
    if (const Victim* own = findVictim(family, death))
        return {own->animation};

    // A guard killed with Knife has no such row, so Stabs is tried and gives sprGuardDieKnife with
    // frame 3. For sprEGangFatGetUp and Stomp, Blunt is missing too, so the first row serves:
    // sprEGangFatDieTiger with frame 5, the number for Knee.
    const Victim* nearest = findVictim(family, likenessOf(death).nearest);
    if (!nearest)
        nearest = findRow(victims, &Victim::family, family);
    // Reached when the family has no rows at all, as with the gang leader's get-up sprite.
    if (!nearest)
        return {};
    // Looks up the death that was found, not the one requested, since the frame must fit the
    // animation that will play.
    return {nearest->animation, likenessOf(nearest->death).corpseFrame};
}

// Takes the leaning sprite itself as the key. A sprite outside the table gives an empty Sprite,
// which the caller has to expect.
Sprite scrGetVictimLean(Sprite lean, LeanDeath death) {
    const LeanVictim* row = findRow(leanVictims, &LeanVictim::lean, lean);
    return row ? row->byDeath[static_cast<int>(death)] : Sprite{};
}

} // namespace palmora

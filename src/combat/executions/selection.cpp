/*
 * Works out how a player would finish off a knocked-out body and answers with an Execution for
 * scrKill to carry out. chooseExecution sends a leaning body to scrGetKillLean, which goes by the
 * player's character, and any other body to onFloor, which goes mostly by the sprite in his hands.
 * onFloor settles the gang leader and the chainsaw first, then has scrGetKill find a FloorMove and
 * adjusts the result for shared victim animations and empty guns. An empty result at any stage
 * means that there is no move.
 */
#include "combat/executions/selection.hpp"

#include "assets/figures.hpp"
#include "assets/sounds.hpp"
#include "combat/knocked_out.hpp"
#include "player/player.hpp"

namespace palmora {

namespace {

using enum Death;

/// The move on a lying victim that goes with what the player holds.
struct FloorMove {
    // The key for the lookup in floorMoves. The single rows below the table leave it empty, since
    // scrGetKill picks those by conditions of its own.
    Sprite held;
    KindId move;
    Sprite killer;
    // Handed to scrGetVictim together with the body to find the victim's animation, which
    // everyVictim may then replace.
    Death death;
    Sprite everyVictim = {}; ///< An animation that serves for all families.
};
// clang-format off
constexpr FloorMove floorMoves[] = {
    {sprCopWalkUnarmed,        kindOf<objPKillStomp>,        sprCopKillStomp,          Stomp},
    {sprCopWalkBat,            kindOf<objPKillBlunt>,        sprCopKillBat,            Blunt},
    {sprCopWalkPipe,           kindOf<objPKillBlunt>,        sprCopKillPipe,           Blunt},
    {sprCopWalkStick,          kindOf<objPKillBlunt>,        sprCopKillStick,          Blunt, sprPoliceDieBlunt},
    {sprCopWalkChain,          kindOf<objPKillChain>,        sprCopKillChain,          Chain},
    {sprCopWalkKnife,          kindOf<objPKillKnife>,        sprCopKillKnife,          Knife},
    {sprCopWalkMachete,        kindOf<objPKillKnife>,        sprCopKillMachette,       Knife, sprColombianDieKnife},
    {sprCopWalkShotgun,        kindOf<objCopKillShotgun>,    sprCopKillShotgun,        GunButt},
    {sprCopWalkMendoza,        kindOf<objCopKillShotgun>,    sprCopKillMendoza,        GunButt},
    {sprCopWalk9mm,            kindOf<objPKill9mm>,          sprCopKill9mm,            Pistol},
    {sprCopWalkSilencer,       kindOf<objPKill9mm>,          sprCopKillSilencer,       Pistol},
    {sprCopWalkUzi,            kindOf<objPKillUzi>,          sprCopKillUzi,            Burst},
    {sprCopWalkFamae,          kindOf<objPKillUzi>,          sprCopKillFamae,          Burst},

    {sprPigWalkUnarmed,        kindOf<objPigKillStomp>,      sprPigKillStomp,          Stomp},
    {sprPigWalkHammer,         kindOf<objPigKillBlunt>,      sprPigKillHammer,         Blunt},
    {sprPigWalkBat,            kindOf<objPigKillBlunt>,      sprPigKillBat,            Blunt},
    {sprPigWalkStick,          kindOf<objPigKillBlunt>,      sprPigKillStick,          Blunt},

    {sprBearWalkUnarmed,       kindOf<objPKillStomp>,        sprBearStomp,             Stomp},
    {sprBearWalkSpecial,       kindOf<objPKillStomp>,        sprBearStompSpecial,      Stomp},
    {sprBearWalkBat,           kindOf<objPKillBlunt>,        sprBearKillBat,           Blunt},
    {sprBearWalkClub,          kindOf<objPKillBlunt>,        sprBearKillClub,          Blunt},
    {sprBearWalkPipe,          kindOf<objPKillBlunt>,        sprBearKillPipe,          Blunt},
    {sprBearWalkChain,         kindOf<objPKillChain>,        sprBearKillChain,         Chain},
    {sprBearWalkKnife,         kindOf<objPKillKnife>,        sprBearKillKnife,         Knife},

    {sprCobraWalkUnarmed,      kindOf<objPKillStomp>,        sprCobraKillStomp,        Stomp, sprEMafiaDieStomp},
    {sprCobraWalkBat,          kindOf<objPKillBlunt>,        sprCobraKillBat,          Blunt},
    {sprCobraWalkClub,         kindOf<objPKillBlunt>,        sprCobraKillClub,         Blunt},
    {sprCobraWalkKnife,        kindOf<objPKillKnife>,        sprCobraKillKnife,        Knife},
    {sprCobraWalkBottle,       kindOf<objPKillBottle>,       sprCobraKillBottle,       Bottle},
    {sprCobraWalkBottleBroken, kindOf<objPKillBottleBroken>, sprCobraKillBottleBroken, BrokenBottle},

    {sprHenchmanWalkUnarmed,   kindOf<objPKillBash>,         sprHenchmanKillBash,      Bash},
    {sprHenchmanWalkBat,       kindOf<objPKillBlunt>,        sprHenchmanKillBat,       Blunt},
    {sprHenchmanWalkPipe,      kindOf<objPKillBlunt>,        sprHenchmanKillPipe,      Blunt},
    {sprHenchmanWalkChain,     kindOf<objPKillChain>,        sprHenchmanKillChain,     Chain},
    {sprHenchmanWalkKnife,     kindOf<objPKillKnife>,        sprHenchmanKillKnife,     Knife},

    {sprZebraWalkUnarmed,      kindOf<objPKillBash>,         sprZebraKillBash,         Bash},
    {sprZebraWalkBat,          kindOf<objPKillBlunt>,        sprZebraKillBat,          Blunt},
    {sprZebraWalkClub,         kindOf<objPKillBlunt>,        sprZebraKillClub,         Blunt},
    {sprZebraWalkPipe,         kindOf<objPKillBlunt>,        sprZebraKillPipe,         Blunt},
    {sprZebraWalkChain,        kindOf<objPKillChain>,        sprZebraKillChain,        Chain},
    {sprZebraWalkKnife,        kindOf<objPKillKnife>,        sprZebraKillKnife,        Knife},

    {sprRatWalkUnarmed,        kindOf<objPKillBash>,         sprRatKillBash,           Bash},
    {sprRatWalkBat,            kindOf<objPKillBlunt>,        sprRatKillBat,            Blunt},
    {sprRatWalkClub,           kindOf<objPKillBlunt>,        sprRatKillClub,           Blunt},
    {sprRatWalkKnife,          kindOf<objPKillKnife>,        sprRatKillKnife,          Knife},

    {sprSonWalkUnarmed,        kindOf<objSonKillStomp>,      sprSonKillStomp,          Stomp},
    {sprSonWalkPipe,           kindOf<objPKillBlunt>,        sprSonKillPipe,           Blunt},
    {sprSonWalkStick,          kindOf<objPKillStick>,        sprSonKillStick,          Stick},
    {sprSonWalkMachette,       kindOf<objPKillMachete>,      sprSonKillMachete,        Machete},
    {sprSonWalkSword,          kindOf<objSonKillSword>,      sprSonKillSword,          Sword},
    {sprSonWalkKnife,          kindOf<objSonKillKnife>,      sprSonKillKnife,          Stabs},
    {sprSonWalkClub,           kindOf<objSonKillClub>,       sprSonKillClub,           Club},

    {sprWriterWalkUnarmed,     kindOf<objWriterKillPunch>,   sprWriterKillPunch,       RestrainedPunches},
    {sprWriterWalkBat,         kindOf<objWriterKillBlunt>,   sprWriterKillBat2,        RestrainedBlunt},
    {sprWriterWalkClub,        kindOf<objWriterKillBlunt>,   sprWriterKillClub2,       RestrainedBlunt},
    {sprWriterWalkPipe,        kindOf<objWriterKillBlunt>,   sprWriterKillPipe2,       RestrainedBlunt},

    {sprWriter2WalkUnarmed,    kindOf<objPKillStomp>,        sprWriterKillStomp,       Stomp},
    {sprWriter2WalkKnife,      kindOf<objPKillKnife>,        sprWriter2KillKnife,      Knife},
    {sprWriter2WalkChain,      kindOf<objPKillChain>,        sprWriter2KillChain,      Chain},
    {sprWriter2WalkBat,        kindOf<objPKillBlunt>,        sprWriter2KillBat,        Blunt},
    {sprWriter2WalkClub,       kindOf<objPKillBlunt>,        sprWriter2KillClub,       Blunt},
    {sprWriter2WalkPipe,       kindOf<objPKillBlunt>,        sprWriter2KillPipe,       Blunt},
};

// These five stay out of floorMoves because the held sprite alone does not settle them: the
// player's kind, the victim's family or the son's style decides as well.
constexpr FloorMove soldierKnife{{}, kindOf<objPKillKnife>, sprZazedKillKnife, Knife, sprSoldierDieKnife};
constexpr FloorMove tigerFists  {{}, kindOf<objTigerKill>,  sprTigerKill,      Fists};
constexpr FloorMove tigerKnee   {{}, kindOf<objTigerKnee>,  sprTigerKillFat,   Knee};
constexpr FloorMove sonFists    {{}, kindOf<objTigerKill>,  sprSonKillTiger,   Fists};
constexpr FloorMove sonKnee     {{}, kindOf<objTigerKnee>,  sprSonKillFat,     Knee};

/// Dropped for a move with bare hands.
constexpr Sprite droppedWeapons[] = {
    sprRatWalkDoubleBarrel, sprRatWalkM16, sprRatWalkShotgun, sprRatWalkSilencer, sprRatWalkSilencedUzi,
    sprRatWalkUzi, sprRatWalkKalashnikov,
    sprWriter2WalkDoubleBarrel, sprWriter2WalkM16, sprWriter2WalkShotgun, sprWriter2WalkSilencer, sprWriter2Walk9mm,
    sprWriter2WalkUzi, sprWriter2WalkKalashnikov, sprWriterWalkMagnum, sprWriterWalkChain,
    sprSonWalkFamae, sprSonWalkMendoza, sprSonWalkMagnum, sprSonWalkShotgun, sprSonWalkSilencer, sprSonWalkUzi,
    sprSonWalkKalashnikov, sprSonWalkShotgunLSD, sprSonWalkMagnumLSD,
    sprZebraWalkUzi, sprZebraWalk9mm, sprZebraWalkShotgun,
    sprPigWalkDoubleBarrel, sprPigWalkTaser, sprPigWalkShotgun, sprPigWalk9mm,
    sprCobraWalkM16, sprCobraWalkMP5, sprCobraWalkUzi, sprCobraWalkShotgun, sprCobraWalkDoubleBarrel,
    sprCobraWalkKalashnikov, sprCobraWalkSilencer,
    sprBearWalk9mm, sprBearWalkShotgun, sprBearWalkUzi,
};

/// Kept during a move with bare hands.
constexpr Sprite shoulderedWeapons[] = {
    sprBearWalkM16, sprBearWalkKalashnikov, sprBearWalkSilencer, sprBearWalkDoubleBarrel,
    sprZebraWalkM16, sprZebraWalkKalashnikov, sprZebraWalkSilencer, sprZebraWalkDoubleBarrel,
    sprHenchmanWalk9mm, sprHenchmanWalkUzi, sprHenchmanWalkShotgun, sprHenchmanWalkSilencer,
};

/// The detective's guns that he does not use when they are empty.
constexpr Sprite gunsThatNeedRounds[] = {
    sprCopWalkMendoza, sprCopWalk9mm, sprCopWalkSilencer, sprCopWalkUzi, sprCopWalkFamae,
};

/// A character's bare hands, and his move on a leaning victim.
struct Character {
    KindId kind;
    // Looked up in place of a gun that is dropped or shouldered, so it needs a row in floorMoves
    // or a test in scrGetKill, as sprTigerWalkUnarmed has.
    Sprite unarmed;
    KindId leanMove;
    Sprite leanKiller;
    // The rows of characters all leave this at Beaten; restrainedWriter sets Stunned.
    LeanDeath leanDeath = LeanDeath::Beaten;
};
// A kind without a row, such as objZazed, gets no move on a leaning victim from here, and
// weaponUsedBy takes his held sprite as it is.
constexpr Character characters[] = {
    {kindOf<objPigButcher>,     sprPigWalkUnarmed,      kindOf<objPigKillLean>, sprPigKillLeanPolice},
    {kindOf<objPlayerTiger>,    sprTigerWalkUnarmed,    kindOf<objPKillLean>,   sprTigerKillLean},
    {kindOf<objPlayerZebra>,    sprZebraWalkUnarmed,    kindOf<objPKillLean>,   sprZebraKillLean},
    {kindOf<objPlayerBear>,     sprBearWalkUnarmed,     kindOf<objPKillLean>,   sprBearKillLean},
    {kindOf<objCop>,            sprCopWalkUnarmed,      kindOf<objPKillLean>,   sprCopKillLean},
    {kindOf<objPlayerCobra>,    sprCobraWalkUnarmed,    kindOf<objPKillLean>,   sprCobraKillLean},
    {kindOf<objPlayerHenchman>, sprHenchmanWalkUnarmed, kindOf<objPKillLean>,   sprHenchmanKillLean},
    {kindOf<objSon>,            sprSonWalkUnarmed,      kindOf<objPKillLean>,   sprSonKillLean},
    {kindOf<objRat>,            sprRatWalkUnarmed,      kindOf<objPKillLean>,   sprRatKillLean},
    {kindOf<objWriter>,         sprWriter2WalkUnarmed,  kindOf<objPKillLean>,   sprWriter2KillLean},
};
// objWriter already has a row above, for when he is lethal, so this one is kept apart and
// characterOf chooses between them. Its objWriterKillLean leaves the victim unconscious, not dead.
constexpr Character restrainedWriter{
    kindOf<objWriter>, sprWriterWalkUnarmed, kindOf<objWriterKillLean>, sprWriterKillLean2, LeanDeath::Stunned};
// clang-format on

const Character* characterOf(const objPlayer& player) {
    // This has to come before the lookup, which goes by kind alone and would give the lethal row.
    if (player.is<objWriter>() && !player.isLethal())
        return &restrainedWriter;
    return findRow(characters, &Character::kind, player.kind());
}

// Asked twice for one body on the floor: by weaponUsedBy, to look up bare hands instead of the
// gun, and by chooseExecution, to have the gun dropped. Sharing one list keeps the two answers in
// step.
bool scrDropWeaponExecution(const objPlayer& player) {
    return contains(droppedWeapons, player.sprite_index.get());
}

/// The walk sprite of whatever the player will strike with.
Sprite weaponUsedBy(const objPlayer& player) {
    const Sprite held = player.sprite_index;
    const Character* character = characterOf(player);
    // The rat with sprRatWalkM16 counts as sprRatWalkUnarmed and gets objPKillBash. The bear with
    // sprBearWalkM16 counts as sprBearWalkUnarmed and gets objPKillStomp, but keeps his gun. A
    // sprite in neither list is looked up as it stands.
    if (character && (scrDropWeaponExecution(player) || contains(shoulderedWeapons, held)))
        return character->unarmed;
    // floorMoves has a row for sprBearWalkSpecial but none for sprBearTurnSpecial, so without this
    // the bear would have no move while he shows the latter.
    return held == sprBearTurnSpecial ? sprBearWalkSpecial : held;
}

// The family is told by the sprite of the lying body. Fat men have sprites of their own and do not
// count here.
bool isGangOrMob(Sprite family) {
    return isOneOf(family, sprEGangGetUp, sprEMafiaGetUp);
}

// The order matters: the tests that look at kind, family or style must come before the table,
// which knows only the weapon. The result is null if nothing fits.
const FloorMove* scrGetKill(const objPlayer& player, Sprite family) {
    // Decided before the weapon is looked at, so the son uses his knee here even with
    // sprSonWalkKnife in his hand.
    if (player.is<objSon>() && family == sprEMafiaFatGetUp)
        return &sonKnee;
    if (player.is<objZazed>())
        return &soldierKnife;

    const Sprite weapon = weaponUsedBy(player);
    // The tiger has no row in floorMoves, so a family that fits neither this test nor the next
    // leaves him without a move.
    if (weapon == sprTigerWalkUnarmed && isGangOrMob(family))
        return &tigerFists;
    if (weapon == sprTigerWalkUnarmed && isOneOf(family, sprEGangFatGetUp, sprEMafiaFatGetUp))
        return &tigerKnee;
    // A son whose gun is on the dropped list also arrives here as sprSonWalkUnarmed, so his style
    // counts then too. With another style the table gives him objSonKillStomp.
    if (weapon == sprSonWalkUnarmed && player.style == SonStyle::Fists)
        return &sonFists;
    return findRow(floorMoves, &FloorMove::held, weapon);
}

// What the player holds plays no part in the choice. The victim's animation is named outright
// instead of being found through scrGetVictim, and must match the killer's. objWriterKillBlunt
// lets the player stop after no blow or one.
Execution onGangLeader(const objPlayer& player) {
    if (player.isLethal())
        return {kindOf<objPKillBlunt>, sprWriterKillGangLeader2, {sprGangLeaderDie2}};
    return {kindOf<objWriterKillBlunt>, sprWriterKillGangLeader, {sprGangLeaderDie}};
}

// Killer, victim and sound belong together in each branch, so change them together. The false only
// fills the place before the sound: chooseExecution sets dropsWeapon again, and it stays false
// because sprSwanWalkChainsaw is not in droppedWeapons.
Execution withChainsaw(const objKnockedOut& body) {
    if (oneIn(2))
        return {kindOf<objPKillChainsaw>, sprSwanKillChainsaw1, scrGetVictim(body, SawnUp), false,
                sndChainsawExecution1};
    return {kindOf<objPKillChainsaw>, sprSwanKillChainsaw2, scrGetVictim(body, SawnThrough), false,
            sndChainsawExecution2};
}

std::optional<Execution> onFloor(const objPlayer& player, const objKnockedOut& body) {
    const Sprite family = body.sprite_index;
    const Sprite held = player.sprite_index;
    if (family == sprGangLeaderGetUp)
        return onGangLeader(player);
    // Other families go on to scrGetKill, but no row of floorMoves has the chainsaw's sprite.
    if (held == sprSwanWalkChainsaw && isGangOrMob(family))
        return withChainsaw(body);

    const FloorMove* row = scrGetKill(player, family);
    if (!row)
        return {};
    Execution execution{row->move, row->killer, scrGetVictim(body, row->death)};
    // With sprCopWalkMachete, for example, the victim's animation becomes sprColombianDieKnife
    // whatever his family. The whole VictimAnimation is replaced, so no standIn from scrGetVictim
    // is left over. An objVictim3KnockedOut body keeps what was found for it.
    if (row->everyVictim && !body.is<objVictim3KnockedOut>())
        execution.victim = {row->everyVictim};
    // objPKill9mm and objPKillUzi fire their first shot without looking at ammo, so an empty gun
    // must not reach them. With 0 rounds, sprCopWalk9mm turns from objPKill9mm into objPKillStomp.
    if (player.ammo <= 0 && contains(gunsThatNeedRounds, held)) {
        execution.killer = sprCopKillStomp;
        // Of the listed guns, only sprCopWalkMendoza comes with objCopKillShotgun. It keeps that
        // move and changes just the killer's animation.
        if (execution.move != kindOf<objCopKillShotgun>)
            execution.move = kindOf<objPKillStomp>;
    }
    return execution;
}

std::optional<Execution> scrGetKillLean(const objPlayer& player, Sprite lean) {
    // This kind has no row in characters, so the lookup below would find nothing for it.
    if (player.is<objPlayerSwanChainsaw>()) {
        const Sprite victim = scrGetVictimLean(lean, LeanDeath::Sawn);
        return Execution{kindOf<objPKillChainsawLean>, sprSwanKillChainsawLean, {victim}, false, sndChainsawExecution1};
    }
    const Character* character = characterOf(player);
    if (!character)
        return {};
    // The true is dropsWeapon: even a bat, which he would keep and use on a lying body, is dropped
    // here.
    return Execution{character->leanMove, character->leanKiller, {scrGetVictimLean(lean, character->leanDeath)}, true};
}

} // namespace

std::optional<Execution> chooseExecution(const objPlayer& player, const objKnockedOut& body) {
    // Returning at once keeps the drop that was decided for a leaning body from being overwritten
    // below.
    if (scrIsLeaning(body.sprite_index))
        return scrGetKillLean(player, body.sprite_index);

    std::optional<Execution> execution = onFloor(player, body);
    // Set here because onFloor has several ways out. It goes by what is held, not by the chosen
    // move: a son who knees a fat man still drops sprSonWalkUzi.
    if (execution)
        execution->dropsWeapon = scrDropWeaponExecution(player);
    return execution;
}

} // namespace palmora

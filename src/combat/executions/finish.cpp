/*
 * Ends a move and puts a new player in its place, built from what objKill::replace saved. Tables
 * keyed by the move's sprite decide what he holds, where he stands and what the kill does to the
 * writer. scrPlayerExecuteFinish sets the order: destroy the move, settle the writer's count,
 * bring the player back, then score. When the victim is released, the count and the score are
 * skipped and the player gets his old sprite.
 */
#include "assets/figures.hpp"
#include "combat/executions/finishing_move.hpp"
#include "combat/launch.hpp"
#include "frame/effector.hpp"
#include "frame/footing.hpp"
#include "frame/score.hpp"
#include "frame/walls.hpp"
#include "player/player.hpp"

// The end of every execution: the player comes back, as a rule holding what he held when it began.

namespace palmora {

namespace {

// Tests as false in bringBackPlayer, so the new player keeps the sprite he is created with.
constexpr Sprite startingSprite{};

/// A move that leaves something else in the player's hands.
struct ChangeOfHands {
    Sprite killer;
    Sprite walk;
};
constexpr ChangeOfHands changesOfHands[] = {
    {sprCobraKillBottle, sprCobraWalkBottleBroken},
    {sprCobraKillLean, startingSprite},
    {sprCobraKillStomp, startingSprite},
    {sprCopKillLean, startingSprite},
    {sprTigerKillDog, sprTigerWalkUnarmed},
    {sprSonKillDog, sprSonWalkUnarmed},
    {sprEGangFatDieSwan, sprSwanWalkChainsaw},
    {sprEMafiaFatDieSwan, sprSwanWalkChainsaw},
};

/// A move that does not leave the player on top of his victim.
struct StepAside {
    Sprite killer;
    // Turned by the move's angle before use: {-14, 0} puts him 14 straight behind the move.
    Point offset;
};
constexpr StepAside stepsAside[] = {
    {sprPigKillHammer, {0, -4}},
    {sprEGangFatDieSwan, {-14, 0}},
    {sprEMafiaFatDieSwan, {-14, 0}},
};

/// What a move does to the writer, if its victim dies.
struct WriterFinish {
    Sprite killer;
    Sprite walk;
    bool counts;
    bool flares;
};
// clang-format off
constexpr WriterFinish writerFinishes[] = {
    // killer                  walk                   counts flares
    {sprWriter2KillLean,       sprWriter2WalkUnarmed, true,  true},
    {sprWriter2KillBat,        sprWriter2WalkBat,     true,  true},
    {sprWriter2KillClub,       sprWriter2WalkClub,    true,  true},
    {sprWriter2KillKnife,      sprWriter2WalkKnife,   true,  true},
    {sprWriter2KillChain,      sprWriter2WalkChain,   true,  true},
    {sprWriter2KillPipe,       sprWriter2WalkPipe,    true,  true},
    {sprWriterKillPipe2,       sprWriterWalkPipe,     true,  true},
    {sprWriterKillGangLeader,  sprWriterWalkUnarmed,  true,  true},
    {sprWriterKillGangLeader2, sprWriter2WalkUnarmed, true,  true},
    {sprWriterKillPunch,       sprWriterWalkUnarmed,  true,  false},
    {sprWriterKillBat2,        sprWriterWalkBat,      true,  false},
    {sprWriterKillClub2,       sprWriterWalkClub,     true,  false},
    {sprWriterKillLean2,       sprWriterWalkUnarmed,  false, false},
    {sprWriterKillStomp,       sprWriter2WalkUnarmed, false, false},
    {sprWriterCpr2,            startingSprite,        false, false},
};
// clang-format on

const WriterFinish* writerFinishOf(const objKill& move) {
    return move.character == kindOf<objWriter> ? findRow(writerFinishes, &WriterFinish::killer, move.sprite_index)
                                               : nullptr;
}

// The first match wins: the writer's own table, then the general one, then the sprite from before
// the move, with sprBearTurnSpecial swapped for sprBearWalkSpecial.
Sprite walkAfter(const objKill& move) {
    if (const WriterFinish* row = writerFinishOf(move))
        return row->walk;
    if (const ChangeOfHands* row = findRow(changesOfHands, &ChangeOfHands::killer, move.sprite_index))
        return row->walk;
    return move.oldsprite == sprBearTurnSpecial ? sprBearWalkSpecial : move.oldsprite;
}

void bringBackPlayer(const objKill& move, Sprite walk) {
    const StepAside* aside = findRow(stepsAside, &StepAside::killer, move.sprite_index);
    const Point place = move.position() + rotated(aside ? aside->offset : Point{}, move.image_angle);
    objPlayer& player = dynamic_cast<objPlayer&>(spawn(move.character, place));
    if (walk)
        player.sprite_index = walk;
    player.ammo = move.ammo;
    player.kills = move.kills;
    if (player.is<objPlayerBear>())
        player.mags = move.mags;
    if (player.is<objPlayerHenchman>())
        player.aimon = player.active = true;

    scrMoveSolidOn();
    // Falls back to the spot where the player stood when the move began, if the new place is taken
    // or walled off from it. This test and stepClear both run between scrMoveSolidOn and
    // scrMoveSolidOff, so a return added here must not skip the second call.
    if (const Point stood{move.playerx, move.playery}; !player.placeFree(place) || isWalledOff(stood, place))
        player.moveTo(stood);
    stepClear(player);
    scrMoveSolidOff();
}

void weighOnWriter(objKill& move) {
    const WriterFinish* row = writerFinishOf(move);
    if (!row)
        return;
    // Has to happen before bringBackPlayer copies kills to the new player.
    move.kills += row->counts;
    if (objEffector* level = effector(); level && row->flares)
        level->killamount = 1;
}

} // namespace

void objKill::scrPlayerExecuteFinish(Fate fate) {
    // The lines below still read this move's fields, so destroy must leave the object in memory
    // until this method returns.
    destroy();
    if (fate == Fate::Killed)
        weighOnWriter(*this);
    // With no character recorded, no player is created, but a kill still scores.
    if (character)
        bringBackPlayer(*this, fate == Fate::Released ? oldsprite : walkAfter(*this));
    if (fate == Fate::Released)
        return;

    if (getup == sprGangLeaderGetUp)
        launch(kindOf<objGangLeaderPipe>, position(), random(360), 3).friction = 0.15;
    scoreKill(position(), executionPoints);
    countRoomKill();
}

} // namespace palmora

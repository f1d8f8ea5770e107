/*
 * Kills the player by blow, by shot or by dog, and leaves a body in his place. Blows and shots
 * choose a corpse sprite from a table by character, then share `fall`, which makes the body, drops
 * the weapon and removes the player; some characters also lose a mask. A dog's victim instead
 * becomes one common body whose frame tells who it was. Bullets arrive through `scrPlayerHitShot`,
 * which first uses up any `energie` he has left.
 */
#include "player/death.hpp"

#include "assets/figures.hpp"
#include "assets/sounds.hpp"
#include "combat/blood.hpp"
#include "combat/bullets.hpp"
#include "combat/launch.hpp"
#include "enemies/weapons.hpp"
#include "frame/sound.hpp"
#include "player/hands.hpp"

namespace palmora {

namespace {

// One character to a row: two corpses for blows, two for shots. Characters with a single picture
// for both repeat it.
struct Corpses {
    KindId character;
    Sprite blunt, cut;
    Sprite shotgun, machinegun;
};

// clang-format off
constexpr Corpses corpses[] = {
    {kindOf<objPigButcher>,         sprPigDeadBlunt,        sprPigDeadCut,
                                    sprPigDeadShot,         sprPigDeadShot},
    {kindOf<objWriter>,             sprWriterDeadBlunt,     sprWriterDeadCut,
                                    sprWriterDeadShotgun,   sprWriterDeadMachinegun},
    {kindOf<objRat>,                sprRatDeadBlunt,        sprRatDeadCut,
                                    sprRatDeadShotgun,      sprRatDeadMachinegun},
    {kindOf<objSon>,                sprSonDeadBlunt,        sprSonDeadCut,
                                    sprSonDeadShotgun,      sprSonDeadMachinegun},
    {kindOf<objSonLSD>,             sprSonDeadBluntLSD,     sprSonDeadCutLSD,
                                    sprSonDeadCutLSD,       sprSonDeadBluntLSD},
    {kindOf<objPlayerHenchman>,     sprHenchmanDeadBlunt,   sprHenchmanDeadCut,
                                    sprHenchmanDeadShotgun, sprHenchmanDeadMachinegun},
    {kindOf<objPlayerTiger>,        sprTigerDeadBlunt,      sprTigerDeadCut,
                                    sprTigerDeadShotgun,    sprTigerDeadMachinegun},
    {kindOf<objPlayerZebra>,        sprZebraDeadBlunt,      sprZebraDeadCut,
                                    sprZebraDeadShotgun,    sprZebraDeadMachinegun},
    {kindOf<objPlayerBear>,         sprBearDeadMelee,       sprBearDeadMelee,
                                    sprBearDeadShot,        sprBearDeadShot},
    {kindOf<objPlayerSwanChainsaw>, sprSwanDeadBlunt,       sprSwanDeadCut,
                                    sprSwanDeadShotgun,     sprSwanDeadMachinegun},
    {kindOf<objCop>,                sprCopDeadBlunt,        sprCopDeadCut,
                                    sprCopDeadShotgun,      sprCopDeadMachinegun},
    {kindOf<objPlayerCobra>,        sprCobraDeadMelee,      sprCobraDeadMelee,
                                    sprCobraDeadShot,       sprCobraDeadShot},
    {kindOf<objZazed>,              sprZazedDeadCut,        sprZazedDeadCut,
                                    sprZazedDeadShotgun,    sprZazedDeadMachinegun},
};
// Kept out of the table because rows are found by kind, and the writer's kind is the same before
// and after he turns lethal.
constexpr Corpses lethalWriter =
    {kindOf<objWriter>,             sprWriter2DeadBlunt,    sprWriter2DeadCut,
                                    sprWriter2DeadShotgun,  sprWriter2DeadMachinegun};
// Used in one room only, where he is wounded and not killed. `isWounded` knows these bodies by
// their two sprites.
constexpr Corpses woundedCobra =
    {kindOf<objPlayerCobra>,        sprCobraWounded2,       sprCobraWounded1,
                                    sprCobraWounded1,       sprCobraWounded1};
// clang-format on

struct FanMask {
    KindId fan;
    int frame;
};

// Each frame number must fit both the front and the back mask sprite, since `dropMask` picks one
// of the two at random.
constexpr FanMask fanMasks[] = {
    {kindOf<objPlayerTiger>, 0},
    {kindOf<objPlayerSwanChainsaw>, 1},
    {kindOf<objPlayerBear>, 2},
    {kindOf<objPlayerZebra>, 3},
};

/// Who is shown by each frame of sprPlayerDeadDog. The first is nobody in particular.
constexpr KindId mauledFrames[] = {
    {},
    kindOf<objPigButcher>,
    kindOf<objWriter>,
    kindOf<objRat>,
    kindOf<objSon>,
    kindOf<objSonLSD>,
    kindOf<objPlayerHenchman>,
    kindOf<objPlayerTiger>,
    kindOf<objPlayerZebra>,
    kindOf<objPlayerBear>,
    kindOf<objPlayerSwanChainsaw>,
    kindOf<objCop>,
    kindOf<objPlayerCobra>,
    kindOf<objZazed>,
};
// The frame just after the table's last: 14 entries take frames 0 to 13, so this is 14. A
// character added to the table moves it on by one, and the sprite must follow.
constexpr int mauledLethalWriter = std::size(mauledFrames);

constexpr int shotgunBullets = 3; ///< So many at once leave the shotgun corpse.

/// Null for the characters of quiet scenes, who cannot die, and for one who is dead already.
const Corpses* corpsesOf(const objPlayer& player) {
    // Both exceptions come before the table, which has an ordinary row for each of these
    // characters and would answer first.
    if (player.is<objWriter>() && player.isLethal())
        return &lethalWriter;
    if (player.is<objPlayerCobra>() && inRoom(rmMethLabFloor3))
        return &woundedCobra;
    return findRow(corpses, &Corpses::character, player.kind());
}

int mauledFrameOf(const objPlayer& player) {
    if (player.is<objWriter>() && player.isLethal())
        return mauledLethalWriter;
    for (int frame = 0; frame < std::ssize(mauledFrames); ++frame)
        if (mauledFrames[frame] == player.kind())
            return frame;
    // A character without an entry is shown as the nameless frame 0.
    return 0;
}

bool isWounded(const objPlayerDead& body) {
    return isOneOf(body.sprite_index.get(), sprCobraWounded1, sprCobraWounded2);
}

/// The character drops his weapon and makes way for his body.
objPlayerDead& fall(objPlayer& player, Sprite corpse, double direction) {
    objPlayerDead& body = spawn<objPlayerDead>(player.position());
    // The body slides off in the direction of the hit, and its sprite is turned the same way.
    body.setMotion(direction, random(1, 3));
    body.friction = 0.15;
    body.sprite_index = corpse;
    // A random frame of the corpse. The caller gets the body back and may choose a different one,
    // as for the butcher.
    body.image_index = randomIndex(frameCount(corpse));
    body.image_angle = direction;
    body.alarm[0] = 6;
    // A wounded man is not a lost game: the song stops, the sound of a completed level plays, and
    // the body waits to be dragged.
    if (isWounded(body)) {
        body.image_speed = 0.1;
        body.wait = 100;
        body.drag = objPlayerDead::Drag::Pending;
        scrStopSong();
        sound_play(sndLevelComplete);
    }
    // Dropping the weapon needs the player, so it comes before he is destroyed.
    scrDropWeapon(player);
    player.destroy();
    return body;
}

/// The fans and the butcher are unmasked as they fall.
void dropMask(const objPlayer& player, double direction, bool strays) {
    const FanMask* fanMask = findRow(fanMasks, &FanMask::fan, player.kind());
    if (!fanMask && !player.is<objPigButcher>())
        return;
    // The mask starts 24 ahead of him along the hit. If it strays, it turns by -15 to 5 degrees: a
    // hit towards 90 sends it somewhere between 75 and 95.
    Instance& mask = launch(kindOf<objMaskDrop>, player.position() + polar(24, direction),
                            direction + (strays ? random(-15, 5) : 0), random(3, 5));
    // The butcher's mask keeps the sprite that `objMaskDrop` comes with.
    if (fanMask) {
        mask.sprite_index = choose({sprMaskDropFansFront, sprMaskDropFansBack});
        mask.image_index = fanMask->frame;
    }
}

void dieOfBlow(objPlayer& player, const Instance& attacker) {
    const Corpses* row = corpsesOf(player);
    // A blow does nothing to a character without corpses, nor to the zebra in mid-roll.
    if (!row || player.sprite_index == sprZebraRoll)
        return;
    // Points away from the attacker, so the body falls back from the blow.
    const double direction = directionTo(attacker.position(), player.position());
    scrMeleeBlood(player.position());
    // The attacker's sprite tells which weapon struck, and so whether the wound is a cut.
    fall(player, scrEnemyGetMelee(attacker.sprite_index) == Wound::Cut ? row->cut : row->blunt, direction);
    // The bear loses his mask to a shot, but not to a blow.
    if (!player.is<objPlayerBear>())
        dropMask(player, direction, true);
}

/// A shot that has entered a wall does not reach someone who stands behind it.
bool reachesFromTheOpen(Instance& bullet, const objPlayer& player) {
    // Backs the bullet out along its path, 4 at a time, until it is clear of walls and solids. One
    // that is 10 deep goes back 12, and hits only if it still overlaps the player there.
    while (bullet.meets<objWall>(bullet.position()) || bullet.meets<objSolid>(bullet.position()))
        bullet.moveBy(polar(-4, bullet.direction));
    return bullet.overlaps(player);
}

} // namespace

void scrPlayerDieMelee(const Instance& attacker) {
    for (objPlayer& player : all<objPlayer>()) {
        dieOfBlow(player, attacker);
        // A blow that was survived leaves no body, so it is silent unless one was lying there
        // already.
        if (exists<objPlayerDead>()) {
            sound_play(sndHit);
            sound_play(sndPunch);
        }
    }
}

void scrPlayerDieShot(objPlayer& player, double direction, int bullets) {
    const Corpses* row = corpsesOf(player);
    if (!row)
        return;
    // Three bullets or more give the shotgun corpse, one or two the machinegun corpse.
    const bool blasted = bullets >= shotgunBullets;
    objPlayerDead& body = fall(player, blasted ? row->shotgun : row->machinegun, direction);
    // The butcher has one sprite for both cases, so the frame tells them apart: 1 for a shotgun, 0
    // or 2 otherwise.
    if (player.is<objPigButcher>())
        body.image_index = blasted ? 1 : choose({0, 2});
    // After a shot only the butcher's mask strays; the fans' masks fly straight along the hit.
    dropMask(player, direction, player.is<objPigButcher>());
}

void scrPlayerDieDog(const Instance& dog) {
    maulPlayer(kindOf<objPlayerDieDog>, dog.direction);
    sound_play(sndDogRip);
}

void maulPlayer(KindId body, double direction) {
    // Read before the players are destroyed, for the body has to appear where he stood.
    const Point at = playerPosition();
    const objPlayer* player = first<objPlayer>();
    destroyAll<objPlayer>();
    Instance& mauled = launchFacing(body, at, direction, 3);
    // If there was no player at all, the body shows nobody in particular.
    mauled.image_index = player ? mauledFrameOf(*player) : 0;
    mauled.alarm[0] = 10;
}

void scrPlayerHitShot(objPlayer& player, Instance& bullet) {
    // Tested before the bullet is destroyed, because the test moves it back and looks for an
    // overlap. The bullet is used up whether it hits or not.
    const bool hits = reachesFromTheOpen(bullet, player);
    bullet.destroy();
    if (!hits)
        return;

    const int others = absorbBullets(player, kindOf<objEBullet>, redSmoke, 1);
    // Each hit costs one `energie`, however many bullets were absorbed with it. With 2 left, he
    // survives two hits and dies of the third.
    if (player.energie > 0) {
        --player.energie;
        scrBloodShot(player.position(), others, bullet.direction);
    } else {
        scrBloodShotDead(player, others, bullet.direction);
    }
}

bool isWoundedCobraAwaitingDrag() {
    // The first wounded body found decides. Until the drag begins, any enemy still alive keeps the
    // answer true; after that, only an `objCobraEnemy` does.
    for (const objPlayerDead& body : all<objPlayerDead>())
        if (isWounded(body))
            return body.drag == objPlayerDead::Drag::Pending ? exists<objEnemy>() : exists<objCobraEnemy>();
    return false;
}

} // namespace palmora

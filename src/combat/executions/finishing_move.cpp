/*
 * Holds what the finishing moves share: taking the player's place, landing a blow, drawing the
 * figures and leaving the corpse. replace saves the player's state and destroys him, strike counts
 * blows in dead as it gives out sound, shake and blood, and finishWithCorpse closes the move. That
 * count also drives the victim's picture when standIn is set.
 */
#include "combat/executions/finishing_move.hpp"

#include "assets/sounds.hpp"
#include "combat/blood.hpp"
#include "combat/launch.hpp"
#include "frame/camera.hpp"
#include "frame/globals.hpp"
#include "frame/sound.hpp"
#include "player/player.hpp"
#include "player/worn_mask.hpp"

namespace palmora {

namespace {

constexpr double underfootDepth = 3;

// The moves whose killer animation has a head that the cobra's mask or the son's hood can follow.
constexpr KindId movesThatShowTheMask[] = {
    kindOf<objPKillBlunt>, kindOf<objPKillStomp>,    kindOf<objSonKillSword>,      kindOf<objPKillMachete>,
    kindOf<objPKillKnife>, kindOf<objPKillBottle>,   kindOf<objPKillBottleBroken>, kindOf<objPKillLean>,
    kindOf<objTigerKnee>,  kindOf<objPKillChainsaw>, kindOf<objPKillChainsawLean>,
};
constexpr KindId movesThatShowTheHood[] = {kindOf<objPKillStick>, kindOf<objSonKillStomp>, kindOf<objPKillLean>};

double withinAnimation(Sprite sprite, double frame) {
    // Keeps a frame number past the end on the last picture: 17 in a sprite of 12 frames gives 11.
    return min(frame, frameCount(sprite) - 1);
}

} // namespace

void objKill::endStep() {
    scrCameraPan(*this, position());
}

void objKill::draw() {
    // Drawn first, so the killer and then his mask or hood come out on top.
    drawVictim(position(), look());
    drawSelf();
    drawWorn();
}

void objKill::drawWorn() const {
    if (cobra && contains(movesThatShowTheMask, kind()))
        scrDrawMask(*this, image_angle, left);
    if (robber && contains(movesThatShowTheHood, kind()))
        scrDrawHood(*this, image_angle, left);
}

// standIn holds the frame of the corpse, and the frames before it are the flinches. With 3, counts
// of 0 to 4 blows show frames 0, 1, 2, 2, 2, and leaveCorpse then uses frame 3.
void objKill::drawVictim(Point at, const Look& how) const {
    // An animation borrowed from another move cannot keep time with this one, so it only flinches at each blow.
    const double frame = standIn ? min(dead, *standIn - 1) : victimFrame();
    drawSprite(sprite, withinAnimation(sprite, frame), at, how);
}

void objKill::replace(objPlayer& player) {
    character = player.kind();
    oldsprite = player.sprite_index;
    ammo = player.ammo;
    kills = player.kills;
    mags = player.mags;
    playerx = player.x;
    playery = player.y;
    cobra = player.is<objPlayerCobra>();
    robber = player.is<objSon>() && global.style == SonStyle::Hood;
    player.destroy();
}

void objKill::strike(const Blow& blow) {
    // Comes first, so a caller that indexes by dead has to do so before the call or in its
    // argument.
    ++dead;
    for (const Sound sound : blow.sounds)
        sound_play(sound);
    if (blow.cuts)
        sound_play(choose({sndCut1, sndCut2}));
    if (blow.shake > 0)
        global.shake = blow.shake;

    const Squirts& squirts = blow.squirts;
    // The second argument is the extra above the least: {2, 5} becomes randomCount(2, 3), for two
    // to five squirts.
    for (int n = randomCount(squirts.least, squirts.most - squirts.least); n > 0; --n) {
        const int side = squirts.jet.eitherSide ? randomSign() : 1;
        const double jet = image_angle + side * random(squirts.jet.from, squirts.jet.to);
        Instance& squirt = squirtBlood(around(ahead(squirts.offset), 1), jet);
        if (squirts.underfoot)
            squirt.depth = underfootDepth;
    }
    for (int n = 0; n < blow.stains; ++n)
        spawn(kindOf<objBigBlood>, ahead(blow.stainOffset));
}

void objKill::rest() {
    image_speed = 0;
    image_index = 0;
}

objDeadBody& objKill::leaveCorpse(double frame, Fate fate) {
    const bool killed = fate == Fate::Killed;
    // Overrides the caller's frame, which counts in the move's own animation; a released victim
    // gets frame 0.
    if (standIn)
        frame = killed ? *standIn : 0;
    objDeadBody& body = leaveCorpse(sprite, withinAnimation(sprite, frame), position());
    body.dead = killed;
    return body;
}

// Takes the frame as given and leaves body.dead alone, unlike the overload above.
objDeadBody& objKill::leaveCorpse(Sprite corpse, double frame, Point at) {
    objDeadBody& body = spawn<objDeadBody>(at);
    body.sprite_index = corpse;
    body.image_index = frame;
    body.image_angle = image_angle;
    return body;
}

void objKill::finishWithCorpse(double frame) {
    leaveCorpse(frame);
    scrPlayerExecuteFinish();
}

REGISTER_KINDS(objKill);

} // namespace palmora

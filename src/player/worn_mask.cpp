/*
 * Draws a mask or a hood, with its shadow, where the head lies in the current frame of a body
 * sprite. headTracks ties a body to a list of offsets, maskOffset picks the one for the frame, and
 * drawOnHead flips it, turns it and adds it to the wearer's position. scrDrawMask and scrDrawHood
 * differ only in the sprite and frame that they pass on.
 */
#include "player/worn_mask.hpp"

#include "assets/figures.hpp"
#include "frame/globals.hpp"

#include <span>

namespace palmora {

namespace {

// Where the head lies in each frame. In every sprite and frame that is not listed, it is on the origin.

// clang-format off
constexpr Point swayLeftFirst[]  = {{0, 0}, {0, -1}, {0, -1}, {0, -1}, {0, 0}, {0, 1}, {0, 1}, {0, 1}};
// The same sway as swayLeftFirst with the signs of y reversed, for walks that begin by leaning to
// the other side.
constexpr Point swayRightFirst[] = {{0, 0}, {0, 1}, {0, 1}, {0, 1}, {0, 0}, {0, -1}, {0, -1}, {0, -1}};
constexpr Point recoil[]         = {{0, 0}, {0, -1}};
constexpr Point wallKick[]       = {{-5, -2}, {-8, -2}, {-14, -2}, {-14, -2}, {-14, -2}, {-16, -2}, {-16, -2},
                                    {-15, -2}, {-14, -2}, {-8, -2}, {-8, -2}};
constexpr Point sonStomp[]       = {{6, -3}, {3, -3}, {3, -3}, {2, -3}, {2, -3}, {2, -3}, {6, -3}, {7, -3},
                                    {7, -3}, {7, -3}, {7, -3}, {7, -3}, {7, -3}, {7, -3}, {7, -3}, {7, -3},
                                    {7, -3}, {7, -3}, {7, -3}, {7, -3}, {7, -3}, {6, -3}, {6, -3}};
// clang-format on

struct HeadTrack {
    Sprite body;
    std::span<const Point> offsets;
};

// A body without a row still gets its mask, drawn on the origin, so a sprite needs a row only if
// its head leaves that point.
constexpr HeadTrack headTracks[] = {
    {sprSonWalkMachette, swayLeftFirst},
    {sprSonWalkStick, swayLeftFirst},
    {sprSonWalkKnife, swayLeftFirst},
    {sprSonWalkPipe, swayLeftFirst},
    {sprSonWalkUnarmed, swayRightFirst},
    {sprSonWalkMagnum, swayRightFirst},
    {sprSonWalkShotgun, swayRightFirst},
    {sprSonWalkSilencer, swayRightFirst},
    {sprSonWalkFamae, swayRightFirst},
    {sprSonWalkMendoza, swayRightFirst},
    {sprSonKillStomp, sonStomp},
    {sprCobraWalkUnarmed, swayLeftFirst},
    {sprCobraWalkBat, swayLeftFirst},
    {sprCobraWalkBottle, swayLeftFirst},
    {sprCobraWalkBottleBroken, swayLeftFirst},
    {sprCobraWalkClub, swayLeftFirst},
    {sprCobraWalkKnife, swayLeftFirst},
    {sprCobraWalkDoubleBarrel, swayLeftFirst},
    {sprCobraWalkM16, swayLeftFirst},
    {sprCobraWalkKalashnikov, swayLeftFirst},
    {sprCobraWalkMP5, swayLeftFirst},
    {sprCobraWalkShotgun, swayLeftFirst},
    {sprCobraWalkUzi, swayLeftFirst},
    {sprCobraWalkSilencer, swayLeftFirst},
    {sprCobraAttackM16, recoil},
    {sprCobraAttackMP5, recoil},
    {sprCobraAttackKalashnikov, recoil},
    {sprCobraAttackUzi, recoil},
    {sprCobraAttackSilencer, recoil},
    {sprCobraKillLean, wallKick},
    {sprSonKillLean, wallKick},
};

void drawOnHead(const Instance& wearer, Sprite worn, int frame, double dir, double left) {
    const Point offset = maskOffset(wearer.sprite_index, wearer.image_index);
    // The flip comes before the turn because the offset is in the sprite's own axes. With `left`
    // at -1, an offset of {0, -1} becomes {0, 1} and is then rotated by `dir`, which keeps the
    // mask on the head of a mirrored body.
    const Point head = wearer.position() + rotated({offset.x, offset.y * left}, dir);
    const Look look{wearer.image_xscale, wearer.image_yscale * left, dir, wearer.image_blend, wearer.image_alpha};
    // The shadow is drawn first, to lie beneath. Its shift is added after the turn, so it falls
    // the same way on the screen wherever the wearer faces.
    drawSprite(worn, frame, head + Point{1, 1}, {look.xscale, look.yscale, dir, colours::black, 0.25});
    drawSprite(worn, frame, head, look);
}

} // namespace

Point maskOffset(Sprite body, double frame) {
    const HeadTrack* track = findRow(headTracks, &HeadTrack::body, body);
    // The nearest frame counts, so 2.7 uses entry 3. In a sway of eight entries, 7.7 rounds to 8,
    // which is past the end and gives the origin, just as entry 0 would.
    const int entry = roundToInt(frame);
    return track && entry >= 0 && entry < std::ssize(track->offsets) ? track->offsets[entry] : Point{};
}

void scrDrawMask(const Instance& wearer, double dir, double left) {
    drawOnHead(wearer, sprCobraMasks, global.maskindex, dir, left);
}

void scrDrawHood(const Instance& wearer, double dir, double left) {
    drawOnHead(wearer, sprSonMask, 0, dir, left);
}

} // namespace palmora

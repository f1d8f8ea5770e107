/*
 * Gives the finishing moves ready-made constants for objKill::strike, which plays the sounds,
 * shakes the screen and throws the blood they describe. A value that a constant leaves out takes
 * its default in Blow, so one without squirts or stains sheds no blood, and one without shake
 * leaves the current shake alone. Jet angles are relative to the move and turn with it.
 */
#pragma once

#include "assets/sounds.hpp"
#include "combat/executions/blow.hpp"

// The blows of all finishing moves, side by side.

namespace palmora::blows {

// Fills two of the three slots; strike still passes the third, a default Sound, to sound_play.
inline constexpr std::array<Sound, 3> thud{sndPunch, sndHit};
inline constexpr double hard = 5;

inline constexpr Blow bludgeon{.sounds = thud, .shake = hard, .squirts = {2, 5}, .stains = 1};
inline constexpr Blow stomp{.sounds = thud, .shake = hard, .squirts = {4, 10}, .stains = 3};
inline constexpr Blow shot{.sounds = {sndHit}, .shake = hard, .squirts = {2, 5}, .stains = 3};
inline constexpr Blow crack{.sounds = {sndPunch, sndHit, sndDoorHit},
                            .shake = hard,
                            .squirts = {2, 4, {victimHead, 0}, jets::left},
                            .stains = 3};
inline constexpr Blow knee{.sounds = thud, .shake = hard};

inline constexpr Blow firstStick{.sounds = thud, .shake = hard};
inline constexpr Blow secondStick{.sounds = thud, .shake = hard, .stains = 2};
// The jets start 22 ahead while the stains stay at the default 17, since the two offsets are set
// apart. The final true draws the jets beneath the figures.
inline constexpr Blow lastStick{
    .sounds = thud, .shake = hard, .squirts = {2, 5, {22, 0}, jets::left, true}, .stains = 2};

inline constexpr Blow hack{
    .sounds = thud, .shake = hard, .squirts = {4, 10, {13, 0}, jets::right}, .stains = 3, .stainOffset = {13, 0}};
inline constexpr Blow lastHack{
    .sounds = thud, .shake = hard, .squirts = {4, 10, {13, 0}}, .stains = 3, .stainOffset = {13, 0}};

// The jet goes 90 to 110 degrees to one side or the other, chosen anew for each squirt.
inline constexpr Blow slit{
    .sounds = {sndHit}, .cuts = true, .squirts = {3, 5, {14, 0}, jets::squareEitherSide}, .stains = 3};
inline constexpr Blow stab{
    .sounds = {sndHit}, .cuts = true, .squirts = {3, 5, {14, 0}, jets::squareRight}, .stains = 3};
inline constexpr Blow breakBottle{.sounds = {sndBottleBreak}};

inline constexpr Blow wind{.sounds = {sndBoxingBag, sndPunch}};
inline constexpr Blow againstWall{.sounds = thud, .squirts = {3, 5, {10, 0}, jets::behind}, .stains = 3};

inline constexpr Blow firstFist{.sounds = thud, .shake = hard, .squirts = {1, 3}};
inline constexpr Blow lastFist{.sounds = thud, .shake = hard, .squirts = {1, 3}, .stains = 3};
inline constexpr Blow dogFist{
    .sounds = thud, .shake = hard, .squirts = {2, 3, {21, -3}}, .stains = 3, .stainOffset = {21, -3}};

inline constexpr Blow bash{.sounds = {sndWeaponHit}, .shake = 3};
inline constexpr Blow lastBash{.sounds = {sndWeaponHit, sndHit, sndPunch},
                               .shake = hard,
                               .squirts = {2, 5, {22, 0}, jets::wide, true},
                               .stains = 2};

inline constexpr Blow restrained{.sounds = {sndPunch}};
inline constexpr Blow tooFar{.sounds = thud, .squirts = {2, 5}, .stains = 1};

} // namespace palmora::blows

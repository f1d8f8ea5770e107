#pragma once

#include "frame/actor.hpp"

#include <optional>
#include <span>

// What each character can hold, and how each weapon acts in his hands. The tables are in arsenal.cpp.

namespace palmora {

struct Swing {
    int reload = 0;
    double frameSpeed = 0.35;
    double firstFrame = 1;
    bool flips = true; ///< The body is mirrored afterwards, so the next swing comes from the other side.
    Sound sound = {};  ///< None: one of the two swishes.

    constexpr Swing oneSided() const { return {reload, frameSpeed, firstFrame, false, sound}; }
};

struct Firearm {
    Sound sound = {};
    int reload = 0;
    Sprite shell = {};
    int pellets = 1;
    double spread = 6; ///< Degrees to either side.
    double shake = 6;
    double frameSpeed = 0.5;
    bool alerts = true;
    bool flashes = true;
    double slowest = 12, fastest = 16;
    double rightOfAim = 0;  ///< Where the muzzle is.
    double extraReload = 0; ///< Up to this many steps more, at random.
    double bulletLength = 1;
    int tripFlames = 0; ///< A gun of the trip breathes coloured fire, and its bullets wander.
};

/// One thing in one character's hands.
struct Hold {
    Sprite walk;
    Sprite attack;
    Sprite secondAttack; ///< The second barrel, or the other fist.
    KindId item;         ///< What it is on the floor.
    std::optional<Swing> swing;
    std::optional<Firearm> gun;

    /// With neither a swing nor a gun it is only carried, or the character has a way of his own to fire it.
    constexpr Hold(KindId asItem, Sprite walking, Sprite attacking = {}, Sprite second = {})
        : walk(walking), attack(attacking), secondAttack(second), item(asItem) {}
    constexpr Hold(KindId asItem, Sprite walking, Sprite attacking, Swing use, Sprite second = {})
        : walk(walking), attack(attacking), secondAttack(second), item(asItem), swing(use) {}
    constexpr Hold(KindId asItem, Sprite walking, Sprite attacking, Firearm use, Sprite second = {})
        : walk(walking), attack(attacking), secondAttack(second), item(asItem), gun(use) {}

    constexpr bool attacksWith(Sprite sprite) const { return sprite && (sprite == attack || sprite == secondAttack); }
};

/// A butterfly knife is held as any knife, and the shotgun off the wall as any double barrel.
KindId plainItem(KindId item);
/// The row whose walk or attack sprite that is, whoever it belongs to. Null for a pose.
const Hold* holdShownBy(Sprite sprite);
/// The row by which he would hold the item. Null if he cannot.
const Hold* holdFor(const Actor& holder, KindId item);
/// His walk with nothing in his hands. None for one who never lets go.
Sprite emptyHanded(const Actor& holder);

} // namespace palmora

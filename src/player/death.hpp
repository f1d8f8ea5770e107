#pragma once

#include "player/player.hpp"

namespace palmora {

/// The player's body. Vehicles and scenes keep an invisible one, with `bled` set, while no character exists.
struct objPlayerDead : Kind<objPlayerDead, objPlayer> {
    /// The wounded cobra is dragged away by the nearest enemy, `wait` steps after he falls.
    enum class Drag { None, Pending, Started };

    static const Traits traits;

    bool bled = false; ///< It has laid its pool, or is to lay none.
    Drag drag = Drag::None;
    FIELDS(bled, drag)

    void create() override;
    /// Timer 0 sprays blood.
    void timer(int number) override;
    void step() override;
    void draw() override;

protected:
    /// Stops at walls, and lays the pool there once it lies still.
    void settle(Point pool);

private:
    void summonDragger();
};

/// A body with an animal feeding on it.
struct EatenBody : Extends<EatenBody, objPlayerDead> {
    Sprite sprite;    ///< The animal,
    double index = 0; ///< its frame,
    bool dog = true;  ///< and whether it is still there.
    FIELDS(sprite, index, dog)

    void timer(int number) override;
    void step() override;
    void draw() override;
};

/// The player, brought down by a dog.
struct objPlayerDieDog : Kind<objPlayerDieDog, EatenBody> {
    void create() override;
    void step() override;
};

/// The player, brought down by the bear.
struct objPlayerDieBear : Kind<objPlayerDieBear, EatenBody> {
    void create() override;
};

/// The attacker's swing (its current sprite) lands on the player. A rolling zebra is spared.
void scrPlayerDieMelee(const Instance& attacker);
/// Replaces the character by the corpse that so many bullets leave.
void scrPlayerDieShot(objPlayer& player, double direction, int bullets);
/// The dog removes itself afterwards.
void scrPlayerDieDog(const Instance& dog);
/// Replaces the whole player family by an objPlayerDieDog or objPlayerDieBear, thrown the way the animal runs.
void maulPlayer(KindId body, double direction);

/// An enemy bullet touches the character: the first hit wounds, the next kills.
void scrPlayerHitShot(objPlayer& player, Instance& bullet);

/// Whether the wounded cobra lies waiting for an enemy who will come to drag him off. The floor cannot be restarted
/// then; with nobody left to come, it can.
bool isWoundedCobraAwaitingDrag();

} // namespace palmora

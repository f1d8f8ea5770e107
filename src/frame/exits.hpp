#pragma once

#include "catalog/catalog.hpp"

namespace palmora {

struct objPlayer;

/// Whether an enemy, standing or knocked down, is left. Nothing leaves a floor while one is.
inline bool enemiesRemain() {
    return exists<objEnemy, objKnockedOut>();
}

/// The player, if a living character exists.
objPlayer* livingPlayer();

/// Lets the player outlive the room: he walks at `walkOut` during the fade and arrives shifted by `shift`.
void carryPlayer(objPlayer& player, Point walkOut, Point shift);

/// A way off the floor that leads to a room of its own.
struct Exit : Extends<Exit> {
    Room nextroom;
    int nextfloor = -1;          ///< Where it leads in a custom level.
    double movex = 0, movey = 0; ///< Added to the player's position as he arrives.
    FIELDS(nextroom, nextfloor, movex, movey)

    /// `nextroom`, or in a custom level the room of `nextfloor`: none, if the level has no such floor.
    Room destination() const;
    /// Asks for the change of room.
    void depart() const;
};

/// A doorway or stairway that is shut while enemies live, and then shows an arrow and takes the player on.
struct objNextroom : Kind<objNextroom, Exit> {
    /// Stored as the frame of the arrow.
    enum class Way { Right, Up, Left, Down };

    double addx = 0, addy = 0; ///< The player's walk during the fade.
    bool init = false;
    bool active = false;
    Way index = Way::Right;
    Sprite sprite; ///< The arrow.
    double dir = 0;
    FIELDS(addx, addy, init, active, index, sprite, dir)

    void create() override;
    void roomStart() override;
    void timer(int) override;
    void keyPressed(Key key) override;
    void step() override;
    void draw() override;

    void touched(objPlayer& player);
    static void collisions(Collisions<objNextroom>& on);
};

} // namespace palmora

#pragma once

#include "player/player.hpp"

namespace palmora {

/// Whether an enemy, standing or knocked down, is left. Nothing leaves a floor while one is.
inline bool enemiesRemain() {
    return exists<objEnemy, objKnockedOut>();
}

/// Lets the player outlive the room: he walks at `walkOut` during the fade and arrives shifted by `shift`.
void carryPlayer(objPlayer& player, Point walkOut, Point shift);

/// Stored as the frame of an arrow sprite.
enum class Way { Right, Up, Left, Down };

/// An arrow that points that way and bobs along it by `bob` pixels.
void drawArrow(Sprite arrow, Way way, Point at, double bob);
/// The arrow of a way off the floor, which never lies further along its way than just inside the view. It bobs by
/// `phase`, which advances.
void drawExitArrow(const Instance& exit, Sprite arrow, Way way, double& phase);

/// A way off the floor that leads to a room of its own.
struct Exit : Extends<Exit> {
    Room nextroom;
    int nextfloor = -1;          ///< Where it leads in a custom level.
    double movex = 0, movey = 0; ///< Added to the player's position as he arrives.
    FIELDS(nextroom, nextfloor, movex, movey)

    /// Whether it goes by `nextfloor`.
    virtual bool countsFloors() const;
    /// None for a floor that the level does not have; the exit is then inert.
    Room destination() const;
    /// Asks for the change of room and carries the player along.
    void depart(objPlayer& player, Point walkOut = {}) const;
};

/// A doorway or stairway that is shut while enemies live, and then shows an arrow and takes the player on.
struct objNextroom : Kind<objNextroom, Exit> {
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

private:
    bool liesBehind(const Instance& player) const;
    static bool isWayOnBarred();
    void scrSpecialCaseSolid();
};

} // namespace palmora

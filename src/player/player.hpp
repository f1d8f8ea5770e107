#pragma once

#include "frame/actor.hpp"

namespace palmora {

/// The values of the son's `style` and of `global.style`.
struct SonStyle {
    enum : int { Sword, Fists, TwoGuns, Hood, Peaceful, Trip };
};

/// The player family: every playable character, and the bodies that take its place after death. Scenes pose it by
/// writing these fields.
struct objPlayer : Kind<objPlayer, Actor> {
    /// Hands control back to a carried character and saves the floor.
    static constexpr int arrivalTimer = 0;
    static constexpr int walkieTimer = 1;

    bool active = true; ///< Takes input.
    bool aimon = true;  ///< `dir` follows the aim point.
    int energie = 1;    ///< Bullet hits that only wound.
    double myxspeed = 0, myyspeed = 0;
    double myspeed = 0;              ///< The walking cap.
    double factor = 0;               ///< 1 once it has walked.
    double xfactor = 1, yfactor = 1; ///< How far the camera leads.

    // Carried into the next room while `persistent`.
    double addx = 0, addy = 0;   ///< Walked in each step of the fade.
    double movex = 0, movey = 0; ///< Added to the position when the room ends.
    int wait = 0;

    // What finishing moves and scenes hand to single characters.
    int kills = 0;        ///< The writer's.
    int mags = 0;         ///< Spare magazines for a pair of guns.
    int style = 0;        ///< The son's: a SonStyle.
    int talks = 1;        ///< Messages in a walkie-talkie call.
    bool special = false; ///< The bear took his pair of guns down the sewer.
    bool start = true;    ///< False while the chainsaw still has to be started.
    Sprite lastsprite;    ///< What the butcher held when he was stunned.

    FIELDS(active, aimon, energie, myxspeed, myyspeed, myspeed, factor, xfactor, yfactor, addx, addy, movex, movey,
           wait, kills, mags, style, talks, special, start, lastsprite)

    void create() override;
    void gameStart() override;
    void roomStart() override;
    void timer(int number) override;
    void keyPressed(Key key) override;
    void endStep() override;
    void roomEnd() override;
    void destroyed() override;

    /// Gives control and aim to the player, or takes both away.
    void setControlled(bool controlled);
    /// Puts a rolling character back on his feet and in control at once. Whatever takes him over calls it first, since
    /// a roll that ran on would carry him off his mark and then hand him back to the player.
    virtual void endRoll() {}

    /// False for the bodies, and for scene figures that stand in for the player.
    virtual bool isPlayable() const { return false; }
    /// The writer has killed often enough to stop holding back.
    bool isLethal() const { return kills >= 2; }
};

/// The living character. Null after death, during a finishing move and while a vehicle holds him.
[[nodiscard]] objPlayer* livingPlayer();
inline bool scrMovingPlayerExists() {
    return livingPlayer() != nullptr;
}

/// Of the family's first instance, living or dead; while there is none, of the last one that there was.
Point playerPosition();
Sprite playerSprite();

/// Whether it is of a kind that loses its walking speed while a scene holds it.
bool scrIsMovingPlayer(const Instance& instance);
/// Whether that kind of character sets hanging laundry swaying.
bool scrPlayerIsAlive(KindId kind);

/// The collision mask that every character normally has.
Sprite playerMask();

} // namespace palmora

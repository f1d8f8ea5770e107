#pragma once

#include "combat/executions/blow.hpp"
#include "enemies/corpse.hpp"

namespace palmora {

/// An execution in progress, and the parent of all finishing moves. It stands in for both the player and his victim:
/// its own sprite is the killer's animation, and it carries all that is needed to bring the player back.
struct objKill : Kind<objKill> {
    // ---- The victim ----
    Sprite sprite;              ///< His animation, which is also his corpse.
    std::optional<int> standIn; ///< The corpse's frame, if that animation was made for another move.
    Sprite getup;               ///< These three let him be put back as he lay.
    double enemyx = 0, enemyy = 0;
    KindId original;

    // ---- The player ----
    KindId character;
    Sprite oldsprite; ///< What he holds; none for whatever his kind starts with.
    int ammo = 0;
    int kills = 0;
    int mags = 0;
    double playerx = 0, playery = 0; ///< Where he stood, and reappears if the move's own place is blocked.
    bool cobra = false;              ///< He wears the cobra's mask,
    bool robber = false;             ///< or the son's hood.
    double left = 1;

    int dead = 0; ///< Blows struck so far.
    FIELDS(sprite, standIn, getup, enemyx, enemyy, original, character, oldsprite, ammo, kills, mags, playerx, playery,
           cobra, robber, left, dead)

    void create() override { image_speed = 0; }
    void endStep() override;
    void draw() override;

    /// Takes the player's place and all that he carries, and destroys him.
    void replace(objPlayer& player);

protected:
    /// How the victim was left.
    enum class Fate { Killed, Unconscious, Released };

    /// The frame of the victim's animation that goes with the killer's.
    virtual double victimFrame() const { return image_index; }
    void drawVictim(Point at, const Look& how) const;
    /// The cobra's mask or the son's hood, in the moves that show it.
    void drawWorn() const;

    /// So many pixels ahead of the move, and to its right.
    Point ahead(Point offset) const { return position() + rotated(offset, image_angle); }
    Point ahead(double length) const { return ahead(Point{length, 0}); }

    /// Lands the blow and counts it.
    void strike(const Blow& blow);
    void rest();

    /// The victim's animation, stopped at that frame, or another picture of him.
    objDeadBody& leaveCorpse(double frame, Fate fate = Fate::Killed);
    objDeadBody& leaveCorpse(Sprite corpse, double frame, Point at);
    /// Brings the player back, pays him unless the victim was released, and destroys the move.
    void scrPlayerExecuteFinish(Fate fate = Fate::Killed);
    void finishWithCorpse(double frame);
};

} // namespace palmora

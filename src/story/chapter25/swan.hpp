#pragma once

#include "story/trip_bosses.hpp"

// The two-headed swan at the top of the trip. Its body sways on a line across the hall and cannot be hurt; its two
// heads do the fighting on their long necks and are never destroyed: a killed head lies where it fell.

namespace palmora {

/// The length of a neck link, which is also the step between links.
inline constexpr double swanLinkLength = 22;
/// The necks leave the body this far to its left (the gun head's) and right (the chainsaw head's).
inline constexpr double swanNeckSpread = 16;

/// What both heads share: their neck, their blink, their pop-in flash and their death by the son's axe.
struct SwanHead : Extends<SwanHead> {
    bool dead = false;
    double dir = 0;    ///< The phase of the neck's wave, in degrees.
    double sway = 0;   ///< How far the neck bends, in degrees.
    bool init = false; ///< Its neck has been counted for bursting.
    int times = 0;     ///< Links of the neck left to burst.
    int diereload = 0; ///< Steps until the next link bursts.
    double blink = 8;  ///< The frame of the eyelids; 8 or more shows none.
    int wait = 0;      ///< Steps of rest with its guard open.
    double targetx = 0, targety = 0;
    FIELDS(dead, dir, sway, init, times, diereload, blink, wait, targetx, targety)

    void create() override;
    void draw() override;

    /// Where its neck leaves the body.
    virtual Point anchorOn(const Instance& body) const = 0;
    /// The wave runs along the neck by this many degrees each time the neck is drawn.
    virtual double phaseAdvance() const = 0;
    /// Divides the bend of the whole neck; the smaller, the more it bends near the body.
    virtual double swayDivisor() const = 0;
    /// It shows the pose in which the axe can kill it.
    virtual bool isOpen() const = 0;

protected:
    /// The steps both heads take first. False when the head has nothing more to do in this step.
    bool commonStep();
    /// The neck follows the head's speed: the faster it moves, the more it writhes.
    void swayNeck();

private:
    void lieDead();
    bool roar();
    void takeBlow(const Instance& son);
    virtual double brainSpill() const = 0;
};

/// The right head: it hunts the son and saws him apart, and rests with its guard open after each saw.
struct objSwanChainsawHead : Kind<objSwanChainsawHead, SwanHead> {
    static const Traits traits;
    enum class Attack : int { Rest = 0, Chase = 1, Saw = 2 };

    Attack attack = Attack::Chase;
    int wait2 = 15; ///< The pause before it moves back after a rest.
    FIELDS(attack, wait2)

    void create() override;
    void timer(int number) override;
    void step() override;

    Point anchorOn(const Instance& body) const override;
    double phaseAdvance() const override { return 3; }
    double swayDivisor() const override { return 2; }
    bool isOpen() const override;

private:
    void chase(const Instance& son);
    void saw();
    void rest();
    void cutDown(objPlayer& son);
    double brainSpill() const override;
};

/// The left head: it drifts and shoots. While the chainsaw head lives it keeps its beak shut, sprays the son when he
/// comes up past the body's line and fires back at each saw; alone, it opens to fire and rests open after.
struct objSwanGunHead : Kind<objSwanGunHead, SwanHead> {
    static const Traits traits;

    int reload = 0;    ///< Steps to the next shot.
    int reload2 = 100; ///< Steps to its next attack of its own, once it is alone.
    FIELDS(reload, reload2)

    void create() override;
    void timer(int number) override;
    void step() override;

    Point anchorOn(const Instance& body) const override;
    double phaseAdvance() const override { return 4; }
    double swayDivisor() const override { return 1; }
    bool isOpen() const override;

private:
    /// Answers true while it sprays, which takes the whole step.
    bool spray(const objSwanBossBody& body);
    void attackOpen();
    void attackClosed();
    void steer(const objSwanBossBody& body);
    void aimedShots();
    void shoot(double direction, double speed);
    double brainSpill() const override;
};

/// One link of a neck as it is walked from the body to the head.
struct NeckLink {
    Point at;
    double angle = 0;
    double xscale = 1;
    int frame = 0;
};

/// Walks the head's neck from its anchor: link after link along the head's bend, then, while the neck is whole, one
/// link stretched to the head. `burstLinks` walks exactly that many links instead, ending in a torn one. Each link goes
/// to `visit`; the answer is the number of links before the stretched one. The head's phase is left as it was.
int walkNeck(const SwanHead& head, Point anchor, double divisor, std::optional<int> burstLinks,
             const std::function<void(const NeckLink&)>& visit);

/// Draws the boss in its trail: the body, its necks, the heads, its bullets and the shadows of its arrival. The room
/// trail and the view trail draw alike, since both project the room's coordinates onto their pictures.
void scrLSDDrawSwanBoss();
void scrLSDDrawSwanBossNew();

} // namespace palmora

#pragma once

#include "assets/player.hpp"
#include "enemies/sight.hpp"
#include "frame/actor.hpp"

namespace palmora {

/// Anyone hostile: a floor is not clear while one stands. A door swung by the player knocks him down, and bullets
/// wear down his `energie`. His direction is the way his legs go.
struct objEnemy : Kind<objEnemy, Actor> {
    static constexpr Traits traits{.mask = sprMask};
    static constexpr int off = -1; ///< A countdown that is not running.

    double angle = 0;              ///< The way he faces and aims.
    int energie = 1;               ///< Bullets that he can take.
    double startx = 0, starty = 0; ///< His post.
    double diradd = 1;             ///< The sense in which he turns at a wall: 1 is counter-clockwise.

    double lookreload = 0;       ///< Until the next routine look.
    double checkreload = 0;      ///< Until the next look of a search.
    int chasereload = off;       ///< Until the chase is planned again.
    int alertwait = off;         ///< Until he makes one more lunge at a player who has slipped out of sight.
    Sight seen = Sight::Hidden;  ///< By the last routine look.
    Sight check = Sight::Hidden; ///< By the last look of any sort.

    bool killed = false;   ///< He has struck the player dead.
    bool findwall = false; ///< He walks straight on until something is in the way.
    bool go = false;       ///< The bank's alarm sends him after the player.
    bool risen = false;    ///< He has got up from a knock-down.
    FIELDS(angle, energie, startx, starty, diradd, lookreload, checkreload, chasereload, alertwait, seen, check, killed,
           findwall, go, risen)

    objEnemy();

    /// Takes his post and his facing from where he stands.
    void create() override;
    void endStep() override;
    static void collisions(Collisions<objEnemy>& on) { on.touching<objBullet>(&objEnemy::shotBy); }

    virtual void shotBy(Instance& bullet);
    /// Offered every swing, thrown weapon and door that hits him. True if he falls in a way of his own, and the
    /// common rules are to leave him alone.
    virtual bool takeBlow(double /*direction*/) { return false; }
    /// Looks, and remembers the result in `check`.
    Sight lookAt(Point point, double marchStep) { return check = scrLook(*this, point, marchStep); }
    bool isAtPost() const { return position() == Point{startx, starty}; }
    /// False for those who have no way to lie down and get up: dogs, and the victims with a fall of their own.
    bool canBeKnockedDown() const;

protected:
    /// Removes every player bullet near him, each with a red puff, and answers how many there were.
    int catchBullets();
    /// Catches the bullets, and dies of them if his `energie` is used up.
    void sufferBullets(const Instance& first);
};

// The families. A kind's family is its parent kind, and decides its corpses and how it gets up.

/// The street gang.
struct objEGang : Kind<objEGang, objEnemy> {};
/// The mob.
struct objEMafia : Kind<objEMafia, objEnemy> {};
/// The cartel.
struct objColombian : Kind<objColombian, objEnemy> {};
/// Police officers.
struct objPolice : Kind<objPolice, objEnemy> {};
/// Private security.
struct objGuard : Kind<objGuard, objEnemy> {};

/// Enemy troops, who catch fire from the flamethrower.
struct objSoldier : Kind<objSoldier, objEnemy> {
    void catchFire(Instance& flame);
    static void collisions(Collisions<objSoldier>& on) { on.touching<objFlame>(&objSoldier::catchFire); }
};

/// The dogs' family. One of this exact kind has eaten its fill, and only trots off along the walls.
struct objDog : Kind<objDog, objEnemy> {
    bool turn = false; ///< It is rounding a corner.
    FIELDS(turn)

    void create() override;
    void step() override;
    void draw() override;

protected:
    void scrFollowWall();

private:
    void scrDogInit();
};

} // namespace palmora

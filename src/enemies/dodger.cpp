/*
 * A swordsman who is either dodging or fighting, and his sprite alone records which. A bullet or a
 * fast weapon switches him to the dodge, which halts him and drops his path; until it has played
 * out, his step does nothing else. After that he rests, looks and attacks by the routines he
 * shares with other brawlers.
 */
#include "assets/figures.hpp"
#include "enemies/brawling.hpp"
#include "enemies/drawing.hpp"
#include "enemies/pursuit.hpp"
#include "frame/walls.hpp"

namespace palmora {

/// A swordsman who ducks under every bullet and thrown weapon, and so must be fought hand to hand. He guards a post.
struct objColombianDodger : Kind<objColombianDodger, Roamer<objColombian>> {
    static constexpr Traits traits{.sprite = sprColombianDodgerWalk, .mask = sprMask};
    static constexpr double duckedFrame = 3;
    static constexpr double risenFrame = 15;

    void step() override {
        // Returning here means that he neither looks nor strikes while he is down.
        if (scrIsDodging())
            return keepDodging();
        bounceAround(*this);
        if (!freezeWithoutPlayer(*this))
            scrDodgerStep(*first(kindOf<objPlayer>));
    }

    void draw() override {
        if (isNearView(*this))
            drawBrawler(*this, sprColombianLegs);
    }

    // Replaces the common rule, so bullets cost him no `energie` and are not removed here.
    void shotBy(Instance&) override { dodge(); }
    void thrownAt(Instance& weapon) {
        // A weapon slower than 4, such as one that is coming to rest, does not make him duck.
        if (weapon.speed >= 4)
            dodge();
    }
    static void collisions(Collisions<objColombianDodger>& on) { on.touching<objWeapon>(&This::thrownAt); }

private:
    bool scrIsDodging() const { return sprite_index.get() == sprColombianDodgerDodge; }

    void dodge() {
        // A man who is rising drops back to the ducked frame, from 10 to 3 for example, while one
        // still going down carries on. This must be read before the sprite changes on the next
        // line, or every dodge would look like one already begun.
        image_index = scrIsDodging() ? min(image_index, duckedFrame) : 0;
        sprite_index = sprColombianDodgerDodge;
        image_speed = 0;
        speed = 0;
        endPath();
    }

    void keepDodging() {
        endPath();
        // He stays at frame 3 while a bullet touches him. Once none does, he needs 48 steps from
        // there to reach 15, and so get up.
        if (meets<objBullet>(position())) {
            if (image_index < duckedFrame)
                image_index += 0.5;
        } else if (image_index < risenFrame) {
            image_index += 0.25;
        } else {
            sprite_index = sprColombianDodgerWalk;
        }
    }

    void scrDodgerStep(Instance& player) {
        if (alert == Alert::AtRest)
            keepResting(*this, Rest::Post);
        lungeAgain(*this);
        restAtPathEnd(*this);
        const std::optional<Sight> sight = routineLook(*this, player.position(), watchInterval);
        if (isSighting(sight))
            endPath();
        else if (sight && hasPlayerInSight(*this))
            alert = Alert::Waiting;
        strollIfPlayerDead(*this);
        pressAttack(*this, player, streetBrawl);
        scrMoveSolidOff();
    }
};

REGISTER_KINDS(objColombianDodger);

} // namespace palmora

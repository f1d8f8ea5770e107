#include "assets/figures.hpp"
#include "assets/props.hpp"
#include "enemies/hearing.hpp"
#include "player/player.hpp"

// What guards and the police put in the player's way.

namespace palmora {

/// An arch that gives the player away when he walks through it.
struct objMetalDetector : Kind<objMetalDetector> {
    static constexpr Traits traits{.sprite = sprMetalDetector, .depth = -5};

    void create() override { image_speed = 0.5; }

    void detect() {
        if (exists<objPlayerDead>())
            return;
        scrHearPlayer(*this);
        sprite_index = sprMetalDetectorOn;
    }
    static void collisions(Collisions<objMetalDetector>& on) { on.touching<objPlayer>(&objMetalDetector::detect); }
};

/// A security camera that pans and tells nobody. At angle 0 it looks left from its bracket.
struct objCamera : Kind<objCamera> {
    static constexpr Traits traits{.sprite = sprCameraMount, .depth = -5};

    double dir = 0; ///< The phase of the pan.
    FIELDS(dir)

    void create() override {
        image_speed = 0;
        dir = random(360);
    }
    void draw() override {
        drawSelf();
        drawSprite(sprCamera, dir, position() + polar(4, image_angle + 180),
                   {.angle = image_angle - 180 + 30 * dcos(dir)});
        dir += 0.25;
    }
};

/// Tape across a crime scene's door. The detective rips it when he walks into it from the right, and then shows it
/// torn.
struct objPoliceTape : Kind<objPoliceTape> {
    static constexpr Traits traits{.sprite = sprPoliceTape, .depth = -1, .solid = true};

    void create() override { image_speed = 0; }

    void step() override {
        Instance* visitor = image_index == 0 ? meeting(kindOf<objCop>, position() + Point{8, 0}) : nullptr;
        objPlayer* cop = visitor ? visitor->as<objPlayer>() : nullptr;
        if (!cop || !cop->active || abs(cop->y - y) >= 4)
            return;
        visible = false;
        solid = false;
        cop->moveTo(position());
        cop->sprite_index = sprCopRipTape;
        cop->image_index = 0;
        cop->active = false;
        cop->aimon = false;
        cop->dir = 180;
        cop->legindex = 0;
    }

    void draw() override { drawSpriteWithShadow(sprite_index, image_index, position(), look()); }
};

/// A parked cruiser, which is in the way only once a scene has shown it.
struct objPoliceCar : Kind<objPoliceCar> {
    static constexpr Traits traits{.sprite = sprPoliceCar, .depth = 2, .solid = true};

    void step() override { solid = visible; }
};

REGISTER_KINDS(objMetalDetector, objCamera, objPoliceTape, objPoliceCar);

} // namespace palmora

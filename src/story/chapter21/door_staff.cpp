#include <cmath>

#include "assets/figures.hpp"
#include "combat/launch.hpp"
#include "story/figures.hpp"

// Lev's own men on his doors, at ease. They take no notice of anyone.

namespace palmora {
namespace {

/// Plays his animation through, and at the end of it may stop for a while.
struct OnTheDoor : Extends<OnTheDoor> {
    virtual double rate() const = 0;

    void create() override { image_speed = rate(); }
    void timer(int) override { image_speed = rate(); }
};

} // namespace

/// One of Lev's door staff on the telephone, who stops to listen about one call in ten.
struct objSonGuardIdlePhone : Kind<objSonGuardIdlePhone, OnTheDoor> {
    static constexpr Traits traits{.sprite = sprSonGuardIdlePhone};
    static constexpr int listening = 100;

    double rate() const override { return 0.125; }

    void animationEnd() override {
        // The nearest whole number to a draw from [0, 10) is 2 one time in ten.
        if (std::round(random(10)) != 2)
            return;
        image_speed = 0;
        alarm[0] = listening;
    }
};

/// One of Lev's door staff with a cigarette. He breathes out along the way he faces at the end of each drag.
struct objSonGuardIdleSmoke : Kind<objSonGuardIdleSmoke, OnTheDoor> {
    static constexpr Traits traits{.sprite = sprSonGuardIdleSmoke};

    double rate() const override { return 0.1; }

    void animationEnd() override {
        image_speed = 0;
        alarm[0] = random(120, 220);
        launch(kindOf<objSmokeExhale>, position() + polar(4, direction), direction, 0.25);
    }

    void draw() override {
        Look turned = look();
        turned.angle = direction;
        drawSprite(sprite_index, image_index, position() + Point{1, 1}, turned.shadow());
        drawSprite(sprite_index, image_index, position(), turned);
    }
};

REGISTER_KINDS(objSonGuardIdlePhone, objSonGuardIdleSmoke);

} // namespace palmora

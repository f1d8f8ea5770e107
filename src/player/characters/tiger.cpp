#include "player/character.hpp"

namespace palmora {

/// The fan who touches no weapon, and kills with one punch for each press.
struct objPlayerTiger : Kind<objPlayerTiger, Character> {
    static constexpr Traits traits = showing(sprTigerWalkUnarmed);

    Nature nature() const override { return {.legs = sprTigerLegs, .walkie = sprTigerWalkie, .picksUp = false}; }

    void keyHeld(Key key) override {
        if (key != Key::Z)
            Base::keyHeld(key);
    }

    void keyPressed(Key key) override {
        if (key == Key::Z)
            onFire();
        else
            Base::keyPressed(key);
    }

    void step() override {
        countDownCarry();
        Base::step();
    }

    void strike(objEnemy& enemy) override { strikeWithKillingFists(enemy); }

    /// Each fist has a sprite of its own, so his body is never mirrored.
    double bodyFlip() const override { return image_yscale; }
};

REGISTER_KINDS(objPlayerTiger);

} // namespace palmora

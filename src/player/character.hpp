#pragma once

#include "assets/figures.hpp"
#include "assets/player.hpp"
#include "enemies/enemy.hpp"
#include "player/muzzle_flash.hpp"
#include "player/player.hpp"

namespace palmora {

/// The plain facts in which the characters differ.
struct Nature {
    Sprite legs = {};
    Sprite walkie = {};                ///< The pose for a walkie-talkie call, if he takes any.
    std::array<KindId, 3> spared = {}; ///< Too fat for his swings to harm.
    bool dogsShrugOffPunches = false;
    bool picksUp = true;
    bool attacksInDialogue = false;
    bool aimsWhileActive = false;  ///< Rather than while `aimon`.
    bool marchesOnTheSpot = false; ///< His legs also move during a fade that takes him nowhere, as in a lift.
};

/// What all playable characters do. Each kind gives its nature, and overrides only what else is different.
struct Character : Extends<Character, objPlayer> {
    static constexpr Traits showing(Sprite body) { return {.sprite = body, .mask = sprMask}; }

    MuzzleFlash flash;
    FIELDS(flash)

    virtual Nature nature() const = 0;
    bool isPlayable() const override { return true; }

    void create() override;
    void timer(int number) override;
    void keyHeld(Key key) override;
    void keyPressed(Key key) override;
    void step() override;
    void animationEnd() override;
    void draw() override;

    virtual void shotBy(Instance& bullet);
    static void collisions(Collisions<Character>& on) { on.touching<objEBullet>(&Character::shotBy); }

    /// Advances a pose that is played by hand, and answers false once it has reached that frame.
    bool playTo(double lastFrame, double framesPerStep);
    /// Shows the sprite, standing still at its first frame.
    void pose(Sprite sprite);

protected:
    // ---- The three controls ----
    virtual void onFire();
    virtual void onThrow();
    virtual void onExecute();
    /// What the fire control does once it is allowed to.
    virtual void attack();

    // ---- The step: the camera first, then act() ----
    void scrAim();
    /// Sets the lead factors, and answers where the view's centre should come to rest.
    virtual Point cameraTarget();
    /// Takes those lead factors, and answers the point that they put ahead of him.
    Point leadAlong(double heading, Point factors);
    virtual void keepViewInRoom() {}
    /// Walks off during a fade, or else walks as steered and lands his swing.
    void act();
    bool isWalkingOut() const;
    /// Ends the carried state once `wait` has run out, should the arrival timer not have done so.
    void countDownCarry();
    virtual double walkingCap() const { return 3; }
    /// His swing has reached the enemy.
    virtual void strike(objEnemy& enemy);
    /// The tiger's way with an enemy: fat men go down, a charging dog is caught, and anyone else dies.
    void strikeWithKillingFists(objEnemy& enemy);

    // ---- The walkie-talkie ----
    virtual void startCall();
    virtual void hangUp();

    // ---- Drawing ----
    virtual void turnToAim();
    virtual void drawFigure();
    /// The body's vertical scale.
    virtual double bodyFlip() const { return left; }

    /// Some rooms open on the character in the middle of something.
    void scrPlayerSpecialCase();

private:
    void walkOut();
    void landSwing();
    void talkOnWalkie();
};

/// A character of a quiet scene, whose attack, throw and execute controls do nothing.
struct Stroller : Extends<Stroller, Character> {
    void onFire() override {}
    void onThrow() override {}
    void onExecute() override {}
};

} // namespace palmora

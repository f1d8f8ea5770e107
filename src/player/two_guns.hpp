#pragma once

#include "player/character.hpp"

namespace palmora {

/// A character who can carry a machine gun in each hand, spread his arms, and turn so that one covers his back.
struct TwoGunCharacter : Extends<TwoGunCharacter, Character> {
    static constexpr int fullLoad = 64;

    double armangle = 0;                 ///< How far each arm is spread.
    double armangle1 = 0, armangle2 = 0; ///< Where the left and the right arm point.
    double addangle = 0;                 ///< How far the body is turned from the aim.
    FIELDS(armangle, armangle1, armangle2, addangle)

protected:
    /// How far to the side of the body an arm's bullets and shells start.
    struct Arm {
        double bullet, shell;
    };
    struct Pair {
        Sprite walk; ///< Frame 0 is the torso, and frame 1 the head.
        Sprite turned, reloading;
        Sprite arm; ///< Frame 1 has the muzzle flash.
        double shoulder;
        Arm left, right;
    };
    struct ArmControls {
        bool turn, spread, fire;
    };

    virtual const Pair& pair() const = 0;
    virtual ArmControls armControls() const;
    /// The last magazine is empty.
    virtual void runDry() = 0;

    bool holdsPair() const;
    bool isReloading() const { return sprite_index == pair().reloading; }
    /// Call it in every step: it starts and plays the reload.
    void keepPairLoaded();

    void attack() override;
    void turnToAim() override;
    void drawFigure() override;

private:
    void fireArm(double aim, const Arm& arm, int side);
    void spreadArms(const ArmControls& controls);
};

} // namespace palmora

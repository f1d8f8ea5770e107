#pragma once

#include "bake/figures/body.hpp"
#include "bake/figures/thing.hpp"

namespace palmora::bake::figures {

/// Which way a part of the body is turned.
struct Axes {
    Vector forward{1, 0, 0};
    Vector right{0, 1, 0};
    Vector up{0, 0, 1};

    /// Whether its top, rather than its front or back, is seen from above.
    bool upright() const;

    /// Where it faces when upright, and else where its top points.
    double heading() const;
};

/// Shoulder, elbow and hand, or hip, knee and ankle.
struct Limb {
    Vector root, joint, end;
};

/// Where a stance puts the joints of a body.
struct Skeleton {
    Vector hips, neck, head;
    Axes pelvis, torso, skull;
    Limb leftArm, rightArm, leftLeg, rightLeg;
    double aim = 0; ///< The weapon's heading.
    Vector barrel;  ///< One pixel along the weapon.
    Vector muzzle;  ///< The right hand when there is no weapon.
};

Skeleton articulate(const Stance& stance, const Build& build, const Thing* weapon);

/// A limb of two equal bones that bends toward `pole`. One that cannot reach is stretched straight.
Limb reach(Vector root, Vector end, double limbLength, Vector pole);

/// A place for attachments, on the upper surface of a part.
struct Anchor {
    Vector point;
    double heading = 0;
};

ByName<Anchor> anchorsOf(const Skeleton& skeleton, const Build& build);

} // namespace palmora::bake::figures

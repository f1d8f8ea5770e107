/*
 * Works out where a stance puts the joints of a body, and from those where attachments sit.
 * articulate fixes the axes of torso, pelvis and skull first, then hips, neck and head, and only
 * then the arms and legs, which are placed from these. Both kinds of limb end in reach, which
 * finds the elbow or knee. anchorsOf needs a finished skeleton and only reads it.
 */
#include "bake/figures/skeleton.hpp"

#include <algorithm>

namespace palmora::bake::figures {
namespace {

constexpr double lowestJoint = 1;
constexpr double chestBelowShoulders = 3;

// Each step turns two axes within the plane they span, so the three stay square to each other and
// one long. Lean tips the body forward, bend then tips it to its right, and twist rolls it about
// its own spine. With turn 0 and lean 90, up becomes (1, 0, 0) and forward points at the floor.
Axes leaning(double turn, double lean, double bend, double twist) {
    Axes axes{heading(turn), heading(turn + 90), above(1)};
    axes = {swung(axes.forward, axes.up, -lean), axes.right, swung(axes.up, axes.forward, lean)};
    axes = {axes.forward, swung(axes.right, axes.up, -bend), swung(axes.up, axes.right, bend)};
    return {swung(axes.forward, axes.right, twist), swung(axes.right, axes.forward, -twist), axes.up};
}

Axes turnedAxes(const Axes& axes, double degrees) {
    return {turned(axes.forward, degrees), turned(axes.right, degrees), turned(axes.up, degrees)};
}

Vector offTheFloor(Vector point) {
    return {point.x, point.y, std::max(point.z, lowestJoint)};
}

Vector placed(Vector point, const Stance& stance) {
    return turned(point, stance.turn) + stance.at;
}

/// Poses are written for the standard build; a bigger body holds its hands further out.
Vector handAt(Vector hand, const Stance& stance, const Build& build, const Skeleton& skeleton) {
    const Build standard;
    // From 1 for an upright torso down to 0 for a lying one, where neither the paunch nor the drop
    // to the chest applies.
    const double standing = std::abs(skeleton.torso.up.z);
    const double paunch = build.thickness() - standard.chest;
    const Vector point = placed({hand.x + paunch * standing, hand.y * build.shoulders / standard.shoulders}, stance);
    // The neck already carries the height of `stance.at`, so the placed point gives only x and y
    // here.
    return offTheFloor(flat(point) + above(skeleton.neck.z - chestBelowShoulders * standing + hand.z));
}

void placeArms(Skeleton& skeleton, const Stance& stance, const Build& build, const Thing* weapon) {
    // The right hand comes first: the weapon's grip lies in it, and the muzzle and the left hand's
    // hold are measured from there.
    const Vector right = handAt(stance.right, stance, build, skeleton);
    Vector left = handAt(stance.left, stance, build, skeleton);
    skeleton.aim = tidied(stance.turn + stance.aim);
    skeleton.barrel = swung(heading(skeleton.aim), above(1), stance.raise);
    const auto onWeapon = [&](Vector point) {
        return right + skeleton.barrel * point.x + heading(skeleton.aim + 90) * point.y;
    };
    skeleton.muzzle = weapon ? onWeapon(weapon->muzzle) : right;
    // A hold of 0 leaves the left hand where the stance has it and 1 lays it on the weapon; slide
    // moves that spot along the barrel.
    if (weapon && weapon->second)
        left = mix(left, onWeapon(*weapon->second + Vector{stance.slide}), stance.hold);

    const auto arm = [&](double side, Vector hand, double elbow) {
        const Vector outward = skeleton.torso.right * side;
        // An elbow of 0 bends the arm downward and 90 out to its side, in both cases drawn
        // slightly backward.
        const Vector pole = swung(skeleton.torso.up * -1, outward, elbow) - skeleton.torso.forward * 0.4;
        return reach(skeleton.neck + outward * (build.shoulders - build.biceps), hand, build.arm, pole);
    };
    skeleton.leftArm = arm(-1, left, stance.elbows.x);
    skeleton.rightArm = arm(1, right, stance.elbows.y);
}

void placeLegs(Skeleton& skeleton, const Stance& stance, const Build& build) {
    const Build standard;
    const auto leg = [&](double side, Vector foot, double knee) {
        const Vector outward = skeleton.pelvis.right * side;
        const Vector pole = swung(skeleton.pelvis.forward + skeleton.pelvis.up * 0.3, outward, knee);
        const Vector hip = skeleton.hips + outward * (build.waist - build.thigh);
        // Feet are measured from the stance's origin, not from the hips, so their spread has to be
        // scaled to the waist separately.
        foot.y *= build.waist / standard.waist;
        return reach(hip, offTheFloor(placed(foot, stance)), build.leg, pole);
    };
    skeleton.leftLeg = leg(-1, stance.leftFoot, stance.knees.x);
    skeleton.rightLeg = leg(1, stance.rightFoot, stance.knees.y);
}

} // namespace

bool Axes::upright() const {
    // 0.6 is the cosine of about 53 degrees, the tilt at which a part stops counting as upright.
    return std::abs(up.z) > 0.6;
}

double Axes::heading() const {
    // Leaning tips forward toward the floor but leaves right where it is, so right gives the
    // steadier heading. The result is not wrapped and can go down to -270.
    return upright() ? headingOf(right) - 90 : headingOf(up);
}

Limb reach(Vector root, Vector end, double limbLength, Vector pole) {
    const Vector along = unit(end - root);
    const double span = length(end - root);
    // Half the limb, half the span and the fold make a right triangle: a limb of 10 across a span
    // of 6 folds by sqrt(100 - 36) / 2 = 4. A span longer than the limb gives 0, which puts the
    // joint midway, and the end stays where it was asked for.
    const double fold = std::sqrt(std::max(0.0, limbLength * limbLength - span * span)) / 2;
    // Only the part of the pole that is square to the limb counts, so both bones come out equal
    // unless the floor lifts the joint.
    return {root, offTheFloor(mix(root, end, 0.5) + unit(pole - along * dot(pole, along)) * fold), end};
}

Skeleton articulate(const Stance& stance, const Build& build, const Thing* weapon) {
    Skeleton skeleton;
    skeleton.torso = leaning(stance.turn, stance.lean, stance.bend, stance.twist);
    // The hips of a standing figure stay put under its shoulders; those of a lying one roll over with them.
    const double lying = 1 - std::abs(skeleton.torso.up.z);
    skeleton.pelvis = leaning(stance.turn, stance.lean, stance.bend / 2, stance.twist * lying);
    skeleton.skull = turnedAxes(leaning(stance.turn, stance.lean + stance.nod, stance.bend, 0), stance.look);
    skeleton.hips = placed(stance.hips, stance);
    skeleton.neck = skeleton.hips + skeleton.torso.up * build.spine;
    skeleton.head = skeleton.neck + unit(skeleton.torso.up + skeleton.skull.up) * build.neck;
    // This offset is turned but not moved, because the neck already includes `stance.at`.
    skeleton.head = skeleton.head + turned(stance.head, stance.turn);
    placeArms(skeleton, stance, build, weapon);
    placeLegs(skeleton, stance, build);
    return skeleton;
}

// Spine anchors run from 0 at the hips to 1 at the neck. Those at the end of a limb point along
// its outer bone and those at its root along the inner one, while grip and muzzle follow the
// weapon's aim.
ByName<Anchor> anchorsOf(const Skeleton& skeleton, const Build& build) {
    const double spine = skeleton.torso.heading();
    const auto onSpine = [&](double height) {
        return Anchor{mix(skeleton.hips, skeleton.neck, height) + above(build.thickness() + 0.2), spine};
    };
    const auto atEnd = [](const Limb& limb) { return Anchor{limb.end + above(2.5), headingOf(limb.end - limb.joint)}; };
    const auto atRoot = [](const Limb& limb) {
        return Anchor{limb.root + above(5), headingOf(limb.joint - limb.root)};
    };
    return {
        {"floor", {}},
        {"head", {skeleton.head + above(build.thickness() + 2), skeleton.skull.heading()}},
        {"neck", onSpine(1)},
        {"chest", onSpine(0.7)},
        {"belly", onSpine(0.3)},
        {"hips", onSpine(0)},
        {"left", atEnd(skeleton.leftArm)},
        {"right", atEnd(skeleton.rightArm)},
        {"leftShoulder", atRoot(skeleton.leftArm)},
        {"rightShoulder", atRoot(skeleton.rightArm)},
        {"leftFoot", atEnd(skeleton.leftLeg)},
        {"rightFoot", atEnd(skeleton.rightLeg)},
        {"leftHip", atRoot(skeleton.leftLeg)},
        {"rightHip", atRoot(skeleton.rightLeg)},
        {"grip", {skeleton.rightArm.end + above(1), skeleton.aim}},
        {"muzzle", {skeleton.muzzle + above(1), skeleton.aim}},
    };
}

} // namespace palmora::bake::figures

/*
 * Builds a figure out of parts: joints are worked out from a stance, strokes and stamps along them
 * fill the canvas's part in hand, and finishPart lays that part among the others. Each group of
 * brush calls therefore has to end in finish, or it would run into the next part. paint takes the
 * stance from the pose, moves it to the pin if there is one, and has the body, the things and the
 * weapon's trail painted. Mirroring is left to finishPart, so the brush works in unmirrored
 * positions.
 */
#include "bake/figures/painter.hpp"

#include "bake/figures/brush.hpp"
#include "bake/figures/skeleton.hpp"

namespace palmora::bake::figures {
namespace {

// How many tones a part darkens what lies just below its edge.
constexpr int seam = 1;
constexpr int crease = 2;
constexpr int inkLine = 4;

/// A weapon is lifted clear of the forearms, so that one can tell what it is.
constexpr double weaponLift = 4.6;

class Painter {
public:
    Painter(Canvas& target, const Figure& subject, const Stance& moment, const ByName<Thing>& allThings)
        : canvas(target), figure(subject), body(*subject.body), build(body.build), stance(moment), things(allThings),
          skeleton(articulate(stance, build, figure.weapon)), brush{canvas, body} {}

    void paintBody() {
        if (shows(part::leftLeg))
            leg(skeleton.leftLeg, -1);
        if (shows(part::rightLeg))
            leg(skeleton.rightLeg, 1);
        if (shows(part::hips))
            hips();
        if (shows(part::leftArm))
            arm(skeleton.leftArm, 0);
        // The lift of 4.6 - 1 and the 1.2 in arm put the fist's centre 4.8 above the hand joint,
        // just over the weapon's 4.6.
        if (shows(part::rightArm))
            arm(skeleton.rightArm, figure.weapon && shows(part::weapon) ? weaponLift - 1 : 0);
        if (shows(part::torso))
            torso();
        if (shows(part::head))
            head();
    }

    void paintThings() {
        const ByName<Anchor> anchors = anchorsOf(skeleton, build);
        if (shows(part::torso))
            for (const Attachment& attachment : body.wears)
                attach(attachment, anchors);
        for (const Attachment& attachment : stance.shown)
            attach(attachment, anchors);
        if (!figure.weapon || !shows(part::weapon))
            return;
        weapon(*figure.weapon);
        if (stance.flash)
            attach({figure.weapon->flash, "muzzle", {}, 0, figure.weapon->picture.place()}, anchors);
    }

    /// A crescent along the path that the weapon's tip took up to `frame`, thickest at its new end.
    void paintSmear(double frame, Vector shift) {
        constexpr int steps = 100;
        const Pixel faint = body.letters['v'];
        const Pixel bright = body.letters['W'];
        for (int step = 0; step <= steps; ++step) {
            const double amount = static_cast<double>(step) / steps;
            // With a smear of 2 at frame 5, the steps run from frame 3 to frame 5. These stances
            // come straight from the pose and lack the pin's movement, which is why shift is added
            // to the hand.
            const Stance past = figure.pose->at(frame - stance.smear * (1 - amount));
            const Skeleton joints = articulate(past, build, figure.weapon);
            const Vector hand = flat(joints.rightArm.end + shift);
            // The skeleton's aim can differ from the stance's own turn plus aim. Turning the tip
            // by the difference makes the trail follow the pose's exact heading.
            const double untidied = past.turn + past.aim - joints.aim;
            const Vector tip = hand + turned(flat(joints.muzzle - joints.rightArm.end), untidied);
            // The square makes the trail swell late: it reaches 1/8 of the way to the hand at half
            // the steps, and 1/2 at the end.
            const Vector inner = mix(tip, hand, 0.5 * amount * amount);
            brush.bone(tip, inner, 0.6, 0.6, {faint, {}});
            brush.bone(tip + above(1), mix(tip, inner, 0.4) + above(1), 0.7, 0.6, {amount > 0.3 ? bright : faint, {}});
        }
        finish(Finish::bare, 0);
    }

private:
    bool shows(unsigned bit) const { return (stance.hidden & bit) == 0; }
    void finish(Finish how, int shadow) { canvas.finishPart(how, shadow, stance.mirror); }

    void leg(const Limb& limb, double side) {
        const Vector shin = unit(limb.end - limb.joint);
        // A shin lying flat gives a foot that flops 55 degrees to one side, an upright one a foot
        // that points ahead, turned 8 degrees outward. The shin's slope mixes the two.
        const Vector flopped = turned(flat(shin), side * (dot(turned(shin, 90), skeleton.pelvis.right) > 0 ? 55 : -55));
        const Vector toes = unit(mix(flopped, heading(stance.turn + side * 8), std::abs(shin.z)));
        brush.bone(limb.end - above(0.5), limb.end + toes * build.foot, build.thigh * 0.6, build.thigh * 0.62,
                   body.shoes);
        brush.bone(limb.joint, limb.end - shin * 1.5, build.thigh * 0.85, build.thigh * 0.7, body.shin);
        brush.bone(limb.root, limb.joint, build.thigh, build.thigh * 0.88, body.trousers);
        finish(Finish::rounded, crease);
    }

    void hips() {
        const Axes& axes = skeleton.pelvis;
        brush.lump(skeleton.hips, axes.forward * (build.belly * 0.9), axes.right * build.waist, axes.up * 3.5,
                   body.trousers.colour);
        finish(Finish::rounded, 0);
    }

    void arm(const Limb& limb, double fistLift) {
        const Vector wrist = limb.end - unit(limb.end - limb.joint) * 1.5;
        brush.bone(limb.root, limb.joint, build.biceps, build.biceps * 0.9, body.sleeve);
        brush.bone(limb.joint, wrist, build.biceps * 0.88, build.biceps * 0.66, body.forearm);
        // The fist becomes a part of its own, so it casts its own shadow at its edge.
        finish(Finish::rounded, crease);
        const Vector fist{std::round(limb.end.x), std::round(limb.end.y), limb.end.z + 1.2 + fistLift};
        brush.bone(fist, fist, build.fist, build.fist, body.hand);
        finish(Finish::rounded, crease);
    }

    void torso() {
        const Axes& axes = skeleton.torso;
        constexpr int slices = 6;
        for (int slice = 1; slice < slices; ++slice) {
            const double height = static_cast<double>(slice) / slices;
            const double bulge = std::max(0.0, build.belly - build.chest + 0.5) * std::sin(radians(170 * height));
            // Squaring the height keeps the torso close to the waist's width for longer: halfway
            // up, only a quarter of the change is made.
            const double width = std::lerp(build.waist, build.shoulders - 1.7, height * height) + bulge;
            const double thickness = std::lerp(build.belly, build.chest, height * height);
            // What the belly has beyond the chest's thickness also moves the slice forward, so the
            // back stays at the chest's depth behind the spine.
            const Vector paunch = axes.forward * std::max(0.0, thickness - build.chest);
            brush.lump(mix(skeleton.hips, skeleton.neck, height) + paunch, axes.forward * thickness, axes.right * width,
                       axes.up * std::max(3.0, thickness * 0.7), body.coat.colour);
        }
        brush.lump(skeleton.neck - axes.forward - axes.up * 0.5, axes.forward * (build.chest + 0.4),
                   axes.right * build.shoulders, axes.up * (build.biceps + 1), body.coat.colour);
        brush.print(body.coat.print, skeleton.neck, heading(tidied(axes.heading())));

        // The chest has side 1 and the back -1, and a drawing shows only when its side faces up
        // far enough, so an upright torso shows neither. It hangs from the middle of its top edge.
        const auto hangFromNeck = [&](const Drawing& drawing, double side) {
            if (axes.forward.z * side > 0.3)
                brush.decorate(drawing, {{drawing.centre().x},
                                         skeleton.neck + axes.forward * (2 * side),
                                         axes.right * -side,
                                         axes.up * -1});
        };
        hangFromNeck(body.chest, 1);
        hangFromNeck(body.back, -1);
        // The yoke lies flat, so it is left out once the spine is more than about 41 degrees off
        // the vertical.
        if (axes.up.z > 0.75)
            brush.stamp(body.yoke, lyingFlat(body.yoke.centre(), skeleton.neck + above(3.5), tidied(axes.heading())));
        finish(Finish::rounded, seam);
    }

    // A tilted head shows its face or its back, whichever is turned up, and falls back to the top
    // view when that drawing is empty.
    void head() {
        const Axes& axes = skeleton.skull;
        const Drawing& side = axes.forward.z > 0 ? body.head.face : body.head.back;
        const bool fromAbove = axes.upright() || side.empty();
        const Drawing& drawing = fromAbove ? body.head.top : side;
        const double angle = tidied(axes.heading() + (fromAbove ? 0 : 90));
        brush.stamp(drawing, lyingFlat(drawing.centre(), skeleton.head + above(build.thickness() + 1.5), angle));
        finish(Finish::solid, inkLine);
    }

    // A dropped weapon ignores the skeleton: it lies at the origin, turned by the stance's aim
    // alone. A held one has its grip on the right hand.
    void weapon(const Thing& thing) {
        if (stance.dropped) {
            const Drawing& drawing = thing.dropped.empty() ? thing.picture : thing.dropped;
            brush.stamp(drawing, lyingFlat(drawing.centre(), {}, stance.aim));
        } else {
            const Drawing& drawing =
                (stance.smear > 0 || stance.running) && !thing.swung.empty() ? thing.swung : thing.picture;
            const Vector down = heading(skeleton.aim + 90);
            brush.stamp(drawing, {thing.grip, skeleton.rightArm.end + above(weaponLift), skeleton.barrel, down});
        }
        finish(thing.finish, inkLine);
    }

    // The offset turns with the anchor, so ahead and right are seen from the joint. The thing's
    // own grip is the cell that lands there.
    void attach(const Attachment& attachment, const ByName<Anchor>& anchors) {
        const Thing& thing = named(things, attachment.thing, "thing", attachment.place);
        const Anchor& anchor = named(anchors, attachment.anchor, "anchor", attachment.place);
        const Vector origin = anchor.point + turned(attachment.offset, anchor.heading);
        brush.stamp(thing.picture, lyingFlat(thing.grip, origin, tidied(anchor.heading + attachment.angle)));
        finish(thing.finish, crease);
    }

    // Members are initialised in this order, and the skeleton needs figure, build and stance
    // before it. Because of the references, a Painter must not outlive the stance it was given.
    Canvas& canvas;
    const Figure& figure;
    const Body& body;
    const Build& build;
    const Stance& stance;
    const ByName<Thing>& things;
    const Skeleton skeleton;
    const Brush brush;
};

} // namespace

void paint(Canvas& canvas, const Figure& figure, double frame, std::optional<Vector> pin, const ByName<Thing>& things) {
    Stance stance = figure.pose->at(frame);
    stance.running = stance.running && static_cast<int>(frame) % 2 == 0;
    Vector shift;
    if (pin) {
        // The pin is a position in the finished picture, so its y is flipped in advance for a
        // mirrored figure. With a pin at 0, -2 and the head at 3, 1 the shift is -3, -3; mirrored
        // it is -3, 1.
        pin->y *= stance.mirror ? -1 : 1;
        shift = flat(*pin - articulate(stance, figure.body->build, figure.weapon).head);
        stance.at = stance.at + shift;
    }
    Painter painter(canvas, figure, stance, things);
    painter.paintBody();
    painter.paintThings();
    if (stance.smear > 0)
        painter.paintSmear(frame, shift);
}

} // namespace palmora::bake::figures

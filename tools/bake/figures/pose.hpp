#pragma once

#include "bake/figures/sources.hpp"

namespace palmora::bake::figures {

/// A thing put on a joint of the figure: "gash chest 2 -1 30".
struct Attachment {
    std::string thing;
    std::string anchor;
    Vector offset;    ///< Along the anchor's heading, to its right, and up.
    double angle = 0; ///< From the anchor's heading.
    Place place;
};

std::vector<Attachment> readAttachments(const toml::node& list);

/// The parts that a pose can hide, as bits.
namespace part {
enum : unsigned {
    head = 1,
    torso = 2,
    leftArm = 4,
    rightArm = 8,
    hips = 16,
    leftLeg = 32,
    rightLeg = 64,
    weapon = 128
};
}

/// A figure at one moment. Angles are degrees; those about the vertical are positive toward the figure's right.
struct Stance {
    Vector at;             ///< Moves the whole figure.
    double turn = 0;       ///< Turns the whole figure about the origin.
    Vector hips{0, 0, 18}; ///< Where the spine starts.
    double lean = 0;       ///< Of the spine: 90 lies face down, -90 face up.
    double bend = 0;       ///< Of the spine, sideways.
    double twist = 0;      ///< Of the shoulders, about the spine.
    Vector head;           ///< Moves the head off the neck.
    double look = 0;       ///< Turns the head as seen from above.
    double nod = 0;        ///< Adds to `lean` for the head.
    Vector left{2, -8, -9};
    Vector right{2, 8, -9}; ///< The hands. Their height counts from the chest.
    Vector elbows{12, 12};  ///< Left and right: 0 points to the feet, 90 outward.
    Vector leftFoot{0, -3};
    Vector rightFoot{0, 3};
    Vector knees{10, 10}; ///< Left and right: 0 points forward, 90 outward.
    double aim = 0;       ///< The weapon's heading.
    double raise = 0;     ///< The weapon's slope.
    double hold = 0;      ///< 1 puts the left hand on the weapon's second grip.
    double slide = 0;     ///< Moves that grip along the weapon.

    // These do not blend: they change at a key.
    bool mirror = false;
    bool dropped = false; ///< The weapon lies on the floor at the origin.
    bool running = false; ///< The weapon shows its swung picture in every other frame.
    unsigned hidden = 0;
    std::vector<Attachment> shown;

    // These last for the frame of their key only.
    bool flash = false;
    double smear = 0; ///< How many frames of the weapon's path are drawn as a trail.
};

/// An animation: stances at key frames, blended in between.
struct Pose {
    int frames = 1;
    std::map<int, Stance> keys;

    /// The stance at a frame, which may be fractional. After the last key it blends back to the first.
    Stance at(double frame) const;
};

Pose readPose(const toml::table& table, const Sources& sources);

} // namespace palmora::bake::figures

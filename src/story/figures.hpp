#pragma once

#include "frame/exits.hpp"

// Moving and drawing the people of a scene. A figure faces along its image_angle.

namespace palmora {

/// Someone with no behaviour of his own, who shows the sprite, frame and angle that the room or a scene gives him.
struct objNPC : Kind<objNPC> {};

/// Someone who plays his animation, rests at the end of it, and plays it again when timer 0 fires.
struct IdleFigure : Extends<IdleFigure> {
    static constexpr double idleRate = 0.125;

    void create() override { image_speed = idleRate; }
    void timer(int) override { image_speed = idleRate; }
    void animationEnd() override { image_speed = 0; }
};

/// A companion who trails the player. He faces the way he moves.
struct Follower : Extends<Follower, Actor> {
    int lookreload = 0; ///< Steps with the player out of sight before he first looks for a way round.
    FIELDS(lookreload)

    /// One step of following. His body frame moves with his legs if it shows a walk.
    void followPlayer(bool showsWalk);
};

/// Shows the first frame of that sprite, standing still.
void takePose(Instance& figure, Sprite sprite);

// Each of these does one step's worth, and answers whether it is finished.

/// Turns by at most `rate` degrees, the shorter way.
bool turnTo(Instance& figure, double angle, double rate);
/// Without a player he stays as he is.
bool turnToPlayer(Instance& figure, double rate);
/// Moves straight toward the goal, through anything, and advances the body frame by `stride` unless he is there.
bool walkTo(Instance& figure, Point goal, double pace, double stride = 0);
/// Moves the frame toward `frame`, forward or back, for an animation that the scene steps by hand.
bool playTo(Instance& figure, double frame, double rate);

/// The shadow, and then the figure.
void drawFigure(const Instance& figure);
/// Both shadows, then the legs, then the body.
void drawFigureOnLegs(const Instance& figure, Sprite legs, double legFrame, double legAngle);
/// The bobbing arrow that marks what to walk to or click. It advances `phase` by `rate` degrees.
void drawMarker(Way way, Point at, double& phase, double rate = 4);
/// The same marker, and while `at` lies outside the view, well inside the view's edge and pointing toward it.
void drawMarkerInSight(Way way, Point at, double& phase, double rate = 4);
/// Whether a marker at `at` would stand where it is, well inside the view.
bool liesInSight(Point at);
/// Whether a marker at `at` would show whole, clear of the HUD.
bool liesInView(Point at);
/// A thing that a scene wants picked up. Once it is on offer it bobs above its shadow, with the arrow under it.
void drawPickUp(const Instance& thing, double& phase, bool onOffer = true);

} // namespace palmora

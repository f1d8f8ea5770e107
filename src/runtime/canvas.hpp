#pragma once

#include "runtime/assets.hpp"
#include "runtime/draw_list.hpp"

#include <optional>

// The current drawing state, and the step from it to the draw list.

namespace palmora::internal {

struct Affine {
    Point xAxis{1, 0};
    Point yAxis{0, 1};
    Point origin;

    Point turn(Point p) const { return xAxis * p.x + yAxis * p.y; }
    Point operator()(Point p) const { return origin + turn(p); }
    /// The transform that first applies a look's scale and angle and moves to `at`, and then applies this one.
    Affine placing(Point at, const Look& look) const;
};

struct CanvasState {
    Surface target; ///< Empty: the window.
    Box viewport;   ///< The target's pixels that a projection covers.
    Affine toTarget;
    Box visible; ///< Bounds all coordinates that land in the viewport.
    Blend blend = Blend::Normal;
    bool smooth = false;
    std::optional<Colour> fog;

    void aimAt(const Surface& surface);
    void project(const Box& area, double angle = 0);
};

extern CanvasState canvas;

/// A rectangle of an atlas page or of a surface, in pixels.
struct Source {
    const Surface* surface = nullptr;
    int page = DrawBatch::noPage;
    Box pixels = {};

    Point textureSize() const;
};
Source sourceOf(const AtlasPicture& picture, Sprite owner = {});
/// Where the picture lies in the frame that it was trimmed from.
Box placeInFrame(const AtlasPicture& picture);

/// Appends the box, taken through the transform into target pixels. Answers false if that misses the viewport.
bool emitQuad(const Source& source, const Box& box, const Affine& transform, const Tint& tint, double alpha);
/// Appends a fan. Its positions are in the current coordinates, and its uv across the whole texture.
void emitFan(const Source& source, std::span<const Vertex> vertices);
/// Appends the vertices as fans of `perFan` each, as many calls of emitFan would, in one go.
void emitFans(const Source& source, std::span<const Vertex> vertices, int perFan);
void emitClear(Colour colour, double alpha);

/// The colour of a tinted box at a fraction of its width and height.
Colour tintAt(const Tint& tint, double across, double down);
/// The corner colours of a part of a tinted box.
Tint tintOfPart(const Tint& tint, const Box& whole, const Box& part);

bool isFrameSurfaceShown();

} // namespace palmora::internal

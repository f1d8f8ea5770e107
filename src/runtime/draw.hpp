#pragma once

#include "runtime/asset.hpp"
#include "runtime/look.hpp"
#include "runtime/maths.hpp"
#include "runtime/surface.hpp"

#include <span>

// Drawing appends to the frame's draw list, from any handler. There is no current colour, font or alpha: each call says
// all it needs, and the few modes are scoped objects that put back what they found.

namespace palmora {

// ---- Sprites and surfaces. Frames wrap; "none" and empty surfaces draw nothing. ----

void drawSprite(Sprite sprite, double frame, Point at, const Look& look = {});
/// False when no drawSprite of the sprite with the look, at any point of `places`, could show: a quick test before
/// drawing many copies.
bool canShowSprite(Sprite sprite, const Box& places, const Look& look = {});
/// The shadow one pixel right and down, then the sprite.
void drawSpriteWithShadow(Sprite sprite, double frame, Point at, const Look& look = {});
/// A part of the frame, measured from its top left, with the part's top left at `at`.
void drawSpritePart(Sprite sprite, double frame, const Box& part, Point at, const Look& look = {});
/// Repeats the frame over all that the target shows, with one copy's origin at `at`. The angle is ignored.
void drawSpriteTiled(Sprite sprite, double frame, Point at, const Look& look = {});

void drawSurface(const Surface& surface, Point at, const Look& look = {});
void drawSurfacePart(const Surface& surface, const Box& part, Point at, const Look& look = {});
void drawSurfaceStretched(const Surface& surface, const Box& onto, Tint colour = {}, double alpha = 1);

// ---- Text, in UTF-8. "#" and a newline break the line; "\\#" is a plain "#". ----

enum class HAlign { Left, Centre, Right };
enum class VAlign { Top, Middle, Bottom };

struct TextStyle {
    Font font;
    HAlign halign = HAlign::Left;
    VAlign valign = VAlign::Top;
};

/// A Tint's corners are those of each line.
void drawText(std::string_view text, Point at, const TextStyle& style, const Look& look = {});
double textWidth(std::string_view text, Font font);
double textHeight(std::string_view text, Font font);

// ---- Primitives ----

struct Vertex {
    Point position;
    Colour colour = colours::white;
    double alpha = 1;
    Point uv = {}; ///< 0 to 1 across the texture, which repeats beyond that.
};

/// What a strip or fan is painted with: nothing, a surface, or a sprite's frame.
struct Texture {
    Surface surface = {};
    Sprite sprite = {};
    double frame = 0;
};

/// Replaces the whole target, alpha included.
void drawClear(Colour colour, double alpha = 1);
void drawRectangle(const Box& box, Tint colour, double alpha = 1);
void drawRectangleOutline(const Box& box, Colour colour, double alpha = 1);
void drawRoundedRectangle(const Box& box, double radius, Colour colour, double alpha = 1);
void drawLine(Point from, Point to, Colour fromColour, Colour toColour, double alpha = 1, double width = 1);
void drawCircle(Point centre, double radius, Colour inner, Colour rim, double alpha = 1);
void drawEllipse(const Box& box, Colour inner, Colour rim, double alpha = 1);
/// One pixel of the target wide.
void drawCircleOutline(Point centre, double radius, Colour colour, double alpha = 1);
void drawTriangle(const Vertex& a, const Vertex& b, const Vertex& c);
void drawStrip(std::span<const Vertex> vertices, const Texture& texture = {});
void drawFan(std::span<const Vertex> vertices, const Texture& texture = {});

// ---- Modes. Each holds until the end of its scope: `const Blending glow(Blend::Add);` ----

enum class Blend {
    Normal,
    Add,
    Subtract, ///< Multiplies the target by 1 - source, in alpha too: white erases.
    Replace,
};

class DrawMode {
public:
    DrawMode(const DrawMode&) = delete;
    ~DrawMode();

protected:
    DrawMode();
};

struct Blending : DrawMode {
    [[nodiscard]] explicit Blending(Blend blend);
};

/// Linear texture filtering.
struct Smoothing : DrawMode {
    [[nodiscard]] Smoothing();
};

/// Everything is drawn as its silhouette in one colour.
struct Fog : DrawMode {
    [[nodiscard]] explicit Fog(Colour colour);
};

/// Draws into a surface, one unit to a pixel.
struct DrawingInto : DrawMode {
    [[nodiscard]] explicit DrawingInto(const Surface& surface);
};

/// Lays that rectangle of coordinates over the whole target (on the window: over the room's picture).
struct Projection : DrawMode {
    [[nodiscard]] explicit Projection(const Box& area, double angle = 0);
};

/// (0, 0) is the top left of the view, and the view's tilt is left out.
struct ViewCoordinates : Projection {
    [[nodiscard]] ViewCoordinates();
};

/// In the passes that draw onto the window: a space of that size covers all of it, black bars included.
struct WindowCoordinates : DrawMode {
    [[nodiscard]] explicit WindowCoordinates(Point size);
};

} // namespace palmora

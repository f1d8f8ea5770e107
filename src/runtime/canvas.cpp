/*
 * Turns drawing calls into the vertices, indices and batches of the output's draw list, under one
 * shared state, canvas. Fans pass through canvas.toTarget, while quads bring their own transform;
 * both then extend the last batch if its state still matches, or start a new one. DrawMode saves
 * canvas on a stack when it is constructed and restores it when it is destroyed, so such objects
 * must end in the reverse order of their creation.
 */
#include "runtime/canvas.hpp"

#include "runtime/internal.hpp"
#include "runtime/room.hpp"
#include "runtime/system.hpp"

namespace palmora {

using internal::canvas;

namespace {

std::vector<internal::CanvasState> suspended;
bool frameSurfaceShown = true;
// While false, the emit functions append nothing, but emitQuad still answers whether the box would
// be seen.
bool geometryKept = true;

/// Whether a batch has the state that drawing from this source would have now.
bool matches(const DrawBatch& batch, const internal::Source& source) {
    // A clear batch is never extended, because its flag holds for the whole batch.
    return !batch.clear && batch.page == source.page && batch.blend == canvas.blend && batch.target == canvas.target &&
           batch.smooth == canvas.smooth && batch.fog == canvas.fog.has_value() &&
           (source.surface ? batch.source == *source.surface : !batch.source);
}

// The batch starts at the present ends of the shared arrays, so only the last batch in the list
// can still grow. The reference holds until another batch is added.
DrawBatch& startBatch(DrawList& list, const internal::Source& source) {
    return list.batches.emplace_back(DrawBatch{
        .target = canvas.target,
        .source = source.surface ? *source.surface : Surface(),
        .page = source.page,
        .blend = canvas.blend,
        .smooth = canvas.smooth,
        .fog = canvas.fog.has_value(),
        .firstVertex = static_cast<int>(list.vertices.size()),
        .firstIndex = static_cast<int>(list.indices.size()),
    });
}

/// Appends the indices of fans, each of `perFan` vertices, whose vertices the caller appends next.
DrawList& beginFans(const internal::Source& source, int fans, int perFan) {
    DrawList& list = internal::output().picture;
    DrawBatch& batch =
        !list.batches.empty() && matches(list.batches.back(), source) ? list.batches.back() : startBatch(list, source);
    // A fan of n vertices makes n - 2 triangles, so a quad takes 6 indices.
    const int perFanIndices = 3 * (perFan - 2);
    const std::size_t firstIndex = list.indices.size();
    list.indices.resize(firstIndex + std::size_t(fans) * perFanIndices);
    int* index = list.indices.data() + firstIndex;
    for (int fan = 0; fan < fans; ++fan) {
        // Indices count from the batch's first vertex, not from the start of the list. A second
        // quad in a batch that has 4 vertices gets 4, 5, 6 and 4, 6, 7.
        for (int i = 2; i < perFan; ++i) {
            *index++ = batch.vertexCount;
            *index++ = batch.vertexCount + i - 1;
            *index++ = batch.vertexCount + i;
        }
        // Counted before the vertices exist, so the caller must append exactly fans * perFan of
        // them before anything else is drawn.
        batch.vertexCount += perFan;
        batch.indexCount += perFanIndices;
    }
    return list;
}

DrawList& beginFan(const internal::Source& source, int vertexCount) {
    return beginFans(source, 1, vertexCount);
}

DrawVertex drawVertex(Point at, Colour colour, double alpha, Point uv) {
    // Fog replaces the colour entirely but leaves the alpha alone.
    const Colour shown = canvas.fog.value_or(colour);
    // Rounds to the nearest step, so 0.5 becomes 128. A negative or NaN alpha fails the comparison
    // and gives 0.
    const auto opacity = static_cast<std::uint8_t>(alpha > 0 ? min(alpha, 1) * 255 + 0.5 : 0);
    return {static_cast<float>(at.x),
            static_cast<float>(at.y),
            shown.r,
            shown.g,
            shown.b,
            opacity,
            static_cast<float>(clamp(uv.x, 0, 1)),
            static_cast<float>(clamp(uv.y, 0, 1))};
}

} // namespace

namespace internal {

CanvasState canvas;

// The scale acts along the look's own axes, before the turn. The axes go through turn, which
// leaves out the origin, because they are directions; only `at` is a position.
Affine Affine::placing(Point at, const Look& look) const {
    const Point forward = look.angle == 0 ? Point{1, 0} : polar(1, look.angle);
    return {turn(forward * look.xscale), turn(Point{-forward.y, forward.x} * look.yscale), (*this)(at)};
}

void CanvasState::aimAt(const Surface& surface) {
    target = surface;
    // Must be set before project, which fits its area to the viewport.
    viewport = surface ? Box{0, 0, 1.0 * surface.width(), 1.0 * surface.height()} : pictureInWindow();
    project({0, 0, viewport.width(), viewport.height()});
}

// Fits the area's centre to the viewport's centre and stretches each axis by its own factor. The
// area needs a width and a height other than zero, as both are divisors.
void CanvasState::project(const Box& area, double angle) {
    const Point half = Point{area.width(), area.height()} * 0.5;
    const Point centre = Point{area.left, area.top} + half;
    const Affine fit{{viewport.width() / area.width(), 0},
                     {0, viewport.height() / area.height()},
                     Point{viewport.left + viewport.right, viewport.top + viewport.bottom} * 0.5};
    toTarget = fit.placing({}, {.angle = angle});
    // Until here the origin is the viewport's centre; this shifts it so that the area's centre
    // lands there instead of the point 0, 0. For an area of 320 by 240 from 0, 0 on a viewport of
    // 640 by 480, the unturned origin goes from 320, 240 to 0, 0.
    toTarget.origin = toTarget(centre * -1);

    const double cos = abs(dcos(angle));
    const double sin = abs(dsin(angle));
    // Half the size of the upright box around the turned area. At 90 degrees the halves swap: 160
    // by 120 becomes 120 by 160.
    const Point reach{half.x * cos + half.y * sin, half.x * sin + half.y * cos};
    visible = {centre.x - reach.x, centre.y - reach.y, centre.x + reach.x, centre.y + reach.y};
}

Point Source::textureSize() const {
    if (surface)
        return {1.0 * surface->width(), 1.0 * surface->height()};
    // Without a texture, a size of 1 keeps the uv division valid and the page lookup is skipped.
    if (page == DrawBatch::noPage)
        return {1, 1};
    const AtlasPage& atlas = atlasPages()[page];
    return {1.0 * atlas.width, 1.0 * atlas.height};
}

Source sourceOf(const AtlasPicture& picture, Sprite owner) {
    const Box pixels = Box{0, 0, 1.0 * picture.width, 1.0 * picture.height}.movedBy({1.0 * picture.x, 1.0 * picture.y});
    // Only a captured picture needs the owner, whose surface holds its pixels.
    if (picture.page == capturedPage)
        return {.surface = &capturedSurface(owner), .pixels = pixels};
    return {.page = picture.page, .pixels = pixels};
}

Box placeInFrame(const AtlasPicture& picture) {
    return Box{0, 0, 1.0 * picture.width, 1.0 * picture.height}.movedBy({1.0 * picture.left, 1.0 * picture.top});
}

bool emitQuad(const Source& source, const Box& box, const Affine& transform, const Tint& tint, double alpha) {
    const Point a = transform({box.left, box.top});
    const Point b = transform({box.right, box.top});
    const Point c = transform({box.right, box.bottom});
    const Point d = transform({box.left, box.bottom});
    const Box covered{min(min(a.x, b.x), min(c.x, d.x)), min(min(a.y, b.y), min(c.y, d.y)),
                      max(max(a.x, b.x), max(c.x, d.x)), max(max(a.y, b.y), max(c.y, d.y))};
    // Tests the upright box around the four corners, so a turned quad that just misses the
    // viewport can still count as seen.
    if (!covered.overlaps(canvas.viewport))
        return false;
    if (!geometryKept)
        return true;

    const Point size = source.textureSize();
    // Pixels become fractions of the texture: a picture 32 wide at x 64 on a page 256 wide spans
    // 0.25 to 0.375.
    const Box uv{source.pixels.left / size.x, source.pixels.top / size.y, source.pixels.right / size.x,
                 source.pixels.bottom / size.y};
    std::vector<DrawVertex>& vertices = beginFan(source, 4).vertices;
    // The corners go round the box in order, as a fan needs; crossing them would fold the quad.
    vertices.insert(vertices.end(), {drawVertex(a, tint.topLeft, alpha, {uv.left, uv.top}),
                                     drawVertex(b, tint.topRight, alpha, {uv.right, uv.top}),
                                     drawVertex(c, tint.bottomRight, alpha, {uv.right, uv.bottom}),
                                     drawVertex(d, tint.bottomLeft, alpha, {uv.left, uv.bottom})});
    return true;
}

void emitFan(const Source& source, std::span<const Vertex> vertices) {
    emitFans(source, vertices, static_cast<int>(vertices.size()));
}

void emitFans(const Source& source, std::span<const Vertex> vertices, int perFan) {
    // Fewer than three vertices make no triangle. The number of vertices must be a multiple of
    // perFan, since the batch counts whole fans while every vertex is appended.
    if (perFan < 3 || !geometryKept)
        return;
    std::vector<DrawVertex>& drawn = beginFans(source, static_cast<int>(vertices.size()) / perFan, perFan).vertices;
    const std::size_t first = drawn.size();
    drawn.resize(first + vertices.size());
    for (std::size_t i = 0; i < vertices.size(); ++i)
        drawn[first + i] =
            drawVertex(canvas.toTarget(vertices[i].position), vertices[i].colour, vertices[i].alpha, vertices[i].uv);
}

void emitClear(Colour colour, double alpha) {
    if (!geometryKept)
        return;
    DrawList& list = output().picture;
    // The batch comes first, so that its firstVertex points at the one vertex pushed next, which
    // carries the colour.
    startBatch(list, {}).clear = true;
    list.vertices.push_back(drawVertex({}, colour, alpha, {}));
}

Colour tintAt(const Tint& tint, double across, double down) {
    return mix(mix(tint.topLeft, tint.topRight, across), mix(tint.bottomLeft, tint.bottomRight, across), down);
}

Tint tintOfPart(const Tint& tint, const Box& whole, const Box& part) {
    // An even tint needs no mixing, and this also avoids dividing by the size of the whole.
    if (tint.topLeft == tint.topRight && tint.topLeft == tint.bottomLeft && tint.topLeft == tint.bottomRight)
        return tint;
    const auto at = [&](double x, double y) {
        return tintAt(tint, (x - whole.left) / whole.width(), (y - whole.top) / whole.height());
    };
    return {at(part.left, part.top), at(part.right, part.top), at(part.right, part.bottom), at(part.left, part.bottom)};
}

bool isFrameSurfaceShown() {
    return frameSurfaceShown;
}

// Leaves geometryKept and the stack of suspended states as they are.
void resetCanvas() {
    frameSurfaceShown = true;
    canvas = {};
    canvas.aimAt(frameSurface());
}

} // namespace internal

const Surface& frameSurface() {
    // Made at the first call and kept from then on, with the size of a default View rather than
    // the current one.
    static const Surface frame(View{}.width * frameScale, View{}.height * frameScale);
    return frame;
}

void showFrameSurface(bool shown) {
    frameSurfaceShown = shown;
}

void keepGeometry(bool on) {
    geometryKept = on;
}

void DrawList::clear() {
    batches.clear();
    vertices.clear();
    indices.clear();
    sprites.clear();
    texts.clear();
}

DrawMode::DrawMode() {
    suspended.push_back(canvas);
}

DrawMode::~DrawMode() {
    canvas = suspended.back();
    suspended.pop_back();
}

Blending::Blending(Blend blend) {
    canvas.blend = blend;
}

Smoothing::Smoothing() {
    canvas.smooth = true;
}

Fog::Fog(Colour colour) {
    canvas.fog = colour;
}

DrawingInto::DrawingInto(const Surface& surface) {
    if (surface) {
        canvas.aimAt(surface);
    } else {
        // Drawing into nothing must not end up on the window.
        static const Surface bin(1, 1);
        canvas.aimAt(bin);
    }
}

Projection::Projection(const Box& area, double angle) {
    canvas.project(area, angle);
}

// Starts at 0, 0 whatever the view's position, and reads the view's size only once, at
// construction.
ViewCoordinates::ViewCoordinates() : Projection({0, 0, view.width, view.height}) {}

WindowCoordinates::WindowCoordinates(Point size) {
    // On the window, the viewport grows from the picture's area to the whole window; a surface
    // keeps its own.
    if (!canvas.target)
        canvas.viewport = {0, 0, windowSize().x, windowSize().y};
    canvas.project({0, 0, size.x, size.y});
}

} // namespace palmora

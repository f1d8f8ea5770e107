#include "runtime/canvas.hpp"

// Strips and fans. The renderer cannot repeat a texture, least of all a frame on an atlas page, so each triangle is cut
// up along the edges of the texture's repeats.

namespace palmora {

namespace {

using Polygon = std::vector<Vertex>;

Vertex between(const Vertex& a, const Vertex& b, double t) {
    return {a.position + (b.position - a.position) * t, mix(a.colour, b.colour, t), lerp(a.alpha, b.alpha, t),
            a.uv + (b.uv - a.uv) * t};
}

/// Keeps the part of the polygon where one texture coordinate lies on the given side (+1 or -1) of a limit.
void clip(const Polygon& polygon, Polygon& kept, double Point::*axis, double limit, int side) {
    kept.clear();
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Vertex& a = polygon[i];
        const Vertex& b = polygon[(i + 1) % polygon.size()];
        const double depthA = (a.uv.*axis - limit) * side;
        const double depthB = (b.uv.*axis - limit) * side;
        if (depthA >= 0)
            kept.push_back(a);
        if (depthA * depthB < 0)
            kept.push_back(between(a, b, depthA / (depthA - depthB)));
    }
}

class Painter {
public:
    explicit Painter(const Texture& texture) {
        const SpriteInfo& sprite = spriteInfo(texture.sprite);
        if (texture.surface) {
            surface_ = texture.surface == internal::canvas.target ? texture.surface.capture() : texture.surface;
            source_ = {.surface = &surface_, .pixels = {0, 0, 1.0 * surface_.width(), 1.0 * surface_.height()}};
            painted_ = Box{0, 0, 1, 1};
        } else if (!sprite.frames.empty()) {
            const AtlasPicture& picture = sprite.frames[sprite.frameAt(texture.frame)];
            const Box place = internal::placeInFrame(picture);
            source_ = internal::sourceOf(picture, texture.sprite);
            painted_ = Box{place.left / sprite.width, place.top / sprite.height, place.right / sprite.width,
                           place.bottom / sprite.height};
        }
    }

    void triangle(const Vertex& a, const Vertex& b, const Vertex& c) const {
        if (!painted_) {
            drawTriangle(a, b, c);
            return;
        }
        if (painted_->width() <= 0)
            return;
        const auto [firstColumn, lastColumn] = repeatsSpanned(a.uv.x, b.uv.x, c.uv.x);
        const auto [firstRow, lastRow] = repeatsSpanned(a.uv.y, b.uv.y, c.uv.y);
        for (int row = firstRow; row <= lastRow; ++row)
            for (int column = firstColumn; column <= lastColumn; ++column)
                paintRepeat({a, b, c}, painted_->movedBy({1.0 * column, 1.0 * row}));
    }

private:
    static std::pair<int, int> repeatsSpanned(double a, double b, double c) {
        constexpr int most = 256;
        const int first = floorToInt(min(a, min(b, c)));
        const int last = floorToInt(max(a, max(b, c)) - 1e-9);
        return {first, first + floorToInt(clamp(last - first, 0, most))};
    }

    /// Cuts the triangle to one repeat and paints that part. Big fans and strips cut many, so the polygons are
    /// kept from one triangle to the next.
    void paintRepeat(std::initializer_list<Vertex> triangle, const Box& repeat) const {
        thread_local Polygon polygon, cut;
        polygon.assign(triangle);
        clip(polygon, cut, &Point::x, repeat.left, 1);
        clip(cut, polygon, &Point::x, repeat.right, -1);
        clip(polygon, cut, &Point::y, repeat.top, 1);
        clip(cut, polygon, &Point::y, repeat.bottom, -1);
        const Point size = source_.textureSize();
        const Box& pixels = source_.pixels;
        for (Vertex& vertex : polygon)
            vertex.uv = {lerp(pixels.left, pixels.right, (vertex.uv.x - repeat.left) / repeat.width()) / size.x,
                         lerp(pixels.top, pixels.bottom, (vertex.uv.y - repeat.top) / repeat.height()) / size.y};
        internal::emitFan(source_, polygon);
    }

    Surface surface_;
    internal::Source source_;
    std::optional<Box> painted_; ///< The part of one repeat that was not trimmed away; empty without a texture.
};

} // namespace

void drawStrip(std::span<const Vertex> vertices, const Texture& texture) {
    const Painter painter(texture);
    for (std::size_t i = 2; i < vertices.size(); ++i)
        painter.triangle(vertices[i - 2], vertices[i - 1], vertices[i]);
}

void drawFan(std::span<const Vertex> vertices, const Texture& texture) {
    const Painter painter(texture);
    for (std::size_t i = 2; i < vertices.size(); ++i)
        painter.triangle(vertices[0], vertices[i - 1], vertices[i]);
}

} // namespace palmora

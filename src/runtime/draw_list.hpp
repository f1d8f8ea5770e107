#pragma once

#include "runtime/draw.hpp"

#include <string>
#include <vector>

namespace palmora {

/// In the target's pixels, with texture coordinates from 0 to 1.
struct DrawVertex {
    float x, y;
    std::uint8_t r, g, b, a;
    float u, v;
};

/// A run of triangles that share all their state, or a clear.
struct DrawBatch {
    static constexpr int noPage = -1;

    Surface target; ///< Empty: the window.
    Surface source;
    int page = noPage; ///< The atlas page, when the source is not a surface.
    Blend blend = Blend::Normal;
    bool smooth = false;
    bool fog = false;   ///< Only the texture's alpha counts.
    bool clear = false; ///< Fill the target with the colour of the first vertex.
    int firstVertex = 0;
    int vertexCount = 0;
    int firstIndex = 0; ///< Indices count from the batch's first vertex.
    int indexCount = 0;
};

/// A sprite as game code asked for it, for tests to find.
struct DrawnSprite {
    Sprite sprite;
    int frame;
    Point at;
};

/// A text as game code asked for it: where it lies, unturned, in the coordinates it was drawn in.
struct DrawnText {
    std::string text;
    Box box;
    Tint colour = {};
};

/// Everything drawn in one frame, in order.
struct DrawList {
    std::vector<DrawBatch> batches;
    std::vector<DrawVertex> vertices;
    std::vector<int> indices;
    std::vector<DrawnSprite> sprites; ///< Those that reached their target.
    std::vector<DrawnText> texts;

    void clear();
};

struct AtlasPage {
    std::string file; ///< In the data folder; a full path for a picture from outside.
    int width = 0;
    int height = 0;
    bool outside = false; ///< Not the game's own: it may be damaged or gone, and then shows nothing.
};
const std::vector<AtlasPage>& atlasPages();

} // namespace palmora

#pragma once

#include "bake/font.hpp"
#include "bake/svg/style.hpp"

namespace palmora::bake::svg {

/// Walks a tree of elements and draws it.
class Painter {
public:
    Painter(const Documents& sources, const std::vector<BakedFont>& faces) : documents(sources), fonts(faces) {}

    void draw(Image& canvas, const Element& element, const Style& outer) const;

private:
    void drawLayered(Image& canvas, const Element& element, const Style& style) const;
    void drawMirrored(Image& canvas, const Element& element, const Style& style) const;
    void drawContent(Image& canvas, const Element& element, Style style) const;
    void drawChildren(Image& canvas, const Element& parent, const Variables& variables, const Style& style) const;
    void drawUsed(Image& canvas, const Element& use, const Style& style) const;
    Paint paintOf(const Style::Written& written, const Element& user, const Style& style) const;

    const Documents& documents;
    const std::vector<BakedFont>& fonts;
};

/// The number of frames that the element's `<frame>` children fill.
int writtenFrames(const Element& parent);

/// The `size` of a sprite or pattern as a clear picture.
Image blankOf(const Element& element);

} // namespace palmora::bake::svg

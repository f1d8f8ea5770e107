/*
 * Draws a subtree through librsvg instead of stencils. Translator first writes the children as one
 * SVG text, resolving variables, repeats, uses and palette colours on the way and collecting
 * referenced gradients and filters in `definitions`. drawSoft wraps the result in a document of
 * the canvas's size, and render rasterises it into a buffer of its own and lays that over the
 * canvas. The definitions are complete only once the body and both inherited paints have been
 * translated.
 */
#include "bake/svg/soft.hpp"

#include "bake/words.hpp"

#include <fmt/format.h>
#include <librsvg/rsvg.h>

#include <algorithm>
#include <memory>

namespace palmora::bake::svg {
namespace {

// Values of these are looked up in the palette, so that soft parts follow the same colours as the
// rest.
const std::set<std::string_view> colourAttributes = {"fill",       "stroke",      "color",
                                                     "stop-color", "flood-color", "lighting-color"};
// Left out of the output, since they are worked out during translation and are not SVG attributes
// for the elements written.
const std::set<std::string_view> shorthands = {"at", "let", "show", "if", "swap", "count", "step", "as", "href"};
// Checked against both tags and attributes. An error is raised instead of dropping them silently.
const std::set<std::string_view> refused = {"pixels", "dots",  "text",  "frame",   "image",  "style",
                                            "mirror", "bevel", "grain", "outline", "shadow", "snap"};

/// Rewrites our dialect as standard SVG.
class Translator {
public:
    explicit Translator(const Documents& sources) : documents(sources) {}

    std::string children(const Element& parent, const Variables& variables, const Style& style) {
        std::string text;
        for (const Node& child : parent.node.children)
            text += translate(Element(child, variables), style);
        return text;
    }

    /// Gradients and filters are copied for each use, since variables and swaps may differ.
    std::string paint(const std::string& value, const Element& user, const Style& style) {
        if (value.starts_with("url(") && value.ends_with(')')) {
            const Element target(documents.find(value.substr(4, value.size() - 5), user.node.place), user.variables);
            // The number is taken before the target is translated, as the target may refer to
            // others. An outer gradient becomes copy0 and one it refers to copy1, and copy1 enters
            // the definitions first.
            const std::string id = fmt::format("copy{}", copies++);
            const std::string copy = translate(target, style, id);
            definitions += copy;
            return fmt::format("url(#{})", id);
        }
        if (value == "none")
            return value;
        const Pixel colour = style.colours.named(value, user.node.place);
        return fmt::format("#{:02x}{:02x}{:02x}", colour.r, colour.g, colour.b);
    }

    std::string definitions;

private:
    static std::string moved(double x, double y, const std::string& inner) {
        return fmt::format("<g transform='translate({} {})'>{}</g>", x, y, inner);
    }

    static std::string box(const Element& element) {
        const std::vector<double> at = element.numbers("at", 4);
        if (element.node.tag != "ellipse")
            return fmt::format(" x='{}' y='{}' width='{}' height='{}'", at[0], at[1], at[2], at[3]);
        // SVG places an ellipse by its centre: an `at` of 2 4 10 6 becomes centre 7 7 with radii 5
        // and 3.
        return fmt::format(" cx='{}' cy='{}' rx='{}' ry='{}'", at[0] + at[2] / 2, at[1] + at[3] / 2, at[2] / 2,
                           at[3] / 2);
    }

    std::string attributes(const Element& element, const Style& style) {
        std::string text = element.has("at") ? box(element) : "";
        for (const auto& [key, written] : element.node.attributes) {
            if (refused.contains(key))
                element.fail(fmt::format("'{}' cannot be used inside <soft>", key));
            // An `id` would appear twice once its element is copied or used again. Copies get a
            // fresh one from translate.
            if (shorthands.contains(key) || key == "id")
                continue;
            const std::string value = element.evaluate(written);
            // References are followed in any attribute, `filter` for instance, and not just in
            // those that hold colours. The test is on the evaluated value, so a variable may hold
            // the reference.
            const bool painted = colourAttributes.contains(key) || value.starts_with("url(");
            text += fmt::format(" {}='{}'", key, painted ? paint(value, element, style) : value);
        }
        return text;
    }

    std::string translate(const Element& element, const Style& outer, const std::string& id = {}) {
        std::string tag = element.node.tag;
        if (refused.contains(tag))
            element.fail(fmt::format("<{}> cannot be used inside <soft>", tag));
        if (!element.shown())
            return {};
        const Style style = outer.within(element);
        std::string inner;
        // The target is written out in place, so librsvg never has to find an element in another
        // document.
        if (tag == "use")
            inner =
                translate(Element(documents.find(element.text("href"), element.node.place), element.variables), style);
        else if (tag == "repeat")
            for (const Element::Round& round : element.rounds())
                inner += moved(round.x, round.y, children(element, round.variables, style));
        else
            inner = children(element, element.variables, style);

        if (tag == "use" || tag == "repeat" || tag == "g" || tag == "soft") {
            tag = "g";
            // SVG gives `x` and `y` no meaning on a `<g>`, so they become a translation. It sits
            // in an inner group, within the element's own `transform`, the same order as in
            // Painter::drawContent.
            inner = moved(element.number("x"), element.number("y"), inner);
        } else if (tag == "line" && element.has("points")) {
            // An SVG `<line>` has only two ends and no list of points.
            tag = "polyline";
        }
        return fmt::format("<{0}{1}{2}>{3}</{0}>", tag, id.empty() ? "" : " id='" + id + "'",
                           attributes(element, style), inner);
    }

    const Documents& documents;
    int copies = 0;
};

// Cairo stores colours multiplied by their alpha, with alpha in the top byte. Half of alpha is
// added to round the division: red 64 at alpha 128 gives (16320 + 64) / 128 = 128. Clear pixels
// return early, as there is nothing to divide by.
Pixel straightened(std::uint32_t premultiplied) {
    const std::uint32_t alpha = premultiplied >> 24;
    if (alpha == 0)
        return {};
    const auto channel = [&](int shift) {
        return std::uint8_t(std::min(255U, ((premultiplied >> shift & 0xff) * 255 + alpha / 2) / alpha));
    };
    return {channel(16), channel(8), channel(0), std::uint8_t(alpha)};
}

void render(Image& canvas, const std::string& text, const Element& soft) {
    // Cairo draws straight into this memory, so it must outlive the surface. It starts out clear,
    // and a row is exactly four bytes for each pixel.
    std::vector<std::uint32_t> pixels(canvas.pixels.size());
    cairo_surface_t* surface =
        cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(pixels.data()), CAIRO_FORMAT_ARGB32,
                                            canvas.width, canvas.height, canvas.width * 4);
    cairo_t* cairo = cairo_create(surface);
    const RsvgRectangle viewport{0, 0, double(canvas.width), double(canvas.height)};
    GError* error = nullptr;
    // Loading and rendering report through the same `error`. The handle is released on either
    // outcome of the rendering.
    if (RsvgHandle* handle =
            rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(text.data()), text.size(), &error)) {
        rsvg_handle_render_document(handle, cairo, &viewport, &error);
        g_object_unref(handle);
    }
    // Destroying the surface completes the drawing before the pixels are read. It also comes
    // before the failure below, which would otherwise leave both objects behind.
    cairo_destroy(cairo);
    cairo_surface_destroy(surface);
    // The pointer frees the error even when fail leaves by an exception, and keeps the message
    // alive until then.
    if (const std::unique_ptr<GError, void (*)(GError*)> fault{error, g_error_free})
        soft.fail(fault->message);
    for (std::size_t i = 0; i < pixels.size(); ++i)
        canvas.pixels[i] = over(straightened(pixels[i]), canvas.pixels[i]);
}

} // namespace

void drawSoft(Image& canvas, const Element& soft, const Style& style, const Documents& documents) {
    Translator translator(documents);
    // Only the children are translated. The place and `transform` of the `<soft>` itself are
    // already part of style.transform, and translating it as well would apply them twice.
    const std::string body = translator.children(soft, soft.variables, style);
    const std::string fill = translator.paint(style.fill.text.empty() ? "ink0" : style.fill.text, soft, style);
    const std::string stroke = translator.paint(style.stroke.text.empty() ? "none" : style.stroke.text, soft, style);
    const Transform& m = style.transform;
    render(canvas,
           fmt::format("<svg xmlns='http://www.w3.org/2000/svg' width='{}' height='{}'><defs>{}</defs>"
                       "<g transform='matrix({} {} {} {} {} {})' fill='{}' stroke='{}' stroke-width='{}'>{}</g></svg>",
                       canvas.width, canvas.height, translator.definitions, m.a, m.b, m.c, m.d, m.e, m.f, fill, stroke,
                       style.strokeWidth, body),
           soft);
}

} // namespace palmora::bake::svg

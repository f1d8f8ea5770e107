/*
 * Derives the style inside an element by copying the outer one and replacing just what the
 * element's attributes state, so the rest is inherited.
 */
#include "bake/svg/style.hpp"

#include "bake/words.hpp"

#include <fmt/format.h>

namespace palmora::bake::svg {

Style Style::within(const Element& element) const {
    const Place& place = element.node.place;
    Style inner = *this;
    // The depth travels with the copies, so an element that leads back to itself hits the limit
    // instead of recursing without end.
    if (++inner.depth > deepestNesting)
        element.fail("this element uses itself");
    if (element.has("swap"))
        inner.colours = colours.swapped(element.text("swap"), place);
    if (element.has("fill"))
        inner.fill = {element.text("fill"), place};
    if (element.has("stroke"))
        inner.stroke = {element.text("stroke"), place};
    if (element.has("fill-rule"))
        inner.evenOdd = element.text("fill-rule") == "evenodd";
    inner.strokeWidth = element.number("stroke-width", strokeWidth);
    if (element.has("legend")) {
        for (const std::string& entry : words(expand(element.node.attributes.at("legend"), element.variables, place))) {
            if (entry.size() < 3 || entry[1] != ':')
                element.fail(fmt::format("'{}' in legend is not character:paint", entry));
            // The entry "a:red" files "red" under 'a'. Inherited entries for other characters stay
            // in force.
            inner.legend[entry[0]] = {element.evaluate(entry.substr(2)), place};
        }
    }
    return inner;
}

} // namespace palmora::bake::svg

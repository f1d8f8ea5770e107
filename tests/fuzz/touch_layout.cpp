#include "frame/touch_layout.hpp"

#include "fuzz/fuzz.hpp"

namespace palmora::fuzz {
namespace {

/// A layout that stops short of its last number, so that a few bytes can complete it.
std::string mostOfALayout() {
    std::string text = "{";
    for (const TouchLayout::Control& control : TouchLayout::default_config().controls)
        text +=
            '"' + control.key + R"(":{"sprite":")" + control.sprite + R"(","xx":1,"yy":1,"yscale":1,"xscale":0.5},)";
    return text.substr(0, text.rfind(':') + 1);
}

} // namespace

void feed(std::string_view bytes) {
    for (std::string text : {std::string(), mostOfALayout()}) {
        const std::optional<TouchLayout> layout = TouchLayout::parse(text.append(bytes));
        if (!layout)
            continue;
        require(layout->brightness >= 0 && layout->brightness <= 1);
        for (const TouchLayout::Control& control : layout->controls)
            require(control.xscale > 0 && control.yscale > 0);
    }
}

} // namespace palmora::fuzz

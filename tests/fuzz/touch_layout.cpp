#include "frame/touch_layout.hpp"

#include "fuzz/fuzz.hpp"

namespace palmora::fuzz {
namespace {

/// Every control but the last, so that the bytes can complete a layout that is worth reading.
std::string mostOfALayout() {
    std::string text = "{";
    for (const char* key : {"stickl", "stickr", "auto", "far", "shot", "but2", "but3"})
        text += '"' + std::string(key) + R"(":{"xx":1,"yy":1,"xscale":0.5,"yscale":1,"sprite":""},)";
    return text + R"("pause":{"yy":1,"yscale":1,"sprite":"","xx":1,"xscale":)";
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

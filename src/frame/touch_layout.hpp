#pragma once

#include "runtime/maths.hpp"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace palmora {

/// Where the touch controls stand, in touch space.
struct TouchLayout {
    static constexpr std::string_view fileName = "mobile_config.json";

    struct Control {
        std::string key;
        double xx = 0, yy = 0;
        double xscale = 1, yscale = 1;
        std::string sprite;

        bool isStick() const { return key.starts_with("stick"); }
    };

    std::vector<Control> controls;
    double brightness = 0.4; ///< The opacity that the controls fade up to.

    /// The built-in layout.
    static TouchLayout default_config();
    /// Nothing unless the text places every control soundly; then, if asked, why not.
    static std::optional<TouchLayout> parse(std::string_view json, std::string* refusal = nullptr);
    /// The layout in the save area, or the built-in one if that is missing or damaged.
    static TouchLayout load();
    void save() const;
};

} // namespace palmora

#pragma once

#include "menus/menu_overlay.hpp"

namespace palmora {

/// Fades the chapter shelf in and, once `fade` is set, out to global.next with global.song.
struct objFader : Kind<objFader, MenuScreen> {
    static constexpr Traits traits{.depth = -100};

    void draw() override;

private:
    void leave();
};

} // namespace palmora

#pragma once

#include "story/figures.hpp"

namespace palmora {

/// The writer in the dim gallery of the court, taking notes.
struct objWriterCourt : Kind<objWriterCourt, IdleFigure> {
    Colour color;      ///< His tint in the dark.
    double amount = 0; ///< How far the scene has brought him into the light, 0 to 1.
    FIELDS(color, amount)

    void create() override;
    void timer(int number) override;
};

} // namespace palmora

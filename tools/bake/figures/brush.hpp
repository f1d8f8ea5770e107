#pragma once

#include "bake/figures/body.hpp"
#include "bake/figures/canvas.hpp"

namespace palmora::bake::figures {

/// Plots shapes, as seen from above, into the canvas's part in hand, in one body's colours.
struct Brush {
    Canvas& canvas;
    const Body& body;

    /// A round bone that tapers from one thickness to the other. A print runs along it.
    void bone(Vector from, Vector to, double fromRadius, double toRadius, const Cloth& cloth) const;

    /// An ellipsoid with these three half axes.
    void lump(Vector centre, Vector a, Vector b, Vector c, Pixel colour) const;

    /// Lays a print over the part in hand, with its rows along `across`.
    void print(const Drawing& drawing, Vector origin, Vector across) const;

    /// Where a drawing goes: its point `pivot` lies at `origin`; `across` and `down` are one column and one row.
    struct Placement {
        Vector pivot, origin, across, down;
    };

    void stamp(const Drawing& drawing, const Placement& placement) const;

    /// Like `stamp`, but only on pixels that the part already has.
    void decorate(const Drawing& drawing, const Placement& placement) const;
};

/// Level, with the drawing's right turned to `degrees`.
Brush::Placement lyingFlat(Vector pivot, Vector origin, double degrees);

} // namespace palmora::bake::figures

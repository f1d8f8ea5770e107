#pragma once

#include "catalog/catalog.hpp"

namespace palmora {

/// The light of the television studio: a shaded house swept by spotlights, and then the dark of the nightmare.
struct objTalkshowLight : Kind<objTalkshowLight> {
    static constexpr Traits traits{.depth = -200};

    double flash = 0; ///< The strength of a white flash, 0 to 1.
    bool nightmare = false;
    FIELDS(flash, nightmare)

    void create() override;
    void step() override;
    void draw() override;

private:
    /// A speck of dust in the nightmare's air.
    struct Mote {
        double size = 0;
        Point at;
        double heading = 0, pace = 0, turn = 0;

        void drift();
    };

    void shadeStudio();
    void shadeNightmare();

    Surface shade; ///< What is taken away from the picture.
    std::array<Mote, 29> motes;
};

} // namespace palmora

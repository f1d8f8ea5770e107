#pragma once

#include "presentation/cards/card.hpp"

namespace palmora {

/// Shows global.subtitle over global.title, sometimes through running blood, and then begins the level global.level.
struct TitleCard : Extends<TitleCard, Card> {
    /// Two colours that a pulse swings between.
    struct Swing {
        Colour from, to;
    };
    /// The colours that a title passes through while its stack of copies builds up.
    struct Build {
        Colour start, halfway, end;
    };
    struct Style {
        Build color1, color2;
        Swing subtitleShadow, subtitle;
        Colour faceTop;
        Swing faceBottom;
        Colour rim = colours::black;
        double mostDrops = 10; ///< New ones in a step.
    };

    double camount = 0; ///< The build-up of the title, from 0 to 2.
    bool blood = false;
    int wait = 40;    ///< Steps of blood before the first drop.
    double drops = 0; ///< New ones in a step.
    Surface bloodLayer, highlightLayer, titleLayer;
    FIELDS(camount, blood, wait, drops)

    void create() override;
    void step() override;
    void draw() override;

private:
    virtual const Style& style() const = 0;

    void bleed();
    void letter();
    void drawBlood() const;
};

} // namespace palmora

#include "assets/props.hpp"
#include "frame/walls.hpp"

// The lit floors of a night club.

namespace palmora {

using namespace colours;

/// A platform whose second frame is its glass, lit from below in slowly changing colours.
struct LitStage : Extends<LitStage, objDecoration> {
    static constexpr double layer = 12;

    double dir = 0; ///< The phase of the colours.
    FIELDS(dir)

    void create() override {
        image_speed = 0;
        dir = random(360);
    }

    void draw() override {
        drawSpriteWithShadow(sprite_index, 0, position(), look());
        Look lit = look();
        lit.colour = hsv(190 + 40 * dcos(dir), 110 + 80 * dcos(2.7 * dir), 240);
        drawSprite(sprite_index, 1, position(), lit);
        dir += 4;
        const Blending light(Blend::Add);
        drawSpots(0.5 + 0.5 * dcos(0.71 * dir));
    }

protected:
    virtual void drawSpots(double /*depthOfColour*/) const {}

    void drawSpot(Point offset, double radius, Colour colour, double dimming) const {
        drawCircle(position() + offset, radius, mix(colour, grey, dimming), black);
    }
};

/// The catwalk.
struct objStripClubRunway : Kind<objStripClubRunway, LitStage> {
    static constexpr Traits traits{.sprite = sprStripClubRunway, .depth = layer + 1};
};

/// A round stage, circled by two spots.
struct objStripClubPodium : Kind<objStripClubPodium, LitStage> {
    static constexpr Traits traits{.sprite = sprStripClubPodium, .depth = layer};

    void drawSpots(double depthOfColour) const override {
        drawSpot({}, 16, mix(white, lime, depthOfColour), 0.5);
        drawSpot(polar(20, dir), 10, mix(white, mint, depthOfColour), 0.65);
        drawSpot(polar(-20, dir), 10, mix(white, red, 1 - depthOfColour), 0.65);
    }
};

/// A long stage, along which two spots cross.
struct objStripClubEntryPodium : Kind<objStripClubEntryPodium, LitStage> {
    static constexpr Traits traits{.sprite = sprStripClubEntryPodium, .depth = layer};

    void drawSpots(double depthOfColour) const override {
        for (const double reach : {80, -80})
            drawSpot({reach * dcos(dir), 0}, 16, mix(white, orange, depthOfColour), 0.5);
    }
};

/// The bulbs that chase each other round a podium.
struct objStripClubPodiumLights : Kind<objStripClubPodiumLights, objDecoration> {
    static constexpr Traits traits{.sprite = sprStripClubPodiumLights, .depth = LitStage::layer - 1};

    void create() override { image_speed = 0.5; }
};

REGISTER_KINDS(objStripClubRunway, objStripClubPodium, objStripClubEntryPodium, objStripClubPodiumLights);

} // namespace palmora

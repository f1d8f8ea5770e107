/*
 * Draws a rotating additive light show and advances its animation inside draw(), so its pace
 * follows the number of draws. Each draw shows the beams if they are lit, then the housing, then
 * updates the strobe counter, and last lets the angles and spreads drift toward targets that are
 * renewed at random.
 */
#include "world/scenery.hpp"

namespace palmora {

using namespace colours;

/// A spinning laser that throws rings of coloured spots, and sooner or later begins to strobe.
struct objDiscoLights : Kind<objDiscoLights> {
    static constexpr Traits traits{.sprite = sprDiscoLights, .depth = lightingDepth - 1};
    enum Frame { Mount, Rotor, Cap };

    double dir = 0, dirspeed1 = 0;         ///< The spin of the rings,
    double factor1 = 0, targetfactor1 = 0; ///< and their spread.
    double dir1 = 0, dirspeed2 = 0;        ///< The same for the three colours of each beam.
    double factor2 = 0, targetfactor2 = 0;
    bool strobe = false;
    double on = 2; ///< The beams show from 1 up.
    FIELDS(dir, dirspeed1, factor1, targetfactor1, dir1, dirspeed2, factor2, targetfactor2, strobe, on)

    void create() override {
        targetfactor1 = random(2);
        targetfactor2 = random(2);
        dirspeed1 = random(-2, 2);
        dirspeed2 = random(-4, 4);
        strobe = oneIn(2);
    }

    void draw() override {
        if (on >= 1)
            drawRings();
        drawHousing();
        // Without strobing the counter stays at 1, so the beams show in every draw. With it the
        // values run 2, 1.5, 1, 0.5, 0 and back to 2: three draws lit, two dark.
        on = !strobe ? 1 : on > 0 ? on - 0.5 : 2;
        wander();
    }

private:
    void drawRings() const {
        constexpr Colour spotColours[] = {teal, purple, olive};
        const Blending light(Blend::Add);
        int spot = 0;
        for (int ring = 0; ring < 6; ++ring) {
            const int beams = 4 + 2 * ring;
            // The first ring has 4 directions and 12 spots 90 degrees apart, so spots 0, 4 and 8
            // share a direction in colours 0, 1 and 2. Both counters advance in the loop header so
            // that a skipped spot still uses up its place.
            for (int i = 0; i < 3 * beams; ++i, ++spot) {
                if (oneIn(2))
                    continue;
                const int colour = i % 3;
                // Ring 0 has radius 0, so only factor2 spreads its spots.
                const Point beam = polar(12 * ring * factor1, dir + 60 * ring + spot * 360.0 / beams);
                drawSpot(position() + beam + polar(10 * factor2, dir1 + 120 * colour), spotColours[colour]);
            }
        }
    }

    void drawSpot(Point at, Colour colour) const {
        drawSprite(sprLaserLight, 0, at, {0.5, 0.5, 0, colour, random(0.75, 1)});
        const Colour ray = mix(black, colour, random(0.25));
        drawLine(at, position(), ray, ray, 1, 4 - random(2));
    }

    void drawHousing() const {
        Look spinning = look();
        spinning.angle = dir;
        drawSprite(sprite_index, Mount, position(), look());
        drawSprite(sprite_index, Rotor, position(), spinning);
        {
            const Blending light(Blend::Add);
            drawCircle(position(), 9, mix(white, grey, random(1)), black);
        }
        drawSprite(sprite_index, Cap, position(), look());
    }

    void wander() {
        dir += dirspeed1;
        dir1 += dirspeed2;
        if (oneIn(30)) {
            targetfactor1 = random(0.5, 2);
            dirspeed1 = random(-2, 2);
        }
        if (oneIn(30)) {
            targetfactor2 = random(0.1, 2);
            dirspeed2 = random(-4, 4);
        }
        // Strobing latches: once set, nothing here clears it.
        strobe = strobe || oneIn(360);
        factor1 = creepToward(factor1, targetfactor1, 0.05);
        factor2 = creepToward(factor2, targetfactor2, 0.05);
    }
};

REGISTER_KINDS(objDiscoLights);

} // namespace palmora

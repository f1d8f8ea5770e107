#include "assets/props.hpp"
#include "world/scenery.hpp"

namespace palmora {

using namespace colours;

/// A strip light on the ceiling. Its glow is laid over the room's shade, and the fitting over that, so that the
/// far end of a gloomy room still shows where its light comes from; the nightmare puts it out.
struct objCeilingLight : Kind<objCeilingLight> {
    static constexpr Traits traits{.sprite = sprCeilingLight, .depth = lightingDepth - 1};

    double size = 72; ///< The radius of the glow.
    FIELDS(size)

    void create() override { image_speed = 0; }

    void draw() override {
        const bool out = exists(kindOf<objNightmareLight>);
        if (!out) {
            // The tube dips now and then, each lamp at its own moment. It follows the shared phase rather than the
            // game's dice, so that hanging a light changes nothing else in the room.
            const double flicker = dsin(7 * global.dir + x + 3 * y) > 0.96 ? 0.5 : 0;
            const Blending light(Blend::Add);
            const Colour glow = mix(mix(white, teal, 0.3), black, 0.62 + 0.2 * flicker);
            drawEllipse({x - size, y - 0.7 * size, x + size, y + 0.7 * size}, glow, black);
        }
        drawSprite(sprite_index, out ? 1 : 0, position(), look());
    }
};

REGISTER_KINDS(objCeilingLight);

} // namespace palmora

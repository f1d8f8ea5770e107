/*
 * Glass furniture gets a sheen that slides as the view moves up or down. drawReflection works out
 * the slide and passes the glass area to scrDrawTexture, which lays the texture over it unscaled.
 * Each piece draws its own sprite first and the sheen over it.
 */
#include "assets/building.hpp"
#include "assets/combat.hpp"
#include "frame/walls.hpp"
#include "world/glass.hpp"

// The sheen on glass, and the furniture that shows it.

namespace palmora {

void scrDrawTexture(Sprite sprite, const Box& box, Point shift, Colour colour) {
    const SpriteInfo& texture = spriteInfo(sprite);
    const auto corner = [&](double across, double down) {
        // One pixel of the box takes one pixel of the texture, so a box larger than the texture
        // gets coordinates beyond 1.
        return Vertex{{box.left + across, box.top + down},
                      colour,
                      1,
                      {(shift.x + across) / texture.width, (shift.y + down) / texture.height}};
    };
    // Top pair, then bottom pair: in this order the strip's two triangles share a diagonal and
    // fill the box.
    const Vertex strip[] = {corner(0, 0), corner(box.width(), 0), corner(0, box.height()),
                            corner(box.width(), box.height())};
    drawStrip(strip, {.sprite = sprite});
}

void drawReflection(const Box& box) {
    constexpr double period = 31;
    double slide = view.y * 0.1;
    // The sheen moves a tenth as far as the view: a view.y of 500 gives 50, which comes down to
    // 19.
    while (slide > period)
        slide -= period;
    const Blending shade(Blend::Subtract);
    scrDrawTexture(sprGlassSurface, box, {0, slide});
}

/// The henchman's fish tank.
struct objHenchmanAquarium : Kind<objHenchmanAquarium, objFurniture> {
    static constexpr Traits traits{.sprite = sprHenchmanAquarium, .depth = 2, .solid = true};

    void create() override {
        image_speed = 0.1;
        image_index = randomIndex(5);
    }
    void draw() override {
        drawSpriteWithShadow(sprite_index, image_index, position(), look());
        drawReflection(Box{-7, -20, 7, 20}.movedBy(position()));
    }
};

/// The henchman's coffee table. Its second frame is what lies on the glass.
struct objHenchmanGlassTable : Kind<objHenchmanGlassTable, objFurniture> {
    static constexpr Traits traits{.sprite = sprHenchmanGlassTable, .depth = 2, .solid = true};

    void create() override { image_speed = 0; }
    void draw() override {
        drawSpriteWithShadow(sprite_index, 0, position(), look());
        drawReflection(Box{-11, -23, 11, 23}.movedBy(position()));
        // Drawn last so that the sheen does not darken what lies on the glass.
        drawSprite(sprite_index, 1, position(), look());
    }
};

REGISTER_KINDS(objHenchmanAquarium, objHenchmanGlassTable);

} // namespace palmora

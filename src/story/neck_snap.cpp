/*
 * Plays one killing animation from start to end and then replaces itself with what is left: a
 * corpse on the spot and the living butcher 16 pixels further down.
 */
#include "assets/figures.hpp"
#include "assets/sounds.hpp"
#include "frame/sound.hpp"
#include "story/figures.hpp"

namespace palmora {

/// The butcher breaks the neck of the officer who questioned him. It earns no points.
struct objPigKillNeck : Kind<objPigKillNeck> {
    static constexpr Traits traits{.sprite = sprPigKillNeck};
    static constexpr double facing = 90;

    bool snap = false;
    FIELDS(snap)

    void create() override {
        image_speed = 0;
        image_angle = facing;
    }

    void step() override {
        const bool over = playTo(*this, 10, 0.15);
        // The frame advances in fractions and may jump past 7, so this is a threshold; snap keeps
        // the later frames from playing the sound again.
        if (!snap && atLeast(image_index, 7)) {
            snap = true;
            sound_play(sndBonesBreak);
        }
        if (!over)
            return;
        Instance& corpse = spawn(kindOf<objDeadBody>, position());
        corpse.sprite_index = sprPoliceDeadNeck;
        corpse.image_angle = facing;
        spawn(kindOf<objPigButcher>, {x, y + 16});
        destroy();
    }

    void draw() override { drawFigure(*this); }
};

REGISTER_KINDS(objPigKillNeck);

} // namespace palmora

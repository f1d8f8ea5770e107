/*
 * Adapts the shared player character to one killer by overriding three hooks: his nature, his
 * creation and his drawing, where a mask goes on top while `global.maskon` is set.
 */
#include "frame/globals.hpp"
#include "player/character.hpp"
#include "player/worn_mask.hpp"

namespace palmora {

/// The killer who chooses one of three snake masks before each job.
struct objPlayerCobra : Kind<objPlayerCobra, Character> {
    static constexpr Traits traits = showing(sprCobraWalkUnarmed);

    Nature nature() const override {
        // Built afresh at each call, so he stops picking things up as soon as the suitcase sprite
        // shows.
        return {.legs = sprCobraLegs,
                .spared = {kindOf<objEMafiaFat>},
                .dogsShrugOffPunches = true,
                .picksUp = sprite_index != sprCobraWalkSuitcase,
                .attacksInDialogue = true,
                .aimsWhileActive = true};
    }

    void create() override {
        Base::create();
        scrPlayerSpecialCase();
    }

    void drawFigure() override {
        // The body goes first, so that the mask lies over it.
        Base::drawFigure();
        if (global.maskon)
            scrDrawMask(*this, dir, left);
    }
};

REGISTER_KINDS(objPlayerCobra);

} // namespace palmora

#include "player/character.hpp"

namespace palmora {

/// The killer in the rat mask, who has no tricks at all.
struct objRat : Kind<objRat, Character> {
    static constexpr Traits traits = showing(sprRatWalkUnarmed);

    Nature nature() const override {
        return {.legs = sprRatLegs,
                .spared = {kindOf<objEGangFat>},
                .dogsShrugOffPunches = true,
                .attacksInDialogue = true};
    }
};

REGISTER_KINDS(objRat);

} // namespace palmora

/*
 * Runs a character whose execute control turns into a roll when there is nobody to kill, and whom
 * bullets do not hurt while the roll sprite shows.
 */
#include "combat/execution.hpp"
#include "player/roll.hpp"

namespace palmora {

/// The fan who dodges: a roll passes under bullets and blows.
struct objPlayerZebra : Kind<objPlayerZebra, Character> {
    static constexpr Traits traits = showing(sprZebraWalkUnarmed);

    Roll roll;
    FIELDS(roll)

    Nature nature() const override {
        // The roll is drawn without legs of its own.
        return {.legs = isRolling() ? Sprite{} : sprZebraLegs,
                .walkie = sprZebraWalkie,
                .spared = {kindOf<objEGangFat>, kindOf<objEMafiaFat>},
                .dogsShrugOffPunches = true};
    }

    bool isRolling() const { return sprite_index == sprZebraRoll; }
    void endRoll() override { roll.end(*this, sprZebraRoll); }

    void onExecute() override {
        // The kill has to be tried first, or each press near a victim would become a roll.
        if (!scrKill(*this))
            roll.start(*this, sprZebraRoll);
    }

    void step() override {
        // While the roll has the step, neither the carry countdown nor the base step runs.
        if (roll.step(*this, sprZebraRoll))
            return;
        countDownCarry();
        Base::step();
    }

    void shotBy(Instance& bullet) override {
        if (!isRolling())
            Base::shotBy(bullet);
    }
};

REGISTER_KINDS(objPlayerZebra);

} // namespace palmora

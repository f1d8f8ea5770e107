#include "assets/figures.hpp"
#include "combat/executions/blows.hpp"
#include "combat/executions/finishing_move.hpp"
#include "player/controls.hpp"

// Moves that repeat one short animation for a counted number of presses.

namespace palmora {

/// The victim's head is beaten on the floor, two to five times.
struct objPKillBash : Kind<objPKillBash, objKill> {
    static constexpr double ready = 3;

    int energie = 0; ///< Blows that he survives.
    FIELDS(energie)

    void create() override {
        Base::create();
        energie = 1 + randomIndex(4);
        image_index = ready;
    }

    void step() override { image_index = approach(image_index, ready, 0.25); }

    void keyPressed(Key key) override {
        if (!isOneOf(key, Key::Z, Key::MouseLeft) || image_index != ready)
            return;
        if (energie == 0)
            return lastBlow();
        strike(blows::bash);
        --energie;
        image_index = 0;
    }

private:
    void lastBlow() {
        strike(blows::lastBash);
        spawn(kindOf<objBloodPool>, {ahead(20).x, ahead(24).y});
        if (standIn)
            leaveCorpse(*standIn);
        else
            leaveCorpse(sprite == sprEGangDieBash ? sprEGangDeadBash : sprEMafiaDeadBash, 0, position());
        scrPlayerExecuteFinish();
    }
};

/// Three stabs of the son's knife.
struct objSonKillKnife : Kind<objSonKillKnife, objKill> {
    static constexpr int stabs = 3;

    void keyPressed(Key key) override {
        if (!isFireControl(key) || image_index != 0)
            return;
        image_index = 1;
        image_speed = 0.2;
        strike(blows::stab);
    }

    void animationEnd() override {
        rest();
        if (dead >= stabs)
            finishWithCorpse(3);
    }
};

REGISTER_KINDS(objPKillBash, objSonKillKnife);

} // namespace palmora

#include "assets/figures.hpp"
#include "combat/execution.hpp"
#include "combat/executions/blows.hpp"
#include "combat/executions/finishing_move.hpp"
#include "combat/executions/first_aid.hpp"
#include "combat/knocked_out.hpp"
#include "player/controls.hpp"
#include "player/player.hpp"
#include "runtime/system.hpp"

#include <cmath>
#include <optional>

// The writer's moves while he still holds back: he strikes blow by blow, and may stop before it is too late.

namespace palmora {

struct RestrainedMove : Extends<RestrainedMove, objKill> {
    double targetindex = 0; ///< The frame that the current swing runs to.
    FIELDS(targetindex)

    void draw() override {
        drawVictim(position() + Point{1, 1}, look().shadow());
        drawShadow();
        drawVictim(position(), look());
        drawSelf();
    }

protected:
    /// Each swing, or pair of punches, has this many frames of the victim's animation.
    static constexpr int victimFramesPerRound = 8;

    bool swinging() const { return image_index < targetindex; }
    void swingOn() { image_index += 0.5; }

    void leaveVictim(Fate fate) {
        if (fate == Fate::Released)
            putBack();
        else
            leaveCorpse(victimFrame(), fate);
        scrPlayerExecuteFinish(fate);
    }

    /// The press must not also make the new writer throw his weapon.
    void stopAt(Fate fate) {
        consumePress();
        leaveVictim(fate);
    }

private:
    void putBack() {
        objKnockedOut& body = spawn<objKnockedOut>(position());
        body.sprite_index = getup;
        body.direction = image_angle;
        body.image_angle = image_angle - 180;
        body.enemyx = enemyx;
        body.enemyy = enemyy;
        body.original = original;
    }
};

/// A bat, club or pipe: the first blow stuns, the second kills.
struct objWriterKillBlunt : Kind<objWriterKillBlunt, RestrainedMove> {
    static constexpr double impact = 4, swingEnd = 7;
    static constexpr std::array<Fate, 3> fateByBlows{Fate::Released, Fate::Unconscious, Fate::Killed};

    double victimFrame() const override { return image_index + (dead > 0 ? victimFramesPerRound : 0); }

    void keyPressed(Key key) override {
        if (isFireControl(key) && image_index == 0)
            targetindex = swingEnd;
        else if (isThrowControl(key) && !swinging())
            stopAt(fateByBlows[dead]);
    }

    void step() override {
        if (swinging()) {
            swingOn();
            if (image_index == impact)
                strike(dead == 0 ? blows::restrained : blows::tooFar);
        } else if (fateByBlows[dead] == Fate::Killed) {
            leaveVictim(Fate::Killed);
        } else {
            image_index = targetindex = 0;
        }
    }
};

/// Punches, left and right: the third stuns, the fourth kills. The casino's door guard is brought back with first aid.
struct objWriterKillPunch : Kind<objWriterKillPunch, RestrainedMove> {
    static constexpr Traits traits{.sprite = sprWriterKillPunch};
    static constexpr double punchFrames = 4, pairEnd = 8;
    static constexpr int stunningBlows = 3, killingBlows = 4;
    static constexpr double firstAidRate = 0.15, kneelingEnd = 44, pumpingEnd = 39;
    static constexpr int pumpingPasses = 2;

    int cpr = 0; ///< The pass of first aid that is to come or under way; 0 for none.
    FIELDS(cpr)

    double victimFrame() const override {
        if (shows(sprWriterCpr1))
            return 9;
        if (shows(sprWriterCpr2))
            return image_index;
        return image_index + dead / 2 * victimFramesPerRound;
    }

    void keyPressed(Key key) override {
        if (swinging() || !shows(sprWriterKillPunch))
            return;
        if (isFireControl(key) && image_index < pairEnd)
            targetindex = image_index + punchFrames;
        else if (isThrowControl(key) && cpr == 0)
            stopAt(dead < stunningBlows ? Fate::Released : Fate::Unconscious);
    }

    void step() override {
        if (shows(sprWriterKillPunch))
            punch();
        if (cpr > 0)
            giveFirstAid();
    }

    /// The steps until the guard is left to come round, counted once the punching is done.
    std::optional<double> firstAidLeft() const {
        if (cpr == 0 || shows(sprWriterKillPunch))
            return std::nullopt;
        const double pass = pumpingEnd / firstAidRate;
        if (shows(sprWriterCpr1))
            return (kneelingEnd - image_index) / firstAidRate + pumpingPasses * pass;
        return (pumpingEnd - image_index) / firstAidRate + (pumpingPasses - cpr) * pass;
    }

private:
    bool shows(Sprite animation) const { return sprite_index.get() == animation; }

    void play(Sprite animation) {
        sprite_index = animation;
        image_index = targetindex = 0;
    }

    void punch() {
        if (swinging()) {
            swingOn();
            if (image_index == targetindex - punchFrames / 2)
                strike(blows::restrained);
        } else if (dead >= killingBlows) {
            finishWithCorpse(15);
        } else if (targetindex == pairEnd) {
            image_index = targetindex = 0;
        }
    }

    void giveFirstAid() {
        if (shows(sprWriterKillPunch)) {
            if (dead >= killingBlows && !swinging())
                play(sprWriterCpr1);
        } else if (below(image_index, shows(sprWriterCpr1) ? kneelingEnd : pumpingEnd)) {
            image_index += firstAidRate;
        } else if (shows(sprWriterCpr1)) {
            play(sprWriterCpr2);
            sprite = sprEMafiaDeadCpr;
        } else if (cpr < pumpingPasses) {
            image_index = 0;
            ++cpr;
        } else {
            leaveVictim(Fate::Unconscious);
            spawn(kindOf<objAskForHelp>, position());
        }
    }
};

std::string firstAidPrompt() {
    for (const objWriterKillPunch& move : all<objWriterKillPunch>())
        if (const std::optional<double> steps = move.firstAidLeft())
            return "FIRST AID " + std::to_string(static_cast<int>(std::ceil(max(*steps, 0.0) / stepsPerSecond)));
    return {};
}

void executeCasinoGuard(Instance& writer, Instance& guard) {
    objWriterKillPunch& move = spawn<objWriterKillPunch>(guard.position());
    move.image_angle = guard.image_angle - 180;
    move.sprite = sprEMafiaDieWriter;
    move.cpr = 1;
    move.replace(dynamic_cast<objPlayer&>(writer));
    move.ammo = move.kills = 0;
    guard.destroy();
}

REGISTER_KINDS(objWriterKillBlunt, objWriterKillPunch);

} // namespace palmora

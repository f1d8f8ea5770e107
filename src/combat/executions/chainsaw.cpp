/*
 * Plays two long sawing animations that need no key press, advancing 0.15 of a frame per step and
 * drawing lots on each step for blood, gore and red mist at the blade. The derived moves supply
 * the direction of the gore through goreHeading and call the shared helpers from step. Nothing
 * here calls strike, so dead serves as the mark that the one big gush has happened. At the last
 * frame, end leaves stains and a corpse and brings the player back.
 */
#include "assets/figures.hpp"
#include "combat/blood.hpp"
#include "combat/executions/finishing_move.hpp"
#include "combat/launch.hpp"
#include "combat/smoke.hpp"

// The chainsaw's moves, which spray gore for as long as they run.

namespace palmora {

struct ChainsawMove : Extends<ChainsawMove, objKill> {
protected:
    static constexpr double rate = 0.15;
    static constexpr double gushFrame = 13;

    /// The direction of one piece of gore.
    virtual double goreHeading() const = 0;

    void fling(KindId gore, Point from) const {
        const double heading = goreHeading();
        launchFacing(gore, from, heading, random(1.5, 3));
    }

    static void mist(Point at, double heading) { puff(at, heading, redSmoke).image_blend = colours::red; }

    /// The saw reaches the neck, once.
    void gushOnCue(Point from, double heading) {
        if (dead > 0 || !above(image_index, gushFrame))
            return;
        dead = 1;
        for (int n = 0; n < 6; ++n)
            squirtBlood(from, around(heading, 20));
    }

    void end(Point stains, double corpseFrame) {
        for (int n = 0; n < 3; ++n)
            spawn(kindOf<objBigBlood>, stains);
        finishWithCorpse(corpseFrame);
    }
};

/// The saw runs up a lying body, and either on through the head or back down.
struct objPKillChainsaw : Kind<objPKillChainsaw, ChainsawMove> {
    static constexpr double endFrame = 17, turningFrame = 14;

    double goreHeading() const override {
        // Gives 65 to 115 degrees to either side of the body, chosen afresh on each call.
        const double side = 90 * randomSign();
        return around(image_angle + side, 25);
    }

    void step() override {
        const bool comesBack = sprite_index.get() == sprSwanKillChainsaw2;
        // Tested before the advance, with a return, so nothing more is flung once the move has
        // ended.
        if (atLeast(image_index, endFrame))
            return end(comesBack ? position() : ahead(victimHead), endFrame);

        image_index += rate;
        const bool turned = comesBack && image_index > turningFrame;
        // Until a turn, the blade moves 0.7 ahead per frame: frame 10 puts it 7 ahead of the move.
        const Point blade = ahead(0.7 * (turned ? turningFrame - image_index : image_index));
        if (oneIn(12))
            squirtBlood(blade, goreHeading());
        if (oneIn(12) && image_index < 10)
            fling(kindOf<objIntestine>, blade);
        if (oneIn(comesBack ? 11 : 10))
            fling(kindOf<objSplat>, blade);
        if (oneIn(16)) {
            // Kept in a variable because the mist both starts at this random point and heads along
            // the line from the move to it.
            const Point at = around(blade, 4);
            mist(at, directionTo(position(), at));
        }
        if (!comesBack)
            gushOnCue(ahead(14), image_angle);
    }
};

/// The saw pins a man to the wall, and everything flies back past the killer.
struct objPKillChainsawLean : Kind<objPKillChainsawLean, ChainsawMove> {
    static constexpr double endFrame = 13;

    double goreHeading() const override { return around(image_angle - 180, 40); }

    void step() override {
        if (atLeast(image_index, endFrame))
            return end(ahead(victimHead), endFrame);

        image_index += rate;
        const Point blade = ahead(8);
        if (oneIn(12))
            squirtBlood(blade, goreHeading());
        if (oneIn(10))
            fling(kindOf<objSplat>, blade);
        if (oneIn(13))
            fling(kindOf<objIntestine>, blade);
        if (oneIn(16)) {
            const Point at = around(blade, 4);
            mist(at, goreHeading());
        }
        // The cue and the end are both frame 13 here, so this has to follow the advance: a step
        // from 12.9 to 13.05 sets off the gush, and the next step ends the move.
        gushOnCue(blade, image_angle - 180);
    }
};

REGISTER_KINDS(objPKillChainsaw, objPKillChainsawLean);

} // namespace palmora

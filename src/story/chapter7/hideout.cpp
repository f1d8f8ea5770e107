#include "assets/chapter7.hpp"
#include "assets/figures.hpp"
#include "assets/portraits.hpp"
#include "assets/sounds.hpp"
#include "combat/launch.hpp"
#include "frame/sound.hpp"
#include "story/figures.hpp"
#include "story/scene.hpp"
#include "story/withheld_objective.hpp"

// Lev's rooms over the ice plant, where Osip asks to retire and is sent on one last collection.

namespace palmora {

/// The sample of Lev's new pills on the table. It is only on offer once he has handed it over.
struct objDrugSample : Kind<objDrugSample> {
    static constexpr Traits traits{.sprite = sprDrugSample, .depth = 1};
    static constexpr Point reachOffset{16, 0};

    bool on = false;
    double dir = 0;
    FIELDS(on, dir)

    void create() override { image_speed = 0; }

    void keyPressed(Key key) override {
        if (!isOneOf(key, Key::MouseLeft, Key::MouseRight) || !on || !livingPlayer() || !isPlayerAt(*this, reachOffset))
            return;
        sound_play(sndPickUpWeapon);
        destroy();
    }

    void draw() override {
        drawShadow({});
        drawSprite(sprite_index, 0, position() - Point{0, 1 + dsin(dir / 2)}, look());
        if (on)
            drawMarker(Way::Left, position() + Point{12, 0}, dir, 6);
    }
};

/// Lev on his couch. Osip has only to come level with it for the talk to begin, and the steel doors stay shut until
/// it is over.
struct objSonCouchHideout : Kind<objSonCouchHideout> {
    static constexpr Traits traits{.sprite = sprSonIdleCouch1};
    static constexpr int messages = 13;
    static constexpr double reach = 64;      ///< To the right of him; there is no bound to the left.
    static constexpr double bandHeight = 16; ///< Above and below him.
    static constexpr double poseRate = 0.15;
    static constexpr double lastPoseFrame = 3;

    enum State : int { LastMessage = messages, Released };

    int state = 0;  ///< The next message, then a State.
    bool on = true; ///< The arrow shows.
    double dir = 0;
    FIELDS(state, on, dir)

    void create() override { image_speed = 0; }

    bool isLevelWithHim() const {
        const objPlayer* player = livingPlayer();
        return player && player->x < x + reach && abs(player->y - y) < bandHeight;
    }

    void step() override {
        if (state == Released) {
            playTo(*this, 0, poseRate);
            return;
        }
        if (!isLevelWithHim())
            return;
        if (state < LastMessage)
            talk();
        if (state == LastMessage)
            waveAtTheSample();
    }

    void talk() {
        on = false;
        lockPlayerFacing(position(), 10);
        talkThrough(*this, state, messages);
        if (isTalking()) {
            animateWhileSpeaking(*this, sprFaceSon, 0.1);
            panBetweenPlayerAnd(*this, {40, 0});
        }
    }

    void waveAtTheSample() {
        if (const objConversation* last = first<objConversation>()) {
            image_speed = 0;
            playTo(*this, lastPoseFrame, poseRate);
            if (last->current == 1 && sprite_index == sprSonIdleCouch1)
                takePose(*this, sprSonIdleCouch2);
            return;
        }
        state = Released;
        for (objDrugSample& sample : all<objDrugSample>())
            sample.on = true;
        image_speed = 0;
        image_index = 0;
        releasePlayer();
        for (const KindId leaf : {kindOf<objSteelDoorH>, kindOf<objSteelDoorH2>})
            for (Instance& door : all(leaf))
                door.solid = false;
    }

    void draw() override {
        drawSelf();
        if (on)
            drawMarker(Way::Left, position() + Point{24, 0}, dir, 6);
    }
};

// ---- The son's men at ease. They take no notice of anyone. ----

namespace {

/// Plays and freezes in turns, whatever frame he is on.
struct TakingItEasy : Extends<TakingItEasy> {
    static constexpr double rate = 0.125;

    virtual double spell() const = 0;

    void create() override {
        image_speed = oneIn(2) ? 0 : rate;
        alarm[0] = spell();
    }
    void timer(int) override {
        image_speed = image_speed == 0 ? rate : 0;
        alarm[0] = spell();
    }
};

} // namespace

/// A Marakov man on the telephone.
struct objMafiaIdlePhone : Kind<objMafiaIdlePhone, TakingItEasy> {
    static constexpr Traits traits{.sprite = sprMafiaIdlePhone};
    double spell() const override { return random(120, 220); }
};

/// A Marakov man with a cigarette, who breathes out at the end of each drag.
struct objMafiaSmoke : Kind<objMafiaSmoke, TakingItEasy> {
    static constexpr Traits traits{.sprite = sprMafiaSmoke};
    double spell() const override { return random(220, 320); }

    void animationEnd() override {
        image_speed = 0;
        launchFacing(kindOf<objSmokeExhale>, position() + polar(4, image_angle), image_angle, 0.25);
    }
};

bool isCouchTalkAhead() {
    for (const objSonCouchHideout& son : all<objSonCouchHideout>())
        if (son.state != objSonCouchHideout::Released)
            return true;
    return false;
}

REGISTER_KINDS(objDrugSample, objSonCouchHideout, objMafiaIdlePhone, objMafiaSmoke);

} // namespace palmora

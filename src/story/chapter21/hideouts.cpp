#include "assets/figures.hpp"
#include "assets/sounds.hpp"
#include "frame/camera.hpp"
#include "frame/globals.hpp"
#include "frame/sound.hpp"
#include "player/player.hpp"
#include "runtime/snapshot.hpp"
#include "story/figures.hpp"
#include "story/scene.hpp"
#include "world/boxing_bag.hpp"

// Lev's later hideouts: the gym flat where Osip finds him at the bag, the same flat after the club, and the drink with
// the two hired men before the bank.

namespace palmora {

/// Lev at his heavy bag. He throws two punches a loop and rests between loops, until he turns to face Osip.
struct objSonIdleBox : Kind<objSonIdleBox> {
    static constexpr Traits traits{.sprite = sprSonIdleBox};
    static constexpr double loopRate = 0.2;
    static constexpr double punchFrames[] = {7, 12};
    static constexpr int firstRest = 60;

    void create() override {
        image_speed = 0;
        alarm[0] = firstRest;
    }

    bool isBoxing() const { return sprite_index == sprSonIdleBox; }

    void timer(int) override {
        if (isBoxing())
            image_speed = loopRate;
    }

    void step() override {
        for (const double frame : punchFrames)
            if (passesFrame(frame))
                punchTheBag();
    }

    void punchTheBag() {
        for (objBoxingBag& bag : all<objBoxingBag>())
            bag.hit(position());
    }

    void animationEnd() override {
        image_speed = 0;
        if (isBoxing())
            alarm[0] = firstRest + random(60);
    }

    void draw() override { drawFigure(*this); }
};

/// Osip, come up to the gym to talk Lev out of going to the club himself. He walks in from the lift, has his say, and
/// stays to watch Lev go.
struct objHenchmanEnter : Kind<objHenchmanEnter> {
    static constexpr Traits traits{.sprite = sprHenchmanWalkUnarmed};
    static constexpr int messages = 14;
    static constexpr int turnsToFaceOsip = 10; ///< From the message at which Lev stops boxing.
    static constexpr double standOff = 32;     ///< Below Lev, where Osip stops.

    enum State : int { WalkingIn = 0, LastMessage = messages };

    int state = WalkingIn; ///< Then the next message, then a State.
    int wait = 30;
    double legindex = 0;
    FIELDS(state, wait, legindex)

    void create() override {
        image_speed = 0;
        image_angle = 90;
        if (!isRestoring())
            scrCenterOn(position());
    }

    void step() override {
        objSonIdleBox* lev = first<objSonIdleBox>();
        if (state == WalkingIn)
            walkIn(lev);
        else if (state < LastMessage)
            talk();
        if (lev && state >= turnsToFaceOsip)
            turnToOsip(*lev);
        if (state == LastMessage && lev && !isTalking())
            handOver(*lev);
        else if (state == LastMessage && !lev)
            turnToPlayer(*this, 360);
    }

    void walkIn(const objSonIdleBox* lev) {
        scrCameraPan(*this, position() - Point{0, 32});
        if (lev && y > lev->y + standOff) {
            y -= 1;
            image_index += 0.1;
            legindex += 0.2;
            return;
        }
        image_index = 0;
        legindex = 0;
        if (lev)
            turnTo(*this, directionTo(position(), lev->position()), 5);
        if (countDown(wait)) {
            scrGetMessage(*this, 0);
            state = 1;
        }
    }

    void talk() {
        scrCameraPan(*this, position() + Point{64, -32});
        talkThrough(*this, state, messages);
    }

    /// Between two loops he leaves the bag and turns to Osip; no loop starts again on that sprite.
    void turnToOsip(objSonIdleBox& lev) const {
        if (lev.image_speed != 0)
            return;
        lev.sprite_index = sprSonWalkUnarmed;
        turnTo(lev, directionTo(lev.position(), position()), 10);
    }

    /// Lev is done listening: from here on he is the one who is played.
    void handOver(objSonIdleBox& lev) {
        global.style = SonStyle::Sword;
        becomePlayer(lev, kindOf<objSon>);
        global.done = true;
    }

    void draw() override {
        drawSprite(sprEMafiaLegs, legindex, position(), {.angle = image_angle});
        drawSelf();
    }
};

/// Lev back from the club, bleeding on the suede, and what he tells Osip about the bank. It asks its messages from
/// its draw handler, and lets Osip walk as soon as the last one is asked.
struct objSonHideout2Outro : Kind<objSonHideout2Outro> {
    static constexpr int lastMessage = 13;

    int state = -1; ///< The last message asked.
    FIELDS(state)

    void draw() override {
        if (state < lastMessage && !isTalking()) {
            for (Instance& osip : all(kindOf<objPlayerHenchman>)) {
                auto& henchman = *osip.as<objPlayer>();
                henchman.active = false;
                henchman.dir = 90;
            }
            ++state;
            scrGetMessage(*this, state);
        }
        if (state >= lastMessage)
            for (Instance& osip : all(kindOf<objPlayerHenchman>))
                osip.as<objPlayer>()->active = true;
    }
};

/// Lev and his two hired men, a glass each, before the bank. One speech, one drink, and they go.
struct objHideout3 : Kind<objHideout3> {
    static constexpr double drinkRate = 0.15;
    static constexpr double lastDrinkFrame = 19;

    enum State : int { Waiting, Drinking, Released };

    State state = Waiting;
    int wait = 30;
    FIELDS(state, wait)

    void create() override {
        if (isRestoring())
            return;
        if (objPlayer* lev = livingPlayer()) {
            lev->sprite_index = sprSonIdleDrinkVodka;
            lev->image_index = 0;
            lev->dir = 180;
        }
        lockPlayer();
        scrCenterOn(position());
    }

    void step() override {
        if (!countDown(wait))
            return;
        if (state == Waiting) {
            scrGetMessage(*this, 0);
            state = Drinking;
        } else if (state == Drinking && !isTalking()) {
            drink();
        }
    }

    void drink() {
        objPlayer* lev = livingPlayer();
        if (!lev)
            return;
        if (lev->image_index < lastDrinkFrame) {
            lev->image_index = min(lev->image_index + drinkRate, lastDrinkFrame);
            for (const KindId robber : {kindOf<objRobberVodka>, kindOf<objRobberVodkaBag>})
                for (Instance& glass : all(robber))
                    glass.image_index = min(glass.image_index + drinkRate, lastDrinkFrame);
            return;
        }
        state = Released;
        releasePlayer();
        lev->image_index = 0;
        lev->sprite_index = sprSonWalkUnarmed;
    }
};

REGISTER_KINDS(objSonIdleBox, objHenchmanEnter, objSonHideout2Outro, objHideout3);

} // namespace palmora

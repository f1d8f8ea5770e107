// The patrol that is waiting when the detective comes out of the mall.

#include "assets/sounds.hpp"
#include "frame/sound.hpp"
#include "player/hands.hpp"
#include "story/figures.hpp"
#include "story/police_aim.hpp"
#include "story/scene.hpp"

namespace palmora {

/// The officer in charge. He draws on the detective, is shown the badge, and apologises.
struct objPolicePoint : Kind<objPolicePoint> {
    static constexpr Traits traits{.sprite = sprPolicePoint};

    /// Up to Answer, also the number of the next message.
    enum class State { Challenge, Badge, Apology, Answer, Parting, Over };

    State state = State::Challenge;
    FIELDS(state)

    void create() override { image_speed = 0; }

    void roomStart() override {
        // Until global.done is set he stays hidden, and the cars and the other officers are left
        // as they were placed.
        visible = global.done;
        if (!global.done)
            return;
        for (Instance& car : all(kindOf<objPoliceCar>))
            car.visible = true;
        if (const Instance* doors = first(kindOf<objSlidingDoors>)) {
            const Point middle = doors->position() + Point{32, 0};
            image_angle = directionTo(position(), middle);
            for (Instance& officer : all<objPoliceAim>())
                officer.image_angle = directionTo(officer.position(), middle);
        }
    }

    void step() override {
        visible = global.done;
        objPlayer* cop = livingPlayer();
        if (!global.done || !cop || !isPlayerOutsideMall())
            return;
        // Repeated on each step while state is Challenge, Badge or Apology, so he stays held and
        // facing the officer. From Answer on nothing here renews the hold, which lets the active
        // flag set in letGo last.
        if (state < State::Answer) {
            cop->active = false;
            cop->dir = directionTo(cop->position(), position());
        }
        turnToPlayer(*this, 8);
        // The talk waits for the gun to reach its raised frame. Once standDown has changed the
        // sprite, the first test passes and the frames are no longer driven from here.
        const bool ready = sprite_index != sprPolicePoint || playTo(*this, gunRaised, 0.25);
        if (ready && !isTalking())
            goOn(*cop);
        // Played outside goOn so that the badge keeps coming up while a message is on screen.
        if (cop->sprite_index == sprCopBadge)
            playTo(*cop, badgeShown, 0.15);
    }

    void roomEnd() override { bgm_stop(sndStatic); }

private:
    static constexpr double gunRaised = 6;
    static constexpr double badgeShown = 19;

    // Takes one stage per call, pose first and then its message: in Apology (2) the officer stands
    // down, message 2 opens and state becomes Answer (3). Parting has no message, and Over returns
    // early, so the increment cannot run past it.
    void goOn(objPlayer& cop) {
        if (state == State::Over)
            return;
        if (state == State::Badge)
            reachForBadge(cop);
        else if (state == State::Apology)
            standDown();

        if (state == State::Parting)
            letGo(cop);
        else
            scrGetMessage(*this, static_cast<int>(state));
        state = static_cast<State>(static_cast<int>(state) + 1);
    }

    static void reachForBadge(objPlayer& cop) {
        scrDropWeapon(cop);
        takePose(cop, sprCopBadge);
    }

    void standDown() {
        // A separate random wait for each officer keeps them from all acting on the same count.
        for (objPoliceAim& officer : all<objPoliceAim>())
            officer.wait = randomCount(2, 30);
        takePose(*this, sprPoliceTalk);
        image_speed = 0.15;
    }

    void letGo(objPlayer& cop) {
        takePose(*this, sprPoliceWalk);
        takePose(cop, sprCopWalkUnarmed);
        cop.active = true;
    }
};

REGISTER_KINDS(objPolicePoint);

} // namespace palmora

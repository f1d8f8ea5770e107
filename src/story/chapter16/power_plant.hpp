#pragma once

#include "assets/figures.hpp"
#include "assets/frame.hpp"
#include "frame/actor.hpp"

// The last mission of the squad: the reactor hall where the door will not give, the general in the glass office who
// has heard what the sergeant has not, the lift that goes up in flames, and the long way out with a wounded man.

namespace palmora {

/// Runs the reactor hall: the lock that will not open, the shot in the office, the alarm, the lift and the blast.
struct objPowerPlantScene : Kind<objPowerPlantScene> {
    enum State : int { Waiting, Briefing, Shot, AfterShot, Doubts, Silence, Alarm, ToTheLift, Blast, Kneeling, Done };
    static constexpr double reach = 64;   ///< How close the sergeant comes to the lock-picker.
    static constexpr int alarmDelay = 60; ///< From the thunder to the siren.
    static constexpr double pulseRate = 0.025;

    int state = Waiting;
    int wait = 60;
    bool rumble = false; ///< The siren is going and the ground shakes.
    double amount = 0;   ///< The red of the alarm, 0 to 1.
    FIELDS(state, wait, rumble, amount)

    void step() override;
    void timer(int) override;
    void roomStart() override;
    void roomEnd() override;
    void draw() override;

private:
    void briefing();
    void walkToTheLift();
    void blowTheLift();
    void kneelBeside();
    void pointToTheSquad() const;
};

/// The general in the office, who stands up from his desk and shoots himself once the scene lets him.
struct objRussianGeneralSuicide : Kind<objRussianGeneralSuicide> {
    static constexpr Traits traits{.sprite = sprGarrisonGeneralSuicide};
    static constexpr double lastFrame = 8;
    static constexpr double shotFrame = 2;

    bool on = false;
    FIELDS(on)

    void create() override { image_speed = 0; }
    void step() override;
    void draw() override;
};

/// The lift that the squad was sent to, which goes up in smoke and fire while `on` is set, and only then.
struct objExplodingElevator : Kind<objExplodingElevator> {
    static constexpr Traits traits{.sprite = sprElevatorDown, .depth = 1};
    static constexpr double lastIndex = 20;
    static constexpr double indexRate = 0.33;

    bool on = false;
    double amount = 0; ///< How thick the smoke is, 0 to 1.
    double index = 0;  ///< The explosion's frame.
    double dir = 0;    ///< The phase of the smoke's pulsing.
    FIELDS(on, amount, index, dir)

    void create() override { image_speed = 0; }
    void draw() override;

private:
    /// The centre of the cabin, which the sprite has at its top left corner.
    Point middle() const;
    void drawSmoke();
    void drawFire();
};

/// Keeps the siren going and the ground shaking through the rooms after the blast.
struct objPowerPlantExplosions : Kind<objPowerPlantExplosions> {
    void step() override;
    void roomStart() override;
    void roomEnd() override;
};

// ---- The squad at the reactor ----

/// Deacon, on his knees at the lock of the reactor door, working it with his picks.
struct objSquadBlackPickLock : Kind<objSquadBlackPickLock, Actor> {
    static constexpr Traits traits{.sprite = sprSquadBlackPickLock};
    void create() override;
    void draw() override;
};

/// Biscuit, standing guard over the lock-picker with his shotgun, shifting his weight now and then.
struct objSquadFatIdleGun : Kind<objSquadFatIdleGun, Actor> {
    static constexpr Traits traits{.sprite = sprSquadFatIdleGun};
    void create() override;
    void timer(int) override;
    void animationEnd() override;
    void draw() override;
};

/// The third man of the squad. Thrown across the hall by the blast, he lies calling for help until the sergeant picks
/// him up. The slide stops at the first solid thing or at the room's edge, so he never lands out of reach.
struct objSquadJacketPowerPlant : Kind<objSquadJacketPowerPlant, Actor> {
    static constexpr Traits traits{.sprite = sprSquadJacketWalkUnarmed};
    void create() override;
    void timer(int) override;
    void step() override;
    void animationEnd() override;
    void draw() override;

    /// Whether he is lying where the blast threw him.
    bool isDown() const;

private:
    void slide();
    void pickUpIfHeld();
};

/// The wounded man at the cave mouth: the sergeant calls it in, steps up to him, and hands him the photograph.
struct objJacketThanks : Kind<objJacketThanks> {
    static constexpr Traits traits{.sprite = sprSquadJacketThanks};
    enum State : int { Calling, AtTheMarker, Thanking, Photo, Handover, Leaving };
    static constexpr int lastCall = 3;      ///< The messages of the call on the walkie-talkie.
    static constexpr double thanked = 7;    ///< His frame at the end of his first gesture ...
    static constexpr double tookPhoto = 10; ///< ... and once he holds the photograph.
    static constexpr double handedOver = 6; ///< The sergeant's.
    static constexpr double rate = 0.15;
    static constexpr double songFade = 0.005;
    static constexpr double fadeStretch = 14.5;

    int state = Calling;
    int wait = 60;
    double dir = 0;
    double vol = 1;
    double viewspeed = 0;
    FIELDS(state, wait, dir, vol, viewspeed)

    void create() override;
    void timer(int) override;
    void step() override;
    void draw() override;

private:
    /// Whether the sergeant stands at his side, with a button held.
    bool isHeldBeside() const;
    void callIn();
    void leave();
};

} // namespace palmora

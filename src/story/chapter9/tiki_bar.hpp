#pragma once

#include "assets/chapter9.hpp"
#include "assets/figures.hpp"
#include "player/player.hpp"
#include "story/figures.hpp"

// The bar on the island, the night before the ambush. The sergeant drinks with his squad, a writer from the mainland
// asks him about the war, and a photographer takes his picture with Quillon; then the jeep takes them to camp.

namespace palmora {

/// The sergeant on his stool, standing in for the player while the squad talks. He gets up, and is the player.
struct objWarZazed : Kind<objWarZazed, objPlayer> {
    static constexpr Traits traits{.sprite = sprZazedSitBar};
    static constexpr int barTalkEnd = 5;    ///< Stages 0 to 4 ask messages 5 to 9.
    static constexpr int barTalkOffset = 5; ///< From the stage to its message.
    enum : int { StandUp = barTalkEnd, TurnAway, WalkAway };

    int state = 0;
    bool seat = true; ///< The stool has not been pushed back yet.
    FIELDS(state, seat)

    void create() override;
    void step() override;
    void draw() override { drawFigure(*this); }

private:
    void standUp();
    void walkAway();
};

/// The writer from the mainland, who interviews the sergeant and sets up the photograph.
struct objWarWriter : Kind<objWarWriter> {
    static constexpr Traits traits{.sprite = sprWarWriter1};
    static constexpr int interviewEnd = 3; ///< Stages 0 to 2 ask messages 0 to 2.
    static constexpr int afterwordOffset = 4;
    enum : int {
        WalkToSpot = interviewEnd,
        Comrade,
        Pose,
        Shot,
        Afterword, ///< Stages 7 and 8 ask messages 3 and 4.
        Finish = Afterword + 2,
        Release,
        WaitForPrint,
        Done
    };
    /// Where the sergeant stands for the picture: x anywhere from 312 to 314, y exactly 356.
    static constexpr double spotLeft = 312, spotRight = 314, spotY = 356;

    int state = 0;
    double dir = 0; ///< The way the sergeant faces for the picture.
    double playerx = 0, playery = 0;
    double marker = 0; ///< The phase of the arrow over him while he waits for the sergeant.
    FIELDS(state, dir, playerx, playery, marker)

    void create() override;
    void step() override;
    void animationEnd() override;
    void draw() override;

private:
    void interview(objPlayer& player);
    void walkToSpot(objPlayer& player);
    void bringComrade(objPlayer& player);
    void pose(objPlayer& player);
    void shoot();
    void afterword(objPlayer& player);
    void finish(objPlayer& player);
    void release(objPlayer& player);
    void waitForPrint(objPlayer& player);
    void lookOn(const objPlayer& player);
};

/// The photographer with the instant camera. Once the picture is taken he holds the print out to be taken.
struct objWarPhotographer : Kind<objWarPhotographer> {
    static constexpr Traits traits{.sprite = sprWarPhotographerPhoto1};
    static constexpr double rate = 0.125;
    static constexpr double reach = 48;

    bool state = false; ///< The sergeant has taken the print.
    double marker = 0;  ///< The phase of the arrow over him while the print is held out.
    FIELDS(state, marker)

    void create() override { image_speed = rate; }
    void timer(int) override;
    void animationEnd() override;
    void keyPressed(Key key) override;
    void step() override;
    void draw() override;

    /// One step of getting the camera ready and aiming it at the sergeant.
    void frame(Point subject);
    bool isReady(Point subject) const;
};

/// Quillon, smoking at the bar until the sergeant is on his feet; then he follows him, into the picture and the jeep.
struct objWarJacket : Kind<objWarJacket, Follower> {
    static constexpr Traits traits{.sprite = sprSquadJacket1Idle, .solid = true};
    static constexpr int exhaleTimer = 0;
    static constexpr int dragTimer = 1;

    void create() override;
    void timer(int number) override;
    void animationEnd() override;
    void step() override;
    void draw() override;

    bool isWalking() const;
};

/// A stool at the bar. It skids back when the one on it gets up.
struct objTikiChair : Kind<objTikiChair> {
    static constexpr Traits traits{.sprite = sprTikiChair, .depth = 3};

    void create() override { image_speed = 0; }
};

/// An off-duty soldier at the bar, whom the others turn to.
struct objUSASoldier : Kind<objUSASoldier> {
    void create() override { image_speed = 0; }
    void draw() override { drawFigure(*this); }
};

} // namespace palmora

#pragma once

#include "frame/globals.hpp"
#include "presentation/tv_static.hpp"

namespace palmora {

/// The level controller. One stands in every level room: it fades the picture in and out, carries out changes of room,
/// decides when the floor is clear, places the aim point and draws everything that lies over the picture.
struct objEffector : Kind<objEffector, NoiseCarrier> {
    static constexpr double fullPicture = 180; ///< The `amount` at which nothing is veiled.
    static constexpr double panelHidden = 160; ///< How far a HUD panel slides to leave the view.

    // ---- The change of room. Ask for one with requestRoom(). ----
    bool fade = false; ///< The room is being left.
    double amount = 0; ///< 0 is black. A fade-out takes 15 a step, so adding less than that each step draws it out.
    int wait = 0;      ///< Frames of black before the fade-in.
    bool next = false; ///< At black, go to `nextroom`. With neither this nor `restart`, the floor is reloaded.
    Room nextroom;
    bool newsong = false; ///< At black, stop all sound and start `song`.
    Song song;
    bool stopsong = false;
    bool restart = false; ///< At black, restart the whole game.

    // ---- The floor ----
    bool clear = false;
    int roomkills = 0;
    int kills = 0;         ///< The writer's.
    double killamount = 0; ///< The strength of the writer's berserk overlay, 0 to 1.

    // ---- Overlays ----
    bool drawrestart = false; ///< R is on offer.
    double text_y = 0;        ///< How far the restart prompt has risen.
    double coldir = 0;
    double scratch = 0;    ///< The strength of the tape glitch.
    double whitealpha = 0; ///< The strength of the white flash.

    // ---- Dialogue. The portrait is drawn at the controller's own scale. ----
    Sprite sprite, lastsprite; ///< The faces of this page and of the one before.
    double blackx = 0;         ///< The black bars, 0 to 45.
    double phonex = 0;
    double index = 0; ///< The portrait's frame.
    int conversationwait = 0;
    int talked = 0; ///< The next message of a radio or phone call.

    // ---- HUD and tutorial captions ----
    double scorex = panelHidden, ammox = -panelHidden, combox = -panelHidden;
    double dir = 0;
    double blink = 0;
    std::string lasttutorial;

    double lastleftx = 0, lastlefty = 0; ///< Where the aiming stick was last pushed.
    Ref<> aimedFor;                      ///< The character whose facing was taken as the first direction of the stick.

    FIELDS(fade, amount, wait, next, nextroom, newsong, song, stopsong, restart, clear, roomkills, kills, killamount,
           drawrestart, text_y, coldir, scratch, whitealpha, sprite, lastsprite, blackx, phonex, index,
           conversationwait, talked, scorex, ammox, combox, dir, blink, lasttutorial, lastleftx, lastlefty, aimedFor)

    void create() override;
    void roomStart() override;
    void beginStep() override;
    void timer(int) override;
    void keyPressed(Key key) override;
    void endStep() override;
    void draw() override;

private:
    void fadeOut();
    void leave();
    void answerRestartKey();
};

/// Null in menus and on cards.
inline objEffector* effector() {
    return first<objEffector>();
}

// All of these do nothing in a room without a level controller.

/// Whether a fade-out is under way. Test it to ask for a room only once.
bool isLeavingRoom();
/// Fades out and enters the room, with the music playing on.
void requestRoom(Room room);
/// The same, fading the music out too and starting that song (or none) on arrival.
void requestRoom(Room room, Song song);
/// Gives back part of the 15 that a fade-out loses in a step. Call it in every step.
void slowFadeOut(double amount);
/// Counts toward the room's kill target.
void countRoomKill();
void flashWhite();

} // namespace palmora

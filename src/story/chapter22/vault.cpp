#include "assets/figures.hpp"
#include "assets/player.hpp"
#include "assets/portraits.hpp"
#include "assets/songs.hpp"
#include "assets/sounds.hpp"
#include "frame/camera.hpp"
#include "frame/globals.hpp"
#include "frame/sound.hpp"
#include "player/player.hpp"
#include "story/figures.hpp"
#include "story/scene.hpp"
#include "world/shade.hpp"

// The bank's vault, where the cold comes out of the walls. Lev walks in with the money and finds his father waiting,
// and behind him the old man, who gets up when the talk is over.

namespace palmora {

/// Lev's grandfather, sat against the deposit boxes. The vault scene raises him frame by frame.
struct objGrandFather : Kind<objGrandFather> {
    static constexpr Traits traits{.sprite = sprGrandFatherRise, .mask = sprMask};

    void create() override { image_speed = 0; }
    void draw() override { drawFigure(*this); }
};

/// Lev's dead father, who runs the scene in the vault: the walk in, the talk, the old man rising, the fade.
struct objFather : Kind<objFather> {
    static constexpr Traits traits{.sprite = sprFatherTalk, .mask = sprMask};
    static constexpr double threshold = 224; ///< Lev is walked in as far as this.
    static constexpr Point lookPastHim{-32, 0};
    static constexpr int firstTalk = 6;
    static constexpr int secondTalk = 9;
    static constexpr double risenFrame = 17;
    static constexpr double fadeDrag = 12.5;

    enum State : int { OldManRises = firstTalk, SecondTalk, Fading = secondTalk + 1 };

    int state = 0;     ///< The next message, or a State.
    double amount = 0; ///< How far the shade has eased, 0 to 1.
    FIELDS(state, amount)

    void create() override { image_speed = 0; }

    void step() override {
        if (walkLevIn())
            return;
        if (state < OldManRises)
            firstTalkStep();
        else if (state == OldManRises)
            raiseOldMan();
        else if (state < Fading)
            secondTalkStep();
        else if (!isTalking())
            fadeToScore();
        followFaces();
    }

    /// Answers true while Lev is still being walked in, and nothing else of the scene runs.
    bool walkLevIn() {
        if (state != 0)
            return false;
        objPlayer* lev = livingPlayer();
        if (!lev)
            return true; // Nobody to talk to yet.
        if (lev->x >= threshold)
            return false;
        lockPlayerFacing(0.0);
        lev->x += 1;
        lev->image_index += 0.1;
        lev->legindex += 0.2;
        scrCameraPan(*this, position() + lookPastHim);
        return true;
    }

    void firstTalkStep() {
        easeShade();
        talkThrough(*this, state, OldManRises);
    }

    /// States 7 to 9 ask for messages 6 to 8.
    void secondTalkStep() {
        if (isTalking())
            return;
        scrGetMessage(*this, state - 1);
        ++state;
    }

    void easeShade() {
        for (objShade& shade : all<objShade>())
            shade.color = mix(colours::white, colours::grey, amount);
        amount = min(amount + 0.05, 1.0);
    }

    void raiseOldMan() {
        if (isTalking())
            return;
        objGrandFather* oldMan = first<objGrandFather>();
        if (oldMan && oldMan->image_index < risenFrame) {
            oldMan->image_index = min(oldMan->image_index + 0.2, risenFrame);
            return;
        }
        spawn(kindOf<objNightmareLight>, {0, 0});
        sound_play(sndThunder);
        scrPlaySong(musDream);
        destroyAll<objShade>();
        state = SecondTalk;
    }

    void fadeToScore() {
        global.level = rmCrimeScene3Floor1;
        requestRoom(rmScore, musScoreScreen);
        slowFadeOut(fadeDrag);
    }

    void followFaces() {
        if (!isTalking())
            return;
        if (isSpeaking(sprFaceDudavov)) {
            if (const objGrandFather* oldMan = first<objGrandFather>())
                scrCameraPan(*this, oldMan->position());
        }
        if (isSpeaking(sprFaceFather)) {
            scrCameraPan(*this, position());
            image_index += 0.1;
        } else {
            image_index = 0;
        }
    }

    void draw() override { drawFigure(*this); }
};

REGISTER_KINDS(objGrandFather, objFather);

} // namespace palmora

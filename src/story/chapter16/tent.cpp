#include "assets/chapter16.hpp"
#include "assets/figures.hpp"
#include "assets/portraits.hpp"
#include "assets/songs.hpp"
#include "assets/sounds.hpp"
#include "editor/custom_level.hpp"
#include "frame/globals.hpp"
#include "frame/sound.hpp"
#include "player/player.hpp"
#include "story/figures.hpp"
#include "story/generals.hpp"
#include "story/scene.hpp"
#include "world/rain.hpp"

// The camp on the night before the power plant. The squad talks round the fire about going home; the storm breaks,
// and the general comes out of his tent in the panther's head, with blood on his face under it.

namespace palmora {

/// The panther's head that the general lets fall in front of his tent.
struct objPantherFace : Kind<objPantherFace> {
    static constexpr Traits traits{.sprite = sprPantherFace, .depth = 3};
    void create() override { image_speed = 0; }
    void draw() override { drawSpriteWithShadow(sprite_index, image_index, position(), {.angle = image_angle}); }
};

/// Runs the night in the camp, from the first words round the fire to the walk of the general into the dark.
struct objTentScene : Kind<objTentScene> {
    enum State : int { Drift, Talk, ComesOut, ArmsUp, Unmasked };
    static constexpr double rate = 0.15;
    static constexpr double legRate = 0.2;
    static constexpr int stormSong = 12; ///< In the song table.
    static constexpr int morningSong = 31;
    static constexpr double fadeStretch = 12.5; ///< Of the 15 a fade takes in a step.
    static constexpr double maskDown = 12;      ///< The last frame of the mask's fall.

    int state = Drift;
    int current = 0;
    int wait = 75;
    bool done = false; ///< The general has turned to go.
    FIELDS(state, current, wait, done)

    void step() override {
        auto* general = first<objGeneralCrazy>();
        switch (state) {
        case Drift: drift(); break;
        case Talk: talkRoundTheFire(); break;
        case ComesOut: comeOut(*general); break;
        case ArmsUp: raiseArms(*general); break;
        case Unmasked: dropMask(*general); break;
        default: break;
        }
        if (general && current >= 9)
            walkAway(*general);
        if (isTalking())
            panToWhoeverSpeaks();
    }

    void drift() {
        view.y += 1;
        if (countDown(wait)) {
            scrGetMessage(*this, 0);
            current = 1;
            wait = 30;
            state = Talk;
        }
    }

    void talkRoundTheFire() {
        if (current < 5) {
            talkThrough(*this, current, 5);
            return;
        }
        if (isTalking() || !countDown(wait))
            return;
        breakTheStorm();
    }

    void breakTheStorm() {
        if (objEffector* controller = effector())
            controller->whitealpha = 1;
        sound_play(sndLightning1);
        scrPlaySong(songfile[stormSong]);
        const Instance* tent = first(kindOf<objSoldierTent>);
        const Point door = tent ? tent->position() : position();
        Instance& general = spawn<objGeneralCrazy>({door.x, door.y - 96});
        general.sprite_index = sprGeneralWalkPanther;
        general.image_angle = 270;
        state = ComesOut;

        auto& rain = spawn<objRain>(position());
        rain.areas = 3;
        rain.areax1 = {96, 232, 152};
        rain.areay1 = {64, 128, 296};
        rain.areax2 = {232, 328, 488};
        rain.areay2 = {232, 232, 408};

        getUp();
    }

    /// The squad comes to its feet round the fire.
    void getUp() {
        for (Instance& fat : all(kindOf<objSquadFatLean>))
            fat.sprite_index = sprSquadFatStand;
        for (Instance& black : all(kindOf<objSquadBlackLean>)) {
            black.sprite_index = sprSquadBlackStand;
            black.image_angle = 90;
            black.y = black.y + 4;
        }
        for (objZazedSitGround& sergeant : all<objZazedSitGround>()) {
            sergeant.sprite_index = sprZazedWalkUnarmed;
            sergeant.image_angle = 90;
            sergeant.y = sergeant.y + 4;
        }
        for (Instance& jacket : all(kindOf<objSquadJacket1>)) {
            jacket.sprite_index = sprSquadJacketWalkUnarmed;
            jacket.image_speed = 0;
            jacket.image_index = 0;
        }
    }

    void comeOut(objGeneralCrazy& general) {
        const Instance* tent = first(kindOf<objSoldierTent>);
        if (tent && general.y < tent->y - 24) {
            general.y = general.y + 1;
            general.image_index = general.image_index + rate;
            general.legindex += legRate;
            return;
        }
        general.image_index = 0;
        general.legindex = 0;
        general.sprite_index = sprGeneralRaiseArms;
        state = ArmsUp;
    }

    void raiseArms(objGeneralCrazy& general) {
        constexpr double armsUp = 5;
        if (general.image_index < armsUp) {
            general.image_index = std::min(armsUp, general.image_index + rate);
            return;
        }
        if (current < 7) {
            talkThrough(*this, current, 7);
            return;
        }
        if (isTalking())
            return;
        general.sprite_index = sprGeneralDropMask;
        general.image_index = 0;
        state = Unmasked;
    }

    void dropMask(objGeneralCrazy& general) {
        if (general.sprite_index == sprGeneralDropMask) {
            general.image_index = std::min(maskDown, general.image_index + rate);
            scrSongVolume(1 - general.image_index / 13);
            if (general.image_index >= maskDown) {
                general.image_index = 0;
                general.sprite_index = sprGeneralWalkBlood;
                scrPlaySong(musReelshade);
                spawn<objPantherFace>(general.position());
            }
            return;
        }
        if (current < 10) {
            talkThrough(*this, current, 10);
            return;
        }
        if (!isTalking())
            leaveForTheMorning();
    }

    void leaveForTheMorning() {
        if (!isLeavingRoom())
            requestRoom(rmCamp3Day, songfile[morningSong]);
        slowFadeOut(fadeStretch);
    }

    /// From message 8 on he turns his back on them and walks off up the camp, and away to the right.
    void walkAway(objGeneralCrazy& general) {
        if (!done && !nearly(general.image_angle.get(), 90.0)) {
            turnTo(general, 90, 5);
            return;
        }
        done = true;
        general.y = general.y - 1;
        general.image_index = general.image_index + rate;
        general.legindex += legRate;
        if (general.y < 272) {
            general.x = general.x + 1;
            general.image_angle = 45;
        }
    }

    void panToWhoeverSpeaks() const {
        const Speaker cast[] = {{sprFaceZazed, kindOf<objZazedSitGround>},
                                {sprFaceBlackSquad, kindOf<objSquadBlackLean>},
                                {sprFaceFatSquad, kindOf<objSquadFatLean>},
                                {sprFaceGeneralPanther, kindOf<objGeneralCrazy>},
                                {sprFaceGeneralBlood, kindOf<objGeneralCrazy>}};
        panToSpeaker(*this, cast);
    }
};

REGISTER_KINDS(objPantherFace, objTentScene);

} // namespace palmora

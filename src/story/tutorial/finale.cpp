#include "assets/figures.hpp"
#include "assets/songs.hpp"
#include "assets/sounds.hpp"
#include "assets/story.hpp"
#include "frame/camera.hpp"
#include "frame/checkpoint.hpp"
#include "frame/sound.hpp"
#include "story/figures.hpp"
#include "story/scene.hpp"

namespace palmora {

namespace {

/// One of the levels that the finale's light passes through, and how fast it comes and goes.
struct Dimmer {
    double& level;
    double full, rise, fall;
};

} // namespace

/// The film's big killing. Under cover of its red light it carries the view over to the set where it was shot, and
/// there directs the scene until the director walks in.
struct objPKillFinale : Kind<objPKillFinale> {
    enum class Stage { FindingDirector, FindingActors, Cue, Over };

    static constexpr Traits traits{.sprite = sprPigKillFinale, .depth = -1000, .persistent = true};
    static constexpr double lastFrame = 13;
    static constexpr double panFraction = 0.05;

    double alpha = 0;  ///< The strength of the burst behind the two,
    double index = 0;  ///< and its frame.
    double amount = 0; ///< The strength of the red over the room.
    double dir = 0;    ///< The phase of its pulse.
    int wait = 45;     ///< The hold on the last blow.
    int wait2 = 45;    ///< The length of a pan.
    bool on = true;    ///< Still inside the film.
    bool done = false; ///< The actors have got up.
    Stage stage = Stage::FindingDirector;
    double viewx = 0, viewy = 0;
    FIELDS(alpha, index, amount, dir, wait, wait2, on, done, stage, viewx, viewy)

    void create() override {
        image_speed = 0;
        sound_play(sndHeartBeat);
        sound_play(sndLevelComplete);
        scrPlaySong(musLevelClear);
    }

    void step() override {
        if (on && playTo(*this, lastFrame, 0.125) && countDown(wait)) {
            on = false;
            viewx = view.x;
            viewy = view.y;
            custom_room_goto_next();
        }
        if (stage == Stage::Cue) {
            spawn(kindOf<objDirectorWalk>, {472, view.y - 24});
            stage = Stage::Over;
        }
    }

    void roomStart() override {
        view.x = viewx;
        view.y = viewy;
        if (objEffector* controller = effector()) {
            controller->fade = false;
            controller->amount = objEffector::fullPicture;
        }
    }

    void draw() override {
        workDimmers();
        drawLight();
        if (!done)
            drawSelf();
        if (on || alpha > 0)
            return;
        if (stage == Stage::FindingDirector)
            findDirector();
        else if (stage == Stage::FindingActors && !isTalking())
            findActors();
    }

private:
    /// They come up one after the other, and go down in the opposite order.
    void workDimmers() {
        const Dimmer dimmers[] = {{alpha, 1, 0.05, 0.1}, {index, 12, 0.5, 1}, {amount, 1, 0.05, 0.1}};
        const int last = static_cast<int>(std::size(dimmers)) - 1;
        for (int turn = 0; turn <= last; ++turn) {
            const Dimmer& dimmer = dimmers[on ? turn : last - turn];
            const double goal = on ? dimmer.full : 0;
            if (dimmer.level == goal)
                continue;
            dimmer.level = approach(dimmer.level, goal, on ? dimmer.rise : dimmer.fall);
            if (nearly(dimmer.level, goal))
                dimmer.level = goal;
            return;
        }
    }

    void drawLight() {
        using namespace colours;
        constexpr double margin = 20;
        const double dim = 0.3 + 0.15 * dcos(dir);
        dir += 5;
        drawRectangle({view.x - margin, view.y - margin, view.x + view.width + margin, view.y + view.height + margin},
                      Tint::vertical(mix(red, black, dim), mix(maroon, black, dim)), amount);
        if (alpha > 0) {
            const Blending darken(Blend::Subtract);
            drawSprite(sprFinaleLight, index, position(), {1.2, 1.2, view.angle, mix(black, white, alpha)});
        }
    }

    static void panTo(KindId kind, Point offset) {
        if (const Instance* subject = first(kind))
            easeViewToward(subject->position() + offset, panFraction);
    }

    void findDirector() {
        panTo(kindOf<objDirector>, {0, view.height / 2 - 160});
        if (!countDown(wait2))
            return;
        for (Instance& member : all(kindOf<objFilmCrew>))
            member.visible = true;
        scrGetMessage(*this, 0);
        sound_play(sndDirector);
        done = true;
        wait2 = 60;
        stage = Stage::FindingActors;
    }

    void findActors() {
        panTo(kindOf<objTVParty4>, {64, view.height / 2 - view.height / 2.5});
        if (countDown(wait2))
            stage = Stage::Cue;
    }
};

REGISTER_KINDS(objPKillFinale);

} // namespace palmora

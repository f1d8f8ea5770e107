#include "assets/figures.hpp"
#include "assets/songs.hpp"
#include "assets/story.hpp"
#include "frame/story.hpp"
#include "frame/walls.hpp"
#include "story/figures.hpp"
#include "story/scene.hpp"

// The people behind the camera of Hog Tide.

namespace palmora {

/// A hand or an actor between takes. Each frame of the crew's sprite is another person.
struct objFilmCrew : Kind<objFilmCrew> {
    static constexpr Traits traits{.sprite = sprFilmCrew};

    void create() override { image_speed = 0; }
    void draw() override { drawFigure(*this); }
};

/// The star, getting his breath back. He is hidden with the crew while the killing is still on show.
struct objPigButcherIdle : Kind<objPigButcherIdle, objFilmCrew> {
    static constexpr Traits traits{.sprite = sprPigButcherIdle};

    void create() override { image_speed = 0.1; }
};

/// The director in her chair.
struct objDirector : Kind<objDirector> {
    static constexpr Traits traits{.sprite = sprDirector};

    void create() override {
        image_speed = 0;
        if (!inRoom(rmTutorialFloor2MovieSet))
            return;
        image_angle = 270;
        for (Instance& member : all<objFilmCrew>())
            member.visible = false;
    }
};

/// The director on her feet. On the first set she gives her notes and opens the first act; elsewhere a scene walks her.
struct objDirectorWalk : Kind<objDirectorWalk> {
    static constexpr Traits traits{.sprite = sprDirectorWalk};
    static constexpr double mark = 96;
    static constexpr int notes = 1;

    int talked = notes; ///< The next message.
    FIELDS(talked)

    void create() override {
        image_speed = 0;
        image_angle = 270;
    }

    void step() override {
        if (!inRoom(rmTutorialFloor2MovieSet))
            return;
        if (y < mark) {
            y += 1;
            image_index += 0.15;
        } else if (talkThrough(*this, talked, notes + 1)) {
            openFirstAct();
        }
    }

    void draw() override { drawFigure(*this); }

private:
    static void openFirstAct() {
        for (Instance& finale : all(kindOf<objPKillFinale>))
            finale.persistent = false;
        setActCard(Act::Exposition);
        setSceneCard("DOWN UNDER", "1ST SCENE");
        requestRoom(rmPart, musFansHeadquarters);
    }
};

/// The cameraman, who checks his focus now and then.
struct objCameraman : Kind<objCameraman, IdleFigure> {
    static constexpr Traits traits{.sprite = sprCameraman};

    void create() override {
        Base::create();
        alarm[0] = random(100, 200);
        if (const Instance* star = inRoom(rmTutorialFloor2MovieSet) ? first<objPigButcherIdle>() : nullptr)
            image_angle = directionTo(position(), star->position());
    }

    void timer(int number) override {
        Base::timer(number);
        alarm[0] = random(200, 400);
    }
};

/// The cleaner, who is never done with the stage blood.
struct objCleaner : Kind<objCleaner> {
    static constexpr Traits traits{.sprite = sprCleaner};

    void create() override { image_speed = IdleFigure::idleRate; }
};

/// The television in the film's last room. The camera comes back to it after the take.
struct objTVParty4 : Kind<objTVParty4, objFurniture> {
    static constexpr Traits traits{.sprite = sprTVParty4, .depth = 2, .solid = true};

    void create() override { image_speed = 0.2; }
};

REGISTER_KINDS(objFilmCrew, objPigButcherIdle, objDirector, objDirectorWalk, objCameraman, objCleaner, objTVParty4);

} // namespace palmora

#include "assets/figures.hpp"
#include "assets/sounds.hpp"
#include "assets/vehicles.hpp"
#include "frame/effector.hpp"
#include "frame/sound.hpp"
#include "frame/story.hpp"
#include "player/player.hpp"
#include "story/chapter9/tiki_bar.hpp"

// The squad's jeep outside the bar. It takes the sergeant, and Quillon after him, whenever he climbs in.

namespace palmora {

/// The jeep's roll bar and canvas, over whoever sits in it.
struct objMilitaryJeepUSARoof : Kind<objMilitaryJeepUSARoof> {
    static constexpr Traits traits{.sprite = sprMilitaryJeepUSARoof, .depth = -2};

    void create() override { image_speed = 0; }
};

struct objMilitaryJeepUSA : Kind<objMilitaryJeepUSA> {
    static constexpr Traits traits{
        .sprite = sprMilitaryJeepUSA, .mask = sprMilitaryJeepUSAMask, .depth = 2, .solid = true};
    static constexpr double seatReach = 12; ///< How near its middle he walks before he is in.
    static constexpr double climbPace = 2;

    bool enter = false;      ///< He has touched it.
    bool startsound = false; ///< The engine has turned over.
    int start = 30;          ///< Steps of engine before it drives off.
    Ref<objMilitaryJeepUSARoof> bottom;
    FIELDS(enter, startsound, start, bottom)

    void create() override {
        image_speed = 0;
        auto& roof = spawn<objMilitaryJeepUSARoof>(position());
        roof.image_angle = image_angle;
        bottom = roof;
    }

    void step() override {
        if (speed > 0)
            return;
        mask_index = sprite_index;
        objPlayer* sergeant = livingPlayer();
        if (sergeant && overlaps(*sergeant))
            enter = true;
        if (enter)
            takeIn(sergeant);
        mask_index = sprMilitaryJeepUSAMask;
    }

    void draw() override {
        const Point shake = startsound ? Point{random(-0.5, 0.5), random(-0.5, 0.5)} : Point{};
        drawSprite(sprite_index, image_index, position() + shake + Point{1, 1}, look().shadow());
        drawSprite(sprite_index, image_index, position() + shake, look());
    }

private:
    void takeIn(objPlayer* sergeant) {
        solid = false;
        depth = 1;
        for (objPlayer& player : all<objPlayer>())
            player.active = false;
        for (objWarJacket& comrade : all<objWarJacket>()) {
            comrade.persistent = false;
            comrade.moveBy(polar(climbPace, directionTo(comrade.position(), playerPosition())));
            comrade.image_index += 0.1;
            comrade.legindex += 0.2;
        }
        if (sergeant && distance(sergeant->position(), position()) > seatReach) {
            sergeant->moveBy(polar(climbPace, directionTo(sergeant->position(), position())));
            return;
        }
        if (sergeant)
            sergeant->visible = false;
        if (!startsound) {
            sound_play(sndCarStart);
            startsound = true;
        }
        if (start > 0)
            --start;
        else
            requestRoom(scrGetNextRoom(), scrGetSong());
    }
};

REGISTER_KINDS(objMilitaryJeepUSA, objMilitaryJeepUSARoof);

} // namespace palmora

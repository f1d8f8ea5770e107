#include "assets/chapter12.hpp"
#include "assets/figures.hpp"
#include "assets/frame.hpp"
#include "assets/sounds.hpp"
#include "frame/exits.hpp"
#include "frame/globals.hpp"
#include "frame/sound.hpp"
#include "player/player.hpp"
#include "story/figures.hpp"
#include "story/scene.hpp"

// Mark's car, parked outside the shed with the heads in the boot. The lid lifts as he comes round to it, and the box
// comes out with a click while he stands behind it.

namespace palmora {
namespace {

constexpr Point theBoot{-39, 0};   ///< From the car's centre; not turned with the car.
constexpr Point inTheBoot{-39, 9}; ///< Where the box lies.
constexpr double lidReach = 64;    ///< How near he comes before the lid lifts.
constexpr double lidRate = 0.2;
constexpr double lidOpen = 6;
constexpr Point behindTheBox{-16, 0};                      ///< He takes it from its left side.
constexpr Point whereHeTakesIt = inTheBoot + behindTheBox; ///< From the car's centre, where the arrow stands.
constexpr int looks = 5;

} // namespace

/// The bear's own car. Which of its paint jobs shows is chosen when it is parked.
struct objBearCar : Kind<objBearCar> {
    static constexpr Traits traits{.sprite = sprBearCar, .depth = 2, .solid = true};

    Ref<> maskbox, trunk;
    FIELDS(maskbox, trunk)

    void create() override {
        image_speed = 0;
        image_index = randomIndex(looks);
        maskbox = spawn(kindOf<objMaskBox>, position() + inTheBoot);
        if (Instance* box = maskbox.get())
            box->image_angle = image_angle + 90;
        trunk = spawn(kindOf<objBearCarTrunk>, position());
    }

    void step() override {
        Instance* lid = trunk.get();
        if (!lid)
            return;
        if (isPlayerWithin(lidReach, position() + theBoot))
            playTo(*lid, lidOpen, lidRate);
        else
            playTo(*lid, 0, lidRate);
    }

    void draw() override { drawFigure(*this); }
};

/// The lid of the car's boot, which follows the car's frame of it.
struct objBearCarTrunk : Kind<objBearCarTrunk> {
    static constexpr Traits traits{.sprite = sprBearCarTrunk, .depth = 1};

    double dir = 0; ///< The phase of the arrow.
    FIELDS(dir)

    void create() override { image_speed = 0; }

    void draw() override { drawSprite(sprite_index, image_index, position(), look()); }

    /// The arrow marks where he stands to take the box, level with it, so it is drawn over him once he stands there.
    void drawEnd() override {
        if (!exists(kindOf<objMaskBox>))
            return;
        drawArrow(sprArrow, Way::Right, position() + whereHeTakesIt, dcos(dir));
        dir += 5;
    }
};

/// The cardboard box with the five heads in it, fresh from the cleaner's.
struct objMaskBox : Kind<objMaskBox> {
    static constexpr Traits traits{.sprite = sprMaskBox, .depth = 0};

    double dir = 0;
    FIELDS(dir)

    void create() override { image_speed = 0; }

    void keyPressed(Key key) override {
        if (!isOneOf(key, Key::MouseLeft, Key::MouseRight) || !isPlayerAt(*this, behindTheBox))
            return;
        objPlayer* player = livingPlayer();
        if (!player)
            return;
        sound_play(sndPickUpWeapon);
        player->sprite_index = sprBearWalkMaskBox;
        player->image_index = 0;
        player->image_speed = 0;
        destroy();
    }

    void draw() override {
        drawSprite(sprite_index, image_index, position(), look().shadow());
        drawSprite(sprite_index, image_index, position() - Point{0, 1}, look());
    }
};

REGISTER_KINDS(objBearCar, objBearCarTrunk, objMaskBox);

} // namespace palmora

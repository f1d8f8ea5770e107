/*
 * Runs the pizza counter as a fixed sequence of talk and collection. A left click near Sal starts
 * message 0; his step waits until the talk has gone and then sets `on` for the pick-ups in the
 * room. From then on a click at the counter pays, puts the pizza in the bear's hands and sets
 * global.done.
 */
#include "assets/fans.hpp"
#include "assets/figures.hpp"
#include "player/player.hpp"
#include "story/coins.hpp"
#include "story/figures.hpp"
#include "story/scene.hpp"

namespace palmora {

/// The mascots' supper, waiting on the counter.
struct objPizzaPickUp : Kind<objPizzaPickUp> {
    static constexpr Traits traits{.sprite = sprPizzaPickUp, .depth = 1};

    bool on = false; ///< It may be taken.
    double dir = 0;
    FIELDS(on, dir)

    void keyPressed(Key key) override {
        objPlayer* bear = first<objPlayer>();
        if (!on || !bear || !isOneOf(key, Key::MouseLeft, Key::MouseRight) || !isPlayerAt(*this, {0, 24}))
            return;
        // Three handfuls of three make nine coins. Whatever needs position() comes before
        // destroy().
        spillCoins(position() + Point{0, 5}, 90, 3);
        bear->sprite_index = sprBearWalkPizza;
        bear->image_speed = 0; // The same click may have started a punch.
        global.done = true;
        destroy();
    }

    void draw() override { drawPickUp(*this, dir, on); }
};

/// Sal, who remembers the bear from better days.
struct objPizzaDude : Kind<objPizzaDude> {
    static constexpr Traits traits{.sprite = sprPizzaDude};
    enum class Talk { NotYet, Running, Over };

    Talk talked = Talk::NotYet;
    double dir = 0;
    FIELDS(talked, dir)

    void create() override { image_speed = 0.15; }

    void keyPressed(Key key) override {
        if (key != Key::MouseLeft || talked != Talk::NotYet || !isPlayerWithin(64, position()))
            return;
        talked = Talk::Running;
        scrGetMessage(*this, 0);
    }

    void step() override {
        if (talked != Talk::Running || isTalking())
            return;
        // Leaving Running makes this a one-time hand-over, and Over keeps a later click from
        // starting the talk again.
        talked = Talk::Over;
        for (objPizzaPickUp& box : all<objPizzaPickUp>())
            box.on = true;
    }

    void draw() override {
        drawFigure(*this);
        if (talked == Talk::NotYet)
            drawMarker(Way::Up, position() + Point{0, 40}, dir);
    }
};

REGISTER_KINDS(objPizzaDude, objPizzaPickUp);

} // namespace palmora

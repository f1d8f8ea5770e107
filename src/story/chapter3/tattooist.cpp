#include "assets/figures.hpp"
#include "assets/portraits.hpp"
#include "story/figures.hpp"
#include "story/scene.hpp"

namespace palmora {

/// Marisol, behind her counter. A click starts the haggling; the player is free to leave without it.
struct objTattooerTalk : Kind<objTattooerTalk> {
    static constexpr Traits traits{.sprite = sprTattooerTalk};
    static constexpr int messages = 9;

    int talked = 0; ///< The next message; 0 until she is spoken to.
    double dir = 0;
    FIELDS(talked, dir)

    void create() override { image_speed = 0; }

    void keyPressed(Key key) override {
        if (key == Key::MouseLeft && talked == 0 && isPlayerWithin(64, position()))
            scrGetMessage(*this, talked++);
    }

    void step() override {
        if (talked > 0)
            talkThrough(*this, talked, messages);
        animateWhileSpeaking(*this, sprFaceTattooer, 0.1);
    }

    void draw() override {
        drawFigure(*this);
        if (talked == 0)
            drawMarker(Way::Up, position() + Point{0, 40}, dir);
    }
};

REGISTER_KINDS(objTattooerTalk);

} // namespace palmora

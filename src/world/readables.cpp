#include "assets/frame.hpp"
#include "assets/props.hpp"
#include "frame/globals.hpp"
#include "player/controls.hpp"
#include "presentation/conversation.hpp"

namespace palmora {

/// Paper that bobs while the player stands by it, and tells him one of the room's messages, once.
struct Readable : Extends<Readable> {
    bool talked = false;
    double dir = 0; ///< The phase of the bob.
    FIELDS(talked, dir)

    void create() override {
        image_speed = 0;
        image_index = randomIndex(5);
    }

protected:
    /// Each takes the way from the paper to where its reader stands.
    void readFrom(Point side, int message) {
        if (talked || !meets<objPlayer>(position() + side))
            return;
        scrGetMessage(*this, message);
        talked = true;
    }

    void drawBobbing(Point side) {
        const double addy = meets<objPlayer>(position() + side) ? -dsin(dir) : 0;
        drawShadow();
        drawSprite(sprite_index, image_index, position() + Point{0, addy}, look());
        dir += 4;
    }
};

/// A stack of forms, read from above.
struct objForms : Kind<objForms, Readable> {
    static constexpr Traits traits{.sprite = sprForms, .depth = 1};

    void keyPressed(Key key) override {
        if (isFireControl(key))
            readFrom({0, -11}, 6);
    }
    void draw() override { drawBobbing({0, -16}); }
};

/// A note, read from below. An arrow points at it until then.
struct objNote : Kind<objNote, Readable> {
    static constexpr Traits traits{.sprite = sprNote, .depth = 1};
    static constexpr Point below{0, 16};

    void keyPressed(Key key) override {
        if (key == Key::MouseLeft)
            readFrom(below, 0);
    }
    void draw() override {
        drawBobbing(below);
        if (!talked)
            drawSprite(sprArrow, 1, position() + below + Point{0, 2 * dcos(dir)});
    }
};

REGISTER_KINDS(objForms, objNote);

} // namespace palmora

// The chief's office, built on a sound stage. The camera finds him from the moment the detective arrives.

#include "assets/figures.hpp"
#include "assets/portraits.hpp"
#include "frame/camera.hpp"
#include "story/figures.hpp"
#include "story/scene.hpp"

namespace palmora {
namespace {

constexpr Box carpet{300, 144, 336, 184}; ///< In front of his desk.
constexpr int lastMessage = 6;

} // namespace

/// The chief behind his desk, with the detective's reports.
struct objPoliceChief : Kind<objPoliceChief> {
    static constexpr Traits traits{.sprite = sprPoliceChief};
    static constexpr Point lookAt{16, 0};
    static constexpr Point markerAt{32, 0};

    double dir = 0; ///< The arrow's bobbing.
    int state = 0;  ///< The next message.
    FIELDS(dir, state)

    void create() override { image_speed = 0; }

    void step() override {
        if (state < lastMessage) {
            scrCameraPan(*this, position() + lookAt);
            if (isPlayerInside(carpet)) {
                lockPlayerFacing(position());
                talkThrough(*this, state, lastMessage);
            }
        } else if (!isTalking()) {
            releasePlayer();
        }
        if (isTalking())
            animateWhileSpeaking(*this, sprFacePoliceChief, 0.1);
    }

    void draw() override {
        drawFigure(*this);
        if (state == 0)
            drawMarker(Way::Left, position() + markerAt, dir);
    }
};

REGISTER_KINDS(objPoliceChief);

} // namespace palmora

#include "assets/chapter6.hpp"
#include "assets/figures.hpp"
#include "assets/sounds.hpp"
#include "frame/sound.hpp"
#include "frame/story.hpp"
#include "player/death.hpp"
#include "player/partner.hpp"
#include "runtime/snapshot.hpp"
#include "story/figures.hpp"
#include "story/scene.hpp"

// The shuttle breaks down on the way home from Pelican Street. Tony talks from the cab while Ash sees to the engine at
// the back; then she climbs in and they drive on.

namespace palmora {
namespace {

constexpr int messages = 6;
constexpr double lastFrame = 12; ///< Of the end of the repair, and of the door.
constexpr double repairRate = 0.15;
constexpr double mechanicBehind = 79; ///< Where Ash stands up, left of the van's middle.
constexpr double welcomeDistance = 80;
constexpr double seatDistance = 12;
constexpr double walkingPace = 2;
constexpr double doorOpening = 0.5;
constexpr double doorClosing = 0.25;

} // namespace

/// The fans' shuttle on the hard shoulder at night, its engine hatch up.
struct objFansVanRepair : Kind<objFansVanRepair> {
    static constexpr Traits traits{
        .sprite = sprFansVanRepair1, .mask = sprFansVanRepairMask, .depth = -2, .solid = true};

    enum class State { Talking, Repairing = messages, Ready };

    State state = State::Talking; ///< While talking, the number of the next message.
    int wait = 60;                ///< Steps before Tony speaks.
    bool start = false;           ///< The engine has started.
    bool enter = false;           ///< She is getting in.
    Ref<> corpse;                 ///< Stands in for the player until Ash gets up.
    Ref<> bottom;
    FIELDS(state, wait, start, enter, corpse, bottom)

    void create() override {
        image_speed = 0.125;
        // A checkpoint brings back its floor and the placeholder with the rest of the room.
        if (isRestoring())
            return;
        Instance& floor = spawn(kindOf<objFansVanBottom>, position());
        floor.sprite_index = sprFansVanBottom2;
        floor.image_angle = image_angle;
        bottom = floor;
        if (!exists<objPlayer>()) {
            auto& body = spawn<objPlayerDead>(position());
            body.visible = false;
            body.bled = true;
            corpse = body;
        }
    }

    void step() override {
        if (!countDown(wait))
            return;
        int next = static_cast<int>(state);
        if (next < messages) {
            talkThrough(*this, next, messages);
            state = static_cast<State>(next);
            return;
        }
        if (state == State::Repairing)
            finishRepair();
        else if (global.done)
            depart();
        mask_index = sprFansVanRepairMask;
    }

    void finishRepair() {
        if (isTalking())
            return;
        if (sprite_index == sprFansVanRepair1) {
            sprite_index = sprFansVanRepair2;
            image_index = 0;
            image_speed = 0;
        }
        if (!playTo(*this, lastFrame, repairRate))
            return;
        global.done = true;
        state = State::Ready;
        objPlayer& ash = *spawn(kindOf<objPlayerSwan1>, {x - mechanicBehind, y}).as<objPlayer>();
        ash.sprite_index = sprSwan2WalkUnarmed;
        ash.dir = 180;
        if (Instance* placeholder = corpse.get())
            placeholder->destroy();
    }

    /// As the shuttle takes anyone in, but quietly: the door is left a crack open, and nobody slams it.
    void depart() {
        if (sprite_index == sprFansVanRepair2) {
            sprite_index = sprFansVanRepair;
            image_index = 0;
        }
        objPlayer* player = first<objPlayer>();
        if (!player)
            return;
        if (player->visible && distance(player->position(), position()) < welcomeDistance)
            image_index = approach(image_index, lastFrame, doorOpening);
        else if (above(image_index, doorClosing))
            image_index -= doorClosing;
        mask_index = Sprite{};
        if (enter || overlaps(*player))
            takeIn(*player);
    }

    void takeIn(objPlayer& player) {
        enter = true;
        solid = false;
        for (objPlayer& anyone : all<objPlayer>())
            anyone.active = false;
        for (objPlayerSwanGun& partner : all<objPlayerSwanGun>()) {
            partner.persistent = false;
            partner.moveBy(polar(walkingPace, directionTo(partner.position(), player.position())));
            partner.legindex += 0.2;
            partner.image_index += 0.1;
        }
        if (player.visible && distance(player.position(), position()) > seatDistance) {
            player.moveBy(polar(walkingPace, directionTo(player.position(), position())));
            return;
        }
        player.visible = false;
        if (above(image_index, doorClosing)) {
            image_index -= doorClosing;
            return;
        }
        image_index = 0;
        if (!start) {
            start = true;
            sound_play(sndCarStart);
        }
        requestNextStoryRoom();
    }

    void draw() override { drawFigure(*this); }
};

REGISTER_KINDS(objFansVanRepair);

} // namespace palmora

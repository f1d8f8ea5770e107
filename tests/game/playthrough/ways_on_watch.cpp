#include "game/playthrough/ways_on_watch.hpp"

#include "assets/building.hpp"
#include "assets/figures.hpp"
#include "assets/frame.hpp"
#include "frame/camera.hpp"
#include "frame/effector.hpp"
#include "frame/exits.hpp"
#include "story/chapter25/boss.hpp"
#include "story/figures.hpp"
#include "story/scene.hpp"
#include "story/vehicle.hpp"

#include <sstream>

namespace palmora::playthrough {
namespace {

/// The floors that leave him loose for a while with nothing to lead on, and where that is how it should be.
constexpr Room takenOnByThemselves[] = {
    rmFansLevel5Floor2, // The walkie-talkie rings two seconds after the floor is clear, and the call takes him on.
    rmZebraBoss,        // The zebras come through the panes one at a time; once they are down, a flash takes him on.
    rmTigersDen,        // The den is one long run, which he walks down until the tiger's show takes over.
};

/// He walks where he likes, nobody is left to fight, not even one of the trip's bosses, and the picture is whole.
bool isLooseOnAClearFloor() {
    const objEffector* controller = effector();
    const objPlayer* player = livingPlayer();
    return controller && controller->amount >= objEffector::fullPicture && !controller->fade && player &&
           !player->persistent && isPlayerFreeToWalk() && !enemiesRemain() && !exists<objBoss>() && !global.editor;
}

bool isArrow(Sprite sprite) {
    return sprite == sprArrow || sprite == sprGoArrow || sprite == sprGreyArrow;
}

/// Within the view, if only partly: the start points' arrows stand at the very edge of the room.
bool isWithinView(Point at) {
    return at.x >= view.x && at.x <= view.x + view.width && at.y >= view.y && at.y <= view.y + view.height;
}

/// A car shows when any of it does: it reaches about so far round its middle.
constexpr double carReach = 32;

bool isSomethingInViewToLeadOn(const Stage& game) {
    for (const DrawnSprite& drawn : game.lastFrame().picture.sprites)
        if (isArrow(drawn.sprite) && isWithinView(drawn.at))
            return true;
    if (global.done)
        for (const objCar& car : all<objCar>())
            if (isWithinView(car.position() + Point{clamp(view.x + view.width / 2 - car.x, -carReach, carReach),
                                                    clamp(view.y + view.height / 2 - car.y, -carReach, carReach)}))
                return true;
    return false;
}

} // namespace

void WaysOnWatch::look(const Stage& game) {
    if (currentRoom() != room_) {
        endVisit();
        room_ = currentRoom();
        longest_ = {};
    }
    if (isLooseOnAClearFloor() && !isSomethingInViewToLeadOn(game)) {
        if (run_++ == 0)
            from_ = playerPosition();
        if (run_ > longest_.frames)
            longest_ = {room_, from_, run_, stepCount()};
    } else {
        run_ = 0;
    }
}

void WaysOnWatch::finish() {
    endVisit();
    room_ = {};
}

void WaysOnWatch::endVisit() {
    run_ = 0;
    if (longest_.frames > framesUnsigned && !contains(takenOnByThemselves, longest_.room))
        found_.push_back(longest_);
}

std::string WaysOnWatch::describe() const {
    std::ostringstream text;
    for (const Stretch& stretch : found_)
        text << nameOf(stretch.room) << ": from " << stretch.from.x << "," << stretch.from.y << ", " << stretch.frames
             << " frames up to frame " << stretch.at << "\n";
    return text.str();
}

} // namespace palmora::playthrough

/*
 * Picks the caption and arrows that guide the player, judging afresh at each call by what exists
 * in the room instead of keeping a lesson number. Captions and arrows are chosen separately but
 * share some of their conditions, so the two should be changed together. The caption rules also
 * write global.tutorialtime, which decides between the halves of a two-part lesson. The controller
 * carries the blink and the last caption from one call to the next.
 */
#include "frame/tutorial.hpp"

#include "assets/figures.hpp"
#include "assets/fonts.hpp"
#include "assets/frame.hpp"
#include "frame/effector.hpp"
#include "frame/exits.hpp"
#include "frame/lettering.hpp"
#include "story/henchman_death.hpp"

namespace palmora {
namespace {

using namespace colours;

constexpr double lessonLength = 240;

/// A lesson in two halves shows its first half while the timer stands high. Only the mascots raise it.
std::string_view twoPartLesson(std::string_view firstHalf, std::string_view secondHalf) {
    // With a length of 240, the first half shows above 120 and the second from 120 down.
    return global.tutorialtime > lessonLength / 2 ? firstHalf : secondHalf;
}

double playerDistanceTo(const Instance& thing) {
    return distance(playerPosition(), thing.position());
}

bool isButcherPastTheDoor() {
    // Knocked out still counts as being in the way: both forms of the victim must be gone.
    return !exists<objVictim3, objVictim3KnockedOut>() && exists<objPigButcher>();
}

bool isKillingUnderWay() {
    // The first body is not enough; the second one switches both the caption and the arrows.
    return count<objDeadBody>() > 1;
}

// ---- Captions. Within a floor, a later rule replaces the caption of an earlier one. ----

std::string_view firstFloorCaption() {
    // Captions are string literals, so a view of one stays valid after the return.
    std::string_view caption;
    if (const Instance* victim = first(kindOf<objVictim3>))
        caption = playerDistanceTo(*victim) > 72 ? "WALK WITH [WASD]" : "USE THE DOOR TO KNOCK HIM OUT";
    // The two killing scenes count as well, so the caption stays up while the execution plays.
    if (exists<objVictim3KnockedOut, objPigKillStomp, objPigKillBlunt>())
        caption = "PRESS [SPACE] TO EXECUTE KNOCKED OUT ENEMIES";
    const Instance* hammer = first(kindOf<objHammer>);
    if (isButcherPastTheDoor()) {
        // The hammer may be gone by now, hence the test before the distance.
        const bool withinReach = hammer && playerDistanceTo(*hammer) < 48;
        caption = withinReach ? "USE [RMB] TO PICK UP HAMMER" : "HOLD [SHIFT] TO LOOK AROUND";
        // Set again at each call while this holds, so the timer is full when the lesson on
        // swinging and throwing begins.
        global.tutorialtime = lessonLength;
    }
    if (!hammer)
        caption = twoPartLesson("SWING WEAPON WITH [LMB]", "THROW WEAPON WITH [RMB]");
    if (isKillingUnderWay())
        caption = "KILL EVERYONE AND PROCEED TO THE NEXT FLOOR";
    // Comes last because it must win over every other caption of this floor.
    if (!enemiesRemain())
        caption = "PROCEED TO THE NEXT FLOOR";
    return caption;
}

std::string_view shootingCaption() {
    if (global.enemy || !exists<objVictim6>())
        return "PRESS [LMB] TO SHOOT";
    return twoPartLesson("HOLD MOUSE OVER ENEMY", "PRESS [SCROLL WHEEL] TO LOCK ON");
}

std::string_view secondFloorCaption() {
    std::string_view caption;
    if (exists<objShotgunWall>()) {
        caption = "PICK UP THE SHOTGUN";
        // Keeps the timer full until the shotgun is taken, so that the aiming lesson starts with
        // its first half.
        global.tutorialtime = lessonLength;
    }
    const Instance* butcher = first(kindOf<objPigButcher>);
    // Shooting is taught only while the butcher's sprite shows him walking or attacking with the
    // double barrel.
    if (butcher && isOneOf(butcher->sprite_index.get(), sprPigWalkDoubleBarrel, sprPigAttackDoubleBarrel1,
                           sprPigAttackDoubleBarrel2))
        caption = shootingCaption();
    if (!exists<objEnemy>() && exists<objEnemyCrawl>())
        caption = "FINISH HER";
    // The finale silences all captions of this floor.
    return exists<objPKillFinale>() ? "" : caption;
}

int mascotsOnScreen() {
    const Instance* bear = first(kindOf<objPlayerBear>);
    const bool bearHasBothGuns = bear && bear->sprite_index.get() == sprBearWalkSpecial;
    // Each truth value adds 0 or 1, so the sum runs from 0 to 3. The bear counts only in his
    // special walking sprite.
    return exists<objPlayerZebra>() + exists<objPlayerSwanChainsaw>() + bearHasBothGuns;
}

std::string_view chooseCaption() {
    std::string_view caption;
    if (inRoom(rmTutorialFloor1))
        caption = firstFloorCaption();
    else if (inRoom(rmTutorialFloor2))
        caption = secondFloorCaption();
    const int mascots = mascotsOnScreen();
    // Added after the floor's rules have run, since they may set the timer to its full length. Two
    // mascots add 1 per call, and any mascot hides the caption.
    global.tutorialtime += 0.5 * mascots;
    return mascots > 0 ? "" : caption;
}

void drawCaption(std::string_view caption, double blink) {
    constexpr TextStyle style{fntEditor, HAlign::Centre};
    const double width = textWidth(caption, fntEditor);
    // At a blink of 1 the box is red and the text a tenth larger; at 0 the box is black and the
    // text has its plain size.
    const double scale = 1 + 0.1 * blink;
    const double shimmer = pulse(global.dir);
    const Point at{view.width / 2, 0.9 * view.height};
    drawRectangle({at.x - width / 2 - 6, at.y - 3, at.x + 0.51 * width, at.y + 16}, mix(black, red, blink));
    drawText(caption, at + Point{1, 1}, style, {scale, scale, 0, mix(darkGrey, teal, shimmer)});
    drawText(caption, at, style, {scale, scale, 0, mix(white, pink, shimmer / 2)});
}

// ---- Arrows ----

constexpr Point overhead{0, -24};
constexpr Point beside{24, 0};

// Draws nothing where none of the family exists, so callers need not check. All arrows share one
// phase and bob together.
void pointAt(KindId family, Way way, Point offset) {
    for (const Instance& target : all(family))
        drawArrow(sprArrow, way, target.position() + offset, dcos(8 * global.dir));
}

void drawFirstFloorArrows() {
    pointAt(kindOf<objVictim3>, Way::Down, overhead);
    pointAt(kindOf<objVictim3KnockedOut>, Way::Left, beside);
    if (isButcherPastTheDoor())
        pointAt(kindOf<objHammer>, Way::Up, {0, 16});
    if (isKillingUnderWay()) {
        pointAt(kindOf<objEnemy>, Way::Down, overhead);
        pointAt(kindOf<objKnockedOut>, Way::Up, overhead);
    }
}

void drawSecondFloorArrows() {
    if (!exists<objPKillFinale>())
        pointAt(kindOf<objShotgunWall>, Way::Down, overhead);
    if (!exists<objShotgunWall>())
        pointAt(kindOf<objVictim6>, Way::Up, {0, 24});
    if (!exists<objEnemy>())
        pointAt(kindOf<objEnemyCrawl>, Way::Down, overhead);
}

} // namespace

void scrDrawTutorial(objEffector& controller) {
    const std::string_view caption = chooseCaption();
    if (!caption.empty()) {
        // A new caption fades from red over 20 calls, at 0.05 each. Without a caption the blink is
        // not lowered, so it waits for the next one.
        controller.blink = max(controller.blink - 0.05, 0);
        drawCaption(caption, controller.blink);
    }
    // Compared after drawing, so a change shows its flash from the next call on.
    if (caption != controller.lasttutorial)
        controller.blink = 1;
    controller.lasttutorial = caption;
}

void scrDrawArrows() {
    if (inRoom(rmTutorialFloor1)) {
        drawFirstFloorArrows();
    } else if (inRoom(rmTutorialFloor2)) {
        drawSecondFloorArrows();
    } else if (inRoom(rmFansLevel2Floor1)) {
        // The arrow goes away once the first such scene is on.
        if (const objHenchmanDie* scene = first<objHenchmanDie>(); scene && !scene->on)
            pointAt(kindOf<objHenchmanDie>, Way::Left, beside);
    } else if (inRoom(rmFansHeadQuarters)) {
        pointAt(kindOf<objFansVan>, Way::Left, {35, 0});
    }
}

} // namespace palmora

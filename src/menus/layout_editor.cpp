/*
 * Lets the player drag, resize and dim the touch controls, working directly on
 * global.mobile_config. overlay() runs the whole screen each frame: it reads one finger, deals
 * with double taps and swipes on empty space, then draws the hints, the size panel and each
 * control, and passes the finger to the control. A touched control is first only a candidate in
 * `potential_target`; moving makes it `target`, while lifting without a move opens the size panel.
 * A long press on empty space runs `timer_reset` down, which saves and leaves.
 */
#include "assets/fonts.hpp"
#include "assets/menus.hpp"
#include "frame/checkpoint.hpp"
#include "frame/globals.hpp"
#include "frame/startup.hpp"
#include "runtime/files.hpp"

#include <fmt/format.h>

namespace palmora {
namespace {

using Control = TouchLayout::Control;

constexpr double middle = touchSpace.x / 2;
constexpr double countdownAtRest = 4;
constexpr double countdownShownBelow = 3;
// hold() takes this off once for each control in every frame, so the speed depends on their
// number. Seven controls make 1/60 a frame: 60 frames from 4 to 3, where the countdown appears,
// and 180 more to 0.
constexpr double countdownPerControl = 1.0 / 420;
constexpr double doubleTapMilliseconds = 300;
constexpr double dragThreshold = 3;
constexpr double swipeThreshold = 5;
constexpr double swipeForFullRange = 160;

// The size panel
constexpr Point showcase{middle, 100};
constexpr Point minusSign{middle - 78, 160};
constexpr Point plusSign{middle + 78, 160};
constexpr double signReach = 8;
constexpr Box backButton{10, 10, 110, 32};

/// The first finger, or the mouse while that is what the player is using.
Touch editingFinger() {
    if (global.xbox)
        return touch(0);
    const Point pointer = pointerInWindow();
    return {{pointer.x / windowSize().x * touchSpace.x, pointer.y / windowSize().y * touchSpace.y},
            isHeld(Key::MouseLeft),
            wasPressed(Key::MouseLeft),
            wasReleased(Key::MouseLeft)};
}

std::string numberText(double value) {
    // Whole values lose their decimals, others get two: 2 gives "2", 1.3 gives "1.30".
    return fmt::format("{:.{}f}", value, nearly(value, roundToInt(value)) ? 0 : 2);
}

void drawCaption(std::string_view text, double y, double alpha, VAlign valign = VAlign::Top) {
    drawText(text, {middle, y}, {fntEditor, HAlign::Centre, valign}, {.xscale = 0.5, .yscale = 0.5, .alpha = alpha});
}

double largestScaleOf(const Control& control) {
    return control.isStick() ? 3 : 5;
}

} // namespace

/// The screen on which the touch controls are moved, resized and dimmed. It edits the live layout.
struct obj_customize_control : Kind<obj_customize_control> {
    double timer_reset = countdownAtRest; ///< Runs down during a long press on empty space.
    std::optional<double> last_tap_time;
    bool awaitsLift = true;       ///< The finger that opened the editor, or reset it, is ignored until it lifts.
    std::string potential_target; ///< The key of the control under the finger.
    Point firstTouch;
    std::string target;             ///< Being dragged.
    std::string contextmenu_target; ///< On the size panel.
    Point contextmenuAt;
    double anim_scale = 1, anim_alpha = 1; ///< Of all but the control on the size panel.
    // Where the swipe began. Empty means that the next touch sets it.
    std::optional<double> brightness_firsty;
    bool brightness_enabled = false;
    // What the swipe shows so far; it enters the layout only when the finger lifts.
    double newbrightness = 0;
    FIELDS(timer_reset, last_tap_time, awaitsLift, potential_target, firstTouch, target, contextmenu_target,
           contextmenuAt, anim_scale, anim_alpha, brightness_firsty, brightness_enabled, newbrightness)

    void create() override {
        destroyAll<obj_mobile_stick, obj_mobile_buttons>();
        // Without a saved layout, editing starts from the defaults. resetLayout() depends on this.
        if (!saveFileExists(TouchLayout::fileName))
            global.mobile_config = TouchLayout::default_config();
        newbrightness = global.mobile_config.brightness;
    }

    void overlay() override {
        const WindowCoordinates space(touchSpace);
        const Touch finger = editingFinger();
        drawClear(colours::black);

        // Asked in every frame, before the conditions, because it also records the time of each
        // tap.
        const bool doubleTap = isDoubleTap(finger);
        // Empty space is all that is left once a held control, an open panel, a running countdown
        // and the finger that opened the editor are ruled out.
        if (!isCountingDown() && !awaitsLift && potential_target.empty() && !isPanelOpen()) {
            if (doubleTap)
                return resetLayout();
            swipe(finger);
        }
        if (atMost(timer_reset, 0))
            saveAndLeave();

        drawHints();
        // The panel comes before the controls, so the enlarged control is drawn on top of it.
        for (Control& control : global.mobile_config.controls)
            if (control.key == contextmenu_target)
                runSizePanel(control, finger);
        for (Control& control : global.mobile_config.controls) {
            drawControl(control);
            handle(control, finger);
        }
        // Waits for the frame after the release, when handle() has already judged the tap by
        // `potential_target`.
        if (!finger.down && !finger.released)
            rest();
    }

    /// A keyboard has no long press, and would otherwise have no way out.
    void keyPressed(Key key) override {
        if (key == Key::Escape)
            saveAndLeave();
    }

private:
    bool isPanelOpen() const { return !contextmenu_target.empty(); }
    bool isCountingDown() const { return below(timer_reset, countdownShownBelow); }

    bool isDoubleTap(const Touch& finger) {
        if (!finger.pressed)
            return false;
        const bool soon = last_tap_time && clockMilliseconds() - *last_tap_time <= doubleTapMilliseconds;
        // A completed pair is forgotten, so a third quick tap starts a new pair instead of
        // counting as another double tap.
        last_tap_time = soon ? std::nullopt : std::optional(clockMilliseconds());
        return soon;
    }

    void resetLayout() {
        // The file has to go first: the new editor loads the defaults only if it finds none. The
        // new one also starts with `awaitsLift` set, which makes it ignore the finger still down
        // from the second tap.
        deleteSaveFile(TouchLayout::fileName);
        spawn<obj_customize_control>(position());
        destroy();
    }

    void swipe(const Touch& finger) {
        if (!finger.down) {
            global.mobile_config.brightness = newbrightness;
            brightness_enabled = false;
            brightness_firsty.reset();
            return;
        }
        // Keeps the first height for the whole swipe, so `travel` is measured from the start and
        // is positive upwards.
        brightness_firsty = brightness_firsty.value_or(finger.position.y);
        const double travel = *brightness_firsty - finger.position.y;
        // Once past the threshold the swipe stays on, even if the finger returns to where it
        // began.
        brightness_enabled |= abs(travel) > swipeThreshold;
        if (!brightness_enabled)
            return;
        // Adds to the stored brightness, which does not change during the swipe, so nothing
        // accumulates from frame to frame. From 0.5, 40 units upwards give 40 / 160 + 0.5 = 0.75.
        // The lower limit keeps the controls from vanishing.
        newbrightness = clamp(travel / swipeForFullRange + global.mobile_config.brightness, 0.05, 1);
        drawCaption("OPACITY : " + numberText(newbrightness), 100, 1);
    }

    static void saveAndLeave() {
        global.mobile_config.save();
        for (obj_mobilecontroller& startUp : all<obj_mobilecontroller>())
            startUp.create_step = 0;
        custom_room_goto(rmOptions);
    }

    void rest() {
        // A countdown cut short starts again from 4. One that has reached 0 stays there, so
        // lifting the finger cannot call off the exit.
        if (above(timer_reset, 0))
            timer_reset = countdownAtRest;
        awaitsLift = false;
        // Or the press that closes the size panel would go on with a swipe begun by the one that opened it.
        brightness_firsty.reset();
        potential_target.clear();
        target.clear();
    }

    void drawHints() {
        drawCaption("SINGLE TAP FOR RESIZE", 122, anim_alpha);
        drawCaption("DOUBLE TAP FOR RESET CONFIG", 152, anim_alpha);
        drawCaption(isCountingDown() ? fmt::format("BACK IN {}..", floorToInt(max(timer_reset, 0)))
                                     : "LONG TAP FOR BACK",
                    162, anim_alpha);
        if (isPanelOpen())
            return;
        drawCaption("swipe empty space to change brightness", 180, anim_alpha);
        // Undoes what runSizePanel() does to the scale and opacity of the other controls while the
        // panel is open.
        anim_scale = lerp(anim_scale, 1, 0.2);
        anim_alpha = min(anim_alpha + 0.1, 1);
    }

    void runSizePanel(Control& control, const Touch& finger) {
        anim_scale = lerp(anim_scale, 0.4, 0.05);
        anim_alpha = max(anim_alpha - 0.2, 0);
        contextmenuAt = contextmenuAt + (showcase - contextmenuAt) * 0.1;
        drawSizePanel(control);
        // Only the frame of the press counts, so holding a sign changes the size by a single step.
        if (!finger.pressed)
            return;

        // Gives 1 on the plus, -1 on the minus and 0 elsewhere. The signs are 156 apart with a
        // reach of 8, so one touch cannot hit both.
        const int change =
            (distance(finger.position, plusSign) <= signReach) - (distance(finger.position, minusSign) <= signReach);
        if (change != 0)
            control.xscale = control.yscale = clamp(control.xscale + 0.1 * change, 0.1, largestScaleOf(control));
        if (backButton.contains(finger.position)) {
            contextmenu_target.clear();
            // The other controls and the hints then come back from nothing, over 10 frames.
            anim_alpha = 0;
        }
    }

    static void drawSizePanel(const Control& control) {
        constexpr Box bar{middle - 64, 158.5, middle + 64, 161.5};
        drawRectangle(bar, colours::white);
        for (const Point sign : {minusSign, plusSign})
            drawRectangle(Box{-6, -1.5, 6, 1.5}.movedBy(sign), colours::grey);
        drawRectangle(Box{-1.5, -6, 1.5, 6}.movedBy(plusSign), colours::grey);
        drawCircle({bar.left + 64 * control.xscale / largestScaleOf(control), 160}, 4, colours::white, colours::white);
        drawCaption(numberText(control.xscale), 190, 1, VAlign::Bottom);
        drawSprite(spriteback, clockMilliseconds() / 300, {backButton.left, backButton.top},
                   {.xscale = 1.4, .yscale = 1.4});
    }

    // Also feeds boxOf(), so the area that answers a touch shrinks together with the picture.
    Point shownScale(const Control& control) const {
        return Point{control.xscale, control.yscale} * (control.key == contextmenu_target ? 1 : anim_scale);
    }

    // The control's position marks the sprite's origin, not its corner. A picture 40 wide with its
    // origin at 20, at scale 2 and x = 100, covers 60 to 140.
    Box boxOf(const Control& control) const {
        const SpriteInfo& picture = spriteInfo(findSprite(control.sprite));
        const Point scale = shownScale(control);
        return Box{0, 0, picture.width * scale.x, picture.height * scale.y}.movedBy(
            {control.xx - picture.origin.x * scale.x, control.yy - picture.origin.y * scale.y});
    }

    void drawControl(const Control& control) const {
        constexpr double degreesPerRadian = 57.29577951308232;
        const bool onPanel = control.key == contextmenu_target;
        const Point scale = shownScale(control);
        drawSprite(findSprite(control.sprite), 0, onPanel ? contextmenuAt : Point{control.xx, control.yy},
                   {.xscale = scale.x, .yscale = scale.y, .alpha = onPanel ? 1 : newbrightness * anim_alpha});
        // dsin() takes degrees, hence the conversion. The glow moves between 0.3 and 1, with a
        // beat about every 2200 milliseconds.
        const double glow = min(abs(dsin(clockMilliseconds() / 700 * degreesPerRadian)) + 0.3, 1);
        drawRectangle(boxOf(control), colours::white, 0.2 * anim_alpha * glow);
    }

    void handle(Control& control, const Touch& finger) {
        if (awaitsLift)
            return;
        const bool inside = boxOf(control).contains(finger.position);
        if (finger.down && !isPanelOpen()) {
            hold(control, finger.position, inside);
        } else if (finger.released && control.key == potential_target) {
            // An empty `target` means that the finger never moved far enough to drag, so this was
            // a tap.
            if (target.empty() && inside) {
                contextmenu_target = control.key;
                // The control glides to the showcase from its own place; its stored position is
                // not touched.
                contextmenuAt = {control.xx, control.yy};
            }
            potential_target.clear();
        }
    }

    void hold(Control& control, Point at, bool inside) {
        // A swipe that crosses a control must not pick it up, nor may it run the countdown.
        if (brightness_enabled)
            return;
        // Called for each control in turn, so the first in the list under the finger claims it and
        // keeps it until the lift, even if the finger passes over others.
        if (potential_target.empty()) {
            timer_reset -= countdownPerControl;
            if (inside) {
                potential_target = control.key;
                firstTouch = at;
            }
        } else if (max(abs(at.x - firstTouch.x), abs(at.y - firstTouch.y)) > dragThreshold) {
            target = potential_target;
        }
        if (control.key == target) {
            // The control's origin jumps to the finger; the distance at which it was grabbed is
            // not kept.
            control.xx = at.x;
            control.yy = at.y;
        }
    }
};

REGISTER_KINDS(obj_customize_control);

} // namespace palmora

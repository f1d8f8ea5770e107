/*
 * Supplies, checks, loads and saves the placing of the touch controls. The built-in layout doubles
 * as the list of controls that a file must hold: parse starts from a copy of it and overwrites
 * each entry from the JSON. One bad control refuses the whole file, and load then falls back to
 * the built-in layout. save writes the same entries that parse reads.
 */
#include "frame/touch_layout.hpp"

#include "runtime/files.hpp"
#include "runtime/json.hpp"
#include "runtime/system.hpp"
#include "runtime/table.hpp"

namespace palmora {
namespace {

constexpr double furthestPlace = 1000;
constexpr double largestScale = 100;

// Sets the number even when the answer is no, so a caller must then drop it. Both limits are
// allowed.
bool readNumber(const Json& json, double low, double high, double& number) {
    number = json.number();
    return json.isNumber() && number >= low && number <= high;
}

/// A button's sprite says what it does, so only those that do something are let in.
bool hasFittingSprite(const TouchLayout::Control& control) {
    // The key decides which pictures fit, so it must be set before the sprite is checked.
    if (control.isStick())
        return control.sprite == "spr_stick";
    return isOneOf(control.sprite, "mobile_shot", "mobile_grab", "mobile_throw", "mobile_pause", "mobile_autoaim",
                   "mobile_aimfar");
}

// Leaves the control half filled when it fails, which does no harm in parse, since that gives up
// its copy of the layout.
bool readControl(const Json& json, TouchLayout::Control& control) {
    control.sprite = json["sprite"].text();
    return hasFittingSprite(control) && readNumber(json["xx"], -furthestPlace, furthestPlace, control.xx) &&
           readNumber(json["yy"], -furthestPlace, furthestPlace, control.yy) &&
           readNumber(json["xscale"], tolerance, largestScale, control.xscale) &&
           readNumber(json["yscale"], tolerance, largestScale, control.yscale);
}

/// Layouts from before the brightness setting had a far smaller picture for the shot button.
void enlargeOldShotButton(TouchLayout& layout) {
    for (TouchLayout::Control& control : layout.controls)
        if (control.key == "shot" && control.xscale == 0.5)
            control.xscale = control.yscale = 2.4;
}

} // namespace

// The right thumb's controls stand 18 units in from where a screen as wide as touch space would cut the shot and pause
// buttons, and keep their places towards each other.
TouchLayout TouchLayout::default_config() {
    return {.controls = {
                {"stickl", 30, 138, 2, 2, "spr_stick"},
                {"stickr", 242, 138, 2, 2, "spr_stick"},
                {"auto", 20, 90, 1.5, 1.5, "mobile_autoaim"},
                {"far", 302, 90, 1.5, 1.5, "mobile_aimfar"},
                {"shot", 330, 128, 2.4, 2.4, "mobile_shot"},
                {"but2", 307, 158, 2, 2, "mobile_grab"},
                {"but3", 290, 128, 2, 2, "mobile_throw"},
                {"pause", 330, 20, 2, 2, "mobile_pause"},
            }};
}

std::optional<TouchLayout> TouchLayout::parse(std::string_view json, std::string* refusal) {
    // Lets each check give its reason and leave in one statement. The caller may pass no place for
    // the reason.
    const auto refuse = [&](std::string why) {
        if (refusal)
            *refusal = std::move(why);
        return std::nullopt;
    };
    // save ends the file with a zero byte, which is cut off here. Text without one is taken whole.
    const std::optional<Json> file = Json::parse(json.substr(0, json.find('\0')));
    if (!file)
        return refuse("it is not whole JSON");
    // The defaults bring the keys to look up. Controls in the file under other keys are ignored.
    TouchLayout layout = default_config();
    for (Control& control : layout.controls)
        if (!readControl((*file)[control.key], control))
            return refuse("the control \"" + control.key + "\" is missing, out of place or has another's picture");

    const Json& brightness = (*file)["brightness"];
    // No brightness means an older layout, which keeps the default of 0.4.
    if (brightness.isNull()) {
        enlargeOldShotButton(layout);
        return layout;
    }
    if (!brightness.isNumber())
        return refuse("its brightness is not a number");
    // Out of range is pulled in, not refused: 1.7 becomes 1.
    layout.brightness = clamp(brightness.number(), 0, 1);
    return layout;
}

TouchLayout TouchLayout::load() {
    const std::optional<std::string> text = readSaveFile(fileName);
    // A missing file is no error and leaves no message, unlike a refused one.
    if (!text)
        return default_config();
    std::string refusal;
    if (std::optional<TouchLayout> layout = parse(*text, &refusal))
        return *layout;
    logRefusal(fileName, refusal + ", so the built-in layout is used");
    return default_config();
}

void TouchLayout::save() const {
    Json file = Json::object();
    for (const Control& control : controls) {
        Json& entry = file.add(control.key, Json::object());
        entry.add("xx", control.xx);
        entry.add("yy", control.yy);
        entry.add("xscale", control.xscale);
        entry.add("yscale", control.yscale);
        entry.add("sprite", control.sprite);
    }
    file.add("brightness", brightness);
    // The closing zero byte is not part of the JSON; parse stops before it.
    writeSaveFile(fileName, file.dump() + '\0', Durability::Synced);
}

} // namespace palmora

/*
 * Gives the jungle title cards their palettes and their rules for blood. TitleCard does the
 * drawing and asks each card for its colours through style(). The shared base hides the players
 * found in the room, and starts the blood either from the title at creation or at a press of
 * space.
 */
#include "frame/checkpoint.hpp"
#include "frame/globals.hpp"
#include "frame/story.hpp"
#include "presentation/cards/title_card.hpp"

namespace palmora {

using namespace colours;

namespace {

constexpr TitleCard::Style day{
    .color1 = {white, white, lime},
    .color2 = {white, white, white},
    .subtitleShadow = {maroon, red},
    .subtitle = {red, white},
    .faceTop = red,
    .faceBottom = {orange, white},
};

// Blood on this card thickens to 3 new drops a step, against the default of 10.
constexpr TitleCard::Style evening{
    .color1 = {teal, mint, white},
    .color2 = {navy, teal, mint},
    .subtitleShadow = {purple, red},
    .subtitle = {pink, white},
    .faceTop = red,
    .faceBottom = {pink, white},
    .mostDrops = 3,
};

constexpr TitleCard::Style night{
    .color1 = {white, orange, red},
    .color2 = {white, red, maroon},
    .subtitleShadow = {navy, teal},
    .subtitle = {teal, mint},
    .faceTop = yellow,
    .faceBottom = {orange, olive},
    .rim = lime,
};

/// The title of a scene of the war, over whatever jungle its room holds.
struct JungleCard : Extends<JungleCard, TitleCard> {
    void create() override {
        Base::create();
        blood = global.title == "EXECUTION";
    }

    /// The soldier who walked off the edge of the camp comes along, but is no part of the picture.
    void roomStart() override {
        for (Instance& soldier : all(kindOf<objPlayer>))
            soldier.visible = false;
    }

    void keyPressed(Key key) override {
        if (key == Key::Space)
            blood = true;
    }
};

} // namespace

struct objJungleDayScene : Kind<objJungleDayScene, JungleCard> {
    const Style& style() const override { return day; }
    // Of the three cards, only this one calls scrSaveFloor() as its room ends.
    void roomEnd() override { scrSaveFloor(); }
};

struct objJungleEveningScene : Kind<objJungleEveningScene, JungleCard> {
    const Style& style() const override { return evening; }

    void create() override {
        setSceneCard("CASUALTIES", "16TH SCENE");
        Base::create();
        // This has to follow Base::create(), which assigns blood from the title and would
        // overwrite an earlier value.
        blood = true;
    }
};

struct objJungleNightScene : Kind<objJungleNightScene, JungleCard> {
    const Style& style() const override { return night; }
};

REGISTER_KINDS(objJungleDayScene, objJungleEveningScene, objJungleNightScene);

} // namespace palmora

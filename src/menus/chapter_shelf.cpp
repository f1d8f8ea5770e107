/*
 * Moves the chapter shelf between Browsing, Chosen and Prompt on key presses, and lets the
 * pictures follow. A key changes `level` at once. From then on step() slides the panels, then
 * places the boxes by them, then swaps the texts, and paints the lettering into a surface that
 * draw() lays over the town. `change` is the signal between the two halves: whoever alters the
 * level or the box sets it, and swapTexts() clears it. Leaving only raises `fade` here and in the
 * fader, which does the room change.
 */
#include "menus/chapter_shelf.hpp"

#include "frame/globals.hpp"
#include "frame/lettering.hpp"
#include "frame/story.hpp"
#include "menus/fader.hpp"
#include "menus/shelf_backdrop.hpp"
#include "menus/shelf_lettering.hpp"
#include "player/controls.hpp"

namespace palmora {
namespace {

constexpr double boxPitch = 120;
constexpr double fullScanlines = 180;

TapeBox& shelve(const BoxLabel& label, Point at) {
    // The cast to a reference throws if the kind spawned is no TapeBox, so both kinds named here
    // have to derive from it.
    auto& box = dynamic_cast<TapeBox&>(spawn(label.tapeLayers ? kindOf<objVHSBox> : kindOf<objTwilightVHS>, at));
    box.sprite_index = label.layers;
    if (auto* act = box.as<objVHSBox>())
        act->sprite = label.tapeLayers;
    return box;
}

} // namespace

bool isShelfConfirm(Key key) {
    return key == Key::Enter || isFireControl(key);
}

bool isShelfBack(Key key) {
    return isOneOf(key, Key::Escape, Key::X);
}

void objBoxSelector::create() {
    lettering_ = Surface(roomWidth(), roomHeight());
    dir = random(1000);
    for (int i = 0; i < boxCount; ++i)
        box[i] = shelve(boxLabel(i), {roomWidth() / 2 + boxPitch * i, 0.44 * roomHeight()});
    for (int scene = 0; scene < sceneCount; ++scene)
        if (const std::optional<SceneRecord> record = chapterRecord(scene))
            value[scene] = {.made = true, .highscore = record->highscore, .time = record->steps};
}

void objBoxSelector::keyPressed(Key key) {
    if (isOneOf(key, Key::A, Key::Left))
        move(-1);
    else if (isOneOf(key, Key::D, Key::Right))
        move(1);
    else if (isShelfBack(key))
        goBack();
    else if (isShelfConfirm(key))
        confirm();
}

void objBoxSelector::turnTo(Level next) {
    level = next;
    change = true;
}

// The box has to be Closed by now. `statx` and `removex` both stand at 1 in the prompt, so with an
// open box slidePanels() would turn straight back to Prompt.
void objBoxSelector::leavePrompt() {
    if (level == Level::Prompt)
        turnTo(Level::Chosen);
}

void objBoxSelector::move(int step) {
    // With only two answers, either direction flips the choice.
    if (level == Level::Prompt)
        intro = !intro;
    if (level != Level::Browsing)
        return;
    current = stepThrough(current, step, boxCount);
    // scene() adds `select` to the box's first scene, so a newly reached box starts at its first.
    currentBox().select = 0;
    change = true;
}

void objBoxSelector::confirm() {
    TapeBox& chosen = currentBox();
    chosen.active = true;
    if (level == Level::Browsing) {
        turnTo(Level::Chosen);
    } else if (chosen.isReadyToPlay()) {
        chosen.level = TapeBox::Level::Ejecting;
        change = true;
        scrStartLevel(scene(), intro);
        leave();
    }
}

void objBoxSelector::goBack() {
    TapeBox& chosen = currentBox();
    if (level == Level::Browsing) {
        global.next = rmTitle;
        leave();
    } else if (level == Level::Chosen && chosen.addx == 0) {
        // Shuts the box as well as the level, since slidePanels() reads the box's own level to
        // tell whether it is opening.
        chosen.active = false;
        chosen.level = TapeBox::Level::Closed;
        turnTo(Level::Browsing);
    }
}

void objBoxSelector::leave() {
    fade = true;
    for (objFader& fader : all<objFader>())
        fader.fade = true;
}

void objBoxSelector::step() {
    // The pointer overrides the keys only while it is on one of the answers; otherwise the last
    // choice stands.
    if (level == Level::Prompt && !fade)
        intro = introPointedAt().value_or(intro);
    slidePanels();
    placeBoxes();
    swapTexts();

    const DrawingInto target(lettering_);
    drawClear(colours::black, 0);
    drawShelfTexts(*this);
}

// The two movements take turns. Going back, the statistics need up to 10 steps at 0.1 before the
// other boxes return in 20 at 0.05; going in, the boxes clear away first.
void objBoxSelector::slidePanels() {
    if (level == Level::Browsing) {
        statx = approach(statx, 1, 0.1);
        if (atLeast(statx, 1))
            removex = approach(removex, 0, 0.05);
    } else if (level == Level::Chosen) {
        removex = approach(removex, 1, 0.05);
        if (below(removex, 1))
            return;
        const bool opening = currentBox().level != TapeBox::Level::Closed;
        statx = approach(statx, opening ? 1 : 0, 0.05);
        if (opening && atLeast(statx, 1))
            turnTo(Level::Prompt);
    }
}

void objBoxSelector::placeBoxes() {
    const double target = level == Level::Browsing ? roomWidth() / 2 : level == Level::Chosen ? 180 : 230;
    myx = lerp(myx, target - currentBox().myx, 0.1);
    for (int i = 0; i < boxCount; ++i) {
        TapeBox& each = *box[i].get();
        // The current box has i - current = 0, so `removex` never shifts it, while its neighbours
        // end a whole room's width further out.
        each.x = each.myx + myx + (i - current) * roomWidth() * removex;
    }
}

void objBoxSelector::swapTexts() {
    // A swap takes about 10 steps out, from 1 to 2, and 10 in, from 0 to 1. `current` is read only
    // at the turn, so several quick moves show just the last box.
    titlex = approach(titlex, change ? 2 : 1, 0.1);
    if (below(titlex, 2))
        return;
    change = false;
    title = current;
    titlex = 0;
    if (level == Level::Prompt)
        drawpart = currentBox().level == TapeBox::Level::Ejecting ? Layer::None : Layer::Prompt;
    else
        drawpart = level == Level::Browsing ? Layer::Part : Layer::Scene;
}

void objBoxSelector::draw() {
    drawSundownTown(dir);
    amount = approach(amount, fade ? 0 : fullScanlines, 10);
    drawScanlines(amount / fullScanlines);
    drawOutlined(lettering_, {}, colours::black);
    if (above(removex, 0))
        drawSongCassette(*this);
    dir += 0.25;
}

REGISTER_KINDS(objBoxSelector);

} // namespace palmora

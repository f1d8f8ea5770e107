/*
 * Shows the editor's question box in the middle of the room and carries out the answer. draw finds
 * the button under the pointer and leaves it in select; step acts on that value at a left press,
 * so it goes by the buttons as last drawn. openQuery stores the kind as two numbers, and
 * scrQuerySelect joins them again to choose the action. Button 0 is the answer that agrees.
 */
#include "assets/fonts.hpp"
#include "editor/custom_level.hpp"
#include "editor/editor.hpp"
#include "editor/widgets.hpp"
#include "frame/sound.hpp"
#include "runtime/audio.hpp"
#include "runtime/system.hpp"

#include <algorithm>

namespace palmora {

namespace {

const Colour panelColour = mix(bgr(8421376), colours::black, 0.4);
constexpr double buttonPitch = 80, buttonWidth = 72, buttonHeight = 20;

/// The box's inner size: as wide as its text once that passes 224 px, and never narrower than 256 below that.
Point innerSize(const std::string& text) {
    const double width = textWidth(text, fntEditor);
    // The 32 px added below the text make room for the 20 px row of buttons that buttonBox sets on
    // the bottom edge.
    return {width > 224 ? width : 256, textHeight(text, fntEditor) + 32};
}

void clearTiles(objEditor& editor) {
    scrEditorClearTiles();
    for (const TileId id : editor.tilelist)
        deleteTile(id);
}

} // namespace

// The shadow is drawn first, so that the text itself lies on top of it.
void drawEditorText(std::string_view text, Point at, Colour colour, Font font, Colour shadow) {
    drawText(text, at + Point{2, 2}, {font}, {.colour = shadow});
    drawText(text, at, {font}, {.colour = colour});
}

bool editorWindowOpen() {
    return exists<objEditorWindow>();
}

// About and Notice only inform, so they get a single button; other kinds keep the options that the
// box starts with.
objQuery& openQuery(Point at, QueryKind kind, std::string text) {
    auto& box = spawn<objQuery>(at);
    box.query = std::move(text);
    box.choice1 = kind.menu;
    box.choice2 = kind.entry;
    if (kind == QueryKind::About || kind == QueryKind::Notice)
        box.option = {"OKAY"};
    return box;
}

Box objQuery::panel() const {
    const Point centre = roomCentre();
    const Point size = innerSize(query);
    return {centre.x - size.x / 2, centre.y - size.y / 2, centre.x + size.x / 2, centre.y + size.y / 2};
}

// Buttons start 80 px apart and are 72 wide, which leaves gaps of 8: button 1 runs from 88 to 160
// px right of the inner edge.
Box objQuery::buttonBox(int button) const {
    const Box inner = panel();
    const double left = inner.left + 8 + buttonPitch * button;
    return {left, inner.bottom - buttonHeight, left + buttonWidth, inner.bottom};
}

void objQuery::step() {
    if (!wasPressed(Key::MouseLeft) || select < 0)
        return;
    // A third button or a later one closes the box without passing on an answer.
    if (select >= 2)
        return destroy();
    scrQuerySelect(*this, select);
}

void objQuery::draw() {
    const Box inner = panel();
    const Box outer{inner.left - 8, inner.top - 8, inner.right + 8, inner.bottom + 8};
    drawRectangle(outer, panelColour);
    drawRectangleOutline(outer, colours::black);
    drawText(query, {inner.left + 2, inner.top + 2}, {fntEditor}, {.colour = colours::black});
    drawText(query, {inner.left, inner.top}, {fntEditor}, {.colour = colours::white});
    // Reset on each draw, so a pointer that has left the buttons no longer selects one.
    select = -1;
    const Point pointer = pointerInRoom();
    for (int i = 0; i < std::ssize(option); ++i) {
        const Box button = buttonBox(i);
        const bool under =
            pointer.x > button.left && pointer.x < button.right && pointer.y > button.top && pointer.y < button.bottom;
        if (under)
            select = i;
        drawRectangle(button, under ? mix(bgr(12124415), bgr(255), 0.3) : mix(panelColour, colours::black, 0.5));
        drawRectangleOutline(button, colours::black);
        drawEditorText(option[i], {button.left + 4, button.top + 2}, under ? colours::white : colours::yellow,
                       fntEditor, colours::black);
    }
}

void scrQuerySelect(objQuery& box, int answer) {
    // The kind is copied before the box is destroyed, and nothing reads the box after that. The
    // box closes even when there is no editor to act.
    const QueryKind kind{box.choice1, box.choice2};
    box.destroy();
    objEditor* editor = first<objEditor>();
    if (!editor)
        return;
    if (kind == QueryKind::NewLevel) {
        // A new level clears the old one only once it has been saved, or when its maker says not to save it.
        if (answer == 0)
            editor->saveThenClear();
        else
            editor->clearForNewLevel();
        return;
    }
    // For the kinds below, any answer but the first means no. NewLevel is dealt with earlier
    // because both of its answers do something.
    if (answer != 0)
        return;
    // A kind that matches no branch, such as About, ends here with its box closed and nothing else
    // done.
    if (kind == QueryKind::Quit) {
        scrMusicClose();
        restartGame();
    } else if (kind == QueryKind::ClearTiles) {
        clearTiles(*editor);
    } else if (kind == QueryKind::ClearWalls) {
        scrEditorClearWalls();
    } else if (kind == QueryKind::ClearObjects) {
        scrEditorClearObjects();
    } else if (kind == QueryKind::ClearEnemies) {
        scrEditorClearEnemies();
    } else if (kind == QueryKind::Settings) {
        spawn(kindOf<objSelectPlayer>, {0, 0});
    }
}

REGISTER_KINDS(objQuery);

} // namespace palmora

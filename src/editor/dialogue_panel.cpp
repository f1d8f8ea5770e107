/*
 * Runs a panel in which two lines of dialogue are typed, with a picture of a speaker below it. The
 * member write links the methods: it is the line being typed, 0 or 1, and negative when there is
 * none. step stores the typed text in that line before it looks at the mouse, and a click on a row
 * loads that row's text for typing. draw shows the result and also moves the caret's blinking on.
 */
#include "assets/figures.hpp"
#include "assets/fonts.hpp"
#include "editor/widgets.hpp"
#include "runtime/assets.hpp"

#include <cmath>
#include <numbers>

namespace palmora {

namespace {

constexpr double rowHeight = 14, scrollBar = 12, previewHeight = 192;
constexpr std::size_t longestLine = 32;
constexpr Sprite speaker = sprDinerWaitress;

const Colour teal = bgr(8421376);

} // namespace

void objDialogueEditor::create() {
    width = roomWidth() * 0.25 - 64;
    height = 200;
}

void objDialogueEditor::step() {
    dir += 1;
    if (write >= 0) {
        std::string& typed = typedText();
        // The cut goes through the reference into the typed text itself, so the surplus is gone
        // from there too and not just from the stored line.
        if (typed.size() > longestLine)
            typed.resize(longestLine);
        lines[write] = typed;
    }
    if (editorWindowOpen())
        return;
    const Point p = pointerInRoom();
    const Box box = area();
    const bool inside = p.x > box.left && p.x < box.right && p.y > box.top && p.y < box.bottom;
    // At least 1, since the wheel code below divides by it.
    const int frames = std::max(1, frameCount(speaker));
    if (!inside && wasPressed(Key::WheelDown))
        index = (index + 1) % frames;
    // Adding frames first keeps the sum from going negative: with 5 frames, index 0 steps back to
    // 4.
    if (!inside && wasPressed(Key::WheelUp))
        index = (index + frames - 1) % frames;
    if (wasPressed(Key::MouseLeft) && inside && p.x < box.right - scrollBar && p.y <= box.top + 2 * rowHeight) {
        write = p.y <= box.top + rowHeight ? 0 : 1;
        blink = 1;
        // Without this, the next step would overwrite the chosen line with the text typed for the
        // other one.
        typedText() = lines[write];
    }
    if (wasReleased(Key::MouseLeft) && !inside)
        write = -1;
}

void objDialogueEditor::draw() {
    // dir counts degrees, so the shades swing once in 360 steps; the box's mix runs from 0.4 to
    // 0.6 while the top row's runs the opposite way.
    const double f = std::cos(dir * std::numbers::pi / 180);
    const Box box = area();
    drawRectangle(box, mix(teal, colours::black, 0.5 + 0.1 * f));
    drawRectangle({box.left, box.top, box.right, box.top + rowHeight}, mix(teal, colours::black, 0.5 - 0.1 * f));
    for (int row = 1; row <= 2; ++row)
        drawLine({box.left, box.top + rowHeight * row}, {box.right, box.top + rowHeight * row}, colours::black,
                 colours::black);
    drawRectangle({box.right - scrollBar, box.top, box.right, box.bottom}, mix(teal, colours::black, 0.75 - 0.1 * f));
    drawLine({box.right - scrollBar, box.top}, {box.right - scrollBar, box.bottom}, colours::black, colours::black);
    drawRectangleOutline(box, colours::black);

    const Box preview{box.left, box.bottom + 16, box.right, box.bottom + 16 + previewHeight};
    drawRectangle(preview, mix(teal, colours::black, 0.5 + 0.1 * f));
    drawRectangleOutline(preview, colours::black);
    const SpriteInfo& info = spriteInfo(speaker);
    // A sprite larger than the preview is cropped to it, not scaled.
    drawSpritePart(speaker, index, {0, 0, std::min(info.width, width), std::min(info.height, previewHeight)},
                   {preview.left, preview.top});

    // The caret shows while blink is at least 0.5, about half of each run of some hundred draws.
    if (write >= 0 && (blink -= 0.01) <= 0)
        blink = 1;
    for (int line = 0; line < 2; ++line) {
        const Point at{box.left, box.top - 2 + rowHeight * line};
        if (lines[line].empty() && write != line) {
            drawText("<ENTER TEXT>", at + Point{2, 2}, {fntEditor}, {.colour = colours::black});
            drawText("<ENTER TEXT>", at, {fntEditor}, {.colour = colours::grey});
            continue;
        }
        const std::string shown = lines[line] + (write == line && blink >= 0.5 ? "|" : "");
        drawEditorText(shown, at, write == line ? colours::white : colours::yellow, fntEditor, colours::darkGrey);
    }
}

REGISTER_KINDS(objDialogueEditor);

} // namespace palmora

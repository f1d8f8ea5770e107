/*
 * Runs the window where a level's name, playable character and song are chosen. Creation copies
 * the current values out of the globals into a draft, the steps edit that draft, and only OK
 * writes it back, so CANCEL simply drops it. Drawing does more than paint: it hit-tests the
 * buttons and song rows and leaves the results in bselect and songselect, which the next step acts
 * on when the mouse is pressed. It also advances the animation counters and scrolls the song list.
 */
#include "assets/figures.hpp"
#include "assets/fonts.hpp"
#include "editor/custom_level.hpp"
#include "editor/editor.hpp"
#include "editor/widgets.hpp"
#include "frame/globals.hpp"
#include "runtime/assets.hpp"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <numbers>

namespace palmora {

namespace {

constexpr double halfWidth = 256, halfHeight = 128;
// Shared by the character list, the enemy labels and the song rows. Nine character rows of 16 make
// 144 pixels, the height from 56 to 200 that step() tests for clicks, so the two must change
// together.
constexpr double rowHeight = 16;
constexpr int longestName = 10;
constexpr int songRows = 10;
// In rows for each draw, so about five draws move the list by one song.
constexpr double scrollSpeed = 0.2;

// In the order of the flags in available, which draw() indexes with the same number.
constexpr std::array<std::string_view, 6> groupLabels = {"MAFIA", "GANG", "COLOMBIANS", "POLICE", "SOLDIERS", "GUARDS"};
// Indexed by the selected character, so the order must follow the character list; step() clamps
// its choice to these nine.
constexpr std::array<Sprite, 9> previews = {sprZebraWalkUnarmed, sprCopWalkUnarmed, sprWriterWalkUnarmed,
                                            sprZazedWalkUnarmed, sprSonWalkUnarmed, sprRatWalkUnarmed,
                                            sprCobraWalkUnarmed, sprPigWalkHammer,  sprHenchmanWalkUnarmed};

const Colour teal = bgr(8421376);
const Colour pink = bgr(12124415);
// The same strength that the pulsing highlight in draw() reaches at its peak, 0.15 + 0.15.
const Colour fixedHighlight = mix(pink, bgr(255), 0.3);

// A point on the edge counts as outside, so two boxes that share an edge never both claim the
// pointer.
bool strictlyInside(Point p, Box box) {
    return p.x > box.left && p.x < box.right && p.y > box.top && p.y < box.bottom;
}

std::string upper(std::string text) {
    // toupper is undefined for negative values, which a plain char may hold, hence the cast
    // through unsigned char.
    for (char& c : text)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

/// A song as the settings show it: its name without the prefix.
std::string songLabel(int index) {
    // A level may carry a song number outside the table; it shows as an empty label instead of
    // reading past the end.
    if (index < 0 || index >= std::ssize(songfile))
        return "";
    std::string_view name = nameOf(songfile[index]);
    if (name.starts_with("mus"))
        name.remove_prefix(3);
    return upper(std::string(name));
}

// The boxes here are computed once for both step() and draw(), so what is clicked stays where it
// is painted.
Box nameField(const Box& window) {
    return {window.left + 130, window.top + 8, window.left + 332, window.top + 24};
}
Box songBox(const Box& window) {
    const double cx = (window.left + window.right) / 2;
    return {cx + 8, window.bottom - 32, window.right - 16, window.bottom - 16};
}
Box buttonBox(const Box& window, int button) {
    return {window.left + 8 + 80 * button, window.bottom - 32, window.left + 84 + 80 * button, window.bottom - 16};
}

} // namespace

Box objSelectPlayer::windowBox() const {
    const Point c = roomCentre();
    return {c.x - halfWidth, c.y - halfHeight, c.x + halfWidth, c.y + halfHeight};
}

void objSelectPlayer::create() {
    levelname = global.levelname;
    select = global.player;
    currentsong = global.mysong;
    available = scrEnemiesAvailable(select);
    typedText().clear();
}

// The order matters: typing and the Down key work even while wait holds the mouse off, and
// everything after that check is mouse handling.
void objSelectPlayer::step() {
    if (!isHeld(Key::MouseLeft))
        wait = false;
    if (write) {
        levelname = upper(typedText());
        // The cut name also goes back into the typed text, otherwise the surplus would stay there
        // and have to be deleted unseen. Eleven letters, "WAREHOUSE12", become "WAREHOUSE1".
        if (levelname.size() > longestName) {
            levelname.resize(longestName);
            typedText() = levelname;
        }
    }
    if (wasPressed(Key::Down))
        startpos = std::min<double>(startpos + 1, std::ssize(songfile) - songRows);
    if (wait)
        return;
    const Box window = windowBox();
    const double cx = (window.left + window.right) / 2;
    const Point p = pointerInRoom();
    // Tests for a held button, not a fresh press, so dragging along the list changes the choice. A
    // pointer 40 pixels below the list's top gives floor(40 / 16) = 2, the third row.
    if (isHeld(Key::MouseLeft) && strictlyInside(p, {window.left + 12, window.top + 56, cx - 8, window.top + 200})) {
        select = std::clamp(static_cast<int>(std::floor((p.y - (window.top + 56)) / rowHeight)), 0, 8);
        available = scrEnemiesAvailable(select);
    }
    if (!wasPressed(Key::MouseLeft))
        return;
    if (bselect == 0)
        return confirm();
    if (bselect == 1)
        return destroy();
    // Typing continues from the present name because it is loaded into the typed text first; a
    // press anywhere else ends the editing.
    if (strictlyInside(p, nameField(window))) {
        write = true;
        blink = 1;
        typedText() = levelname;
    } else {
        write = false;
    }
    if (strictlyInside(p, songBox(window))) {
        windowopen = !windowopen;
    } else {
        // songselect keeps its last value while the list is closed, so it counts only when the
        // list is open; -1 means no row was under the pointer.
        if (windowopen && songselect >= 0)
            currentsong = songselect;
        windowopen = false;
    }
}

void objSelectPlayer::confirm() {
    // Must come before global.player is overwritten, as the comparison needs the old character.
    if (select != global.player)
        destroyAll<objEditorPlayer, objEditorCar>();
    global.levelname = levelname;
    global.player = select;
    global.mysong = currentsong;
    global.available = available;
    if (objEditor* editor = first<objEditor>()) {
        scrEditorCorrectEnemyType(editor->palette, 0);
        scrEditorRemoveUnavailableEnemies();
        editor->scrCreateCheckboxes();
    } else {
        scrEditorRemoveUnavailableEnemies();
    }
    destroy();
}

void objSelectPlayer::draw() {
    const Box window = windowBox();
    const double cx = (window.left + window.right) / 2, cy = (window.top + window.bottom) / 2;
    const double pulse = std::cos(dir * std::numbers::pi / 180);
    const Colour c = mix(teal, colours::black, 0.5 - 0.1 * pulse);
    const Colour d = mix(c, colours::black, 0.5);
    const Colour h = mix(pink, bgr(255), 0.15 + 0.15 * pulse);
    const Point p = pointerInRoom();

    drawRectangle(window, c);
    drawRectangleOutline(window, colours::black);
    const Box list{window.left + 8, window.top + 52, cx - 8, window.bottom - 44};
    drawRectangle(list, d);
    drawRectangleOutline(list, colours::black);
    drawRectangle(nameField(window), d);
    drawRectangleOutline(nameField(window), colours::black);

    // The counter runs only while the name is edited. It falls from 1 by 0.01 a draw and the
    // cursor shows in the upper half, so about 50 draws on and 50 off.
    if (write && (blink -= 0.01) <= 0)
        blink = 1;
    drawText(levelname + (write && blink >= 0.5 ? "|" : ""), {window.left + 134, window.top + 8}, {fntTopMenu},
             {.colour = write ? colours::white : colours::yellow});
    drawText("LEVEL NAME:", {window.left + 8, window.top + 8}, {fntTopMenu}, {.colour = colours::white});
    drawText("CHOOSE A CHARACTER", {window.left + 8, window.top + 32}, {fntTopMenu}, {.colour = colours::white});

    for (int i = 0; i < std::ssize(editor::characters); ++i) {
        const double y = window.top + 56 + rowHeight * i;
        if (i == select)
            drawRectangle({window.left + 9, y, cx - 9, y + 15}, h);
        drawText(editor::characters[i].name, {window.left + 14, y + 2}, {fntTopMenu}, {.colour = colours::darkGrey});
        drawText(editor::characters[i].name, {window.left + 12, y}, {fntTopMenu},
                 {.colour = i == select ? colours::white : colours::yellow});
    }

    const Box preview{cx + 12, window.top + 52, cx + 76, window.top + 116};
    drawRectangle(preview, d);
    drawRectangleOutline(preview, colours::black);
    if (select >= 0 && select < std::ssize(previews))
        drawSprite(previews[select], index, {cx + 44, window.top + 84}, {.xscale = 2, .yscale = 2});
    index += 0.15;

    drawEditorText("AVAILABLE ENEMIES:", {cx + 12, cy}, colours::yellow, fntTopMenu, colours::black);
    // Two columns of three: group 4 falls in column 4 / 3 = 1 and row 4 % 3 = 1, at cx + 128 and
    // cy + 36.
    for (int g = 0; g < std::ssize(groupLabels); ++g)
        drawEditorText(groupLabels[g], {cx + 12 + 116.0 * (g / 3), cy + 20 + rowHeight * (g % 3)},
                       available[g] ? colours::white : colours::grey, fntTopMenu, colours::black);

    // Cleared on every draw, so a button the pointer has left cannot be pressed.
    bselect = -1;
    constexpr std::array<std::string_view, 2> choices = {"OK", "CANCEL"};
    for (int i = 0; i < 2; ++i) {
        const Box button = buttonBox(window, i);
        const bool under = strictlyInside(p, button);
        if (under)
            bselect = i;
        drawRectangle(button, under ? h : d);
        drawRectangleOutline(button, colours::black);
        drawText(choices[i], {button.left + 6, button.top + 2}, {fntTopMenu}, {.colour = colours::darkGrey});
        drawText(choices[i], {button.left + 4, button.top}, {fntTopMenu},
                 {.colour = under ? colours::white : colours::yellow});
    }
    dir += 1;

    const Box song = songBox(window);
    drawRectangle(song, strictlyInside(p, song) ? fixedHighlight : d);
    drawRectangleOutline(song, colours::black);
    drawText(songLabel(currentsong), {cx + 18, window.bottom - 30}, {fntTopMenu}, {.colour = colours::black});
    drawText(songLabel(currentsong), {cx + 16, window.bottom - 32}, {fntTopMenu},
             {.colour = windowopen ? colours::white : colours::yellow});
    if (!windowopen)
        return;
    const Box drop{cx + 8, window.bottom - 16, window.right - 16, window.bottom + 160};
    drawRectangle(drop, d);
    drawRectangleOutline(drop, colours::black);
    songselect = -1;
    // startpos holds fractions so that scrolling can be slow, while rows are drawn from its whole
    // part. Taken before the loop, it keeps this draw's rows steady even when hovering changes
    // startpos.
    const int first = static_cast<int>(std::floor(startpos));
    for (int k = 0; k < songRows && first + k < std::ssize(songfile); ++k) {
        const double y = window.bottom - 8 + rowHeight * k;
        const Box row{cx + 18, y, window.right - 16, y + rowHeight};
        const bool under = strictlyInside(p, row);
        if (under) {
            drawRectangle(row, fixedHighlight);
            songselect = first + k;
            // Resting on the first visible row scrolls up and on the last scrolls down, each
            // stopping at its end of the table.
            if (k == 0 && startpos > 0)
                startpos = std::max(0.0, startpos - scrollSpeed);
            if (k == songRows - 1 && startpos < std::ssize(songfile) - songRows)
                startpos = std::min<double>(std::ssize(songfile) - songRows, startpos + scrollSpeed);
        }
        drawText(songLabel(first + k), {cx + 18, y + 2}, {fntTopMenu}, {.colour = colours::black});
        drawText(songLabel(first + k), {cx + 16, y}, {fntTopMenu},
                 {.colour = under ? colours::white : colours::yellow});
    }
}

REGISTER_KINDS(objSelectPlayer);

} // namespace palmora

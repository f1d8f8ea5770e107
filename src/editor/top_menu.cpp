/*
 * Draws the editor's sliding menu bar with its lists and carries out the entry chosen. Drawing
 * finds the title and entry under the pointer and leaves them in select and mselect. A release in
 * step reads them: the first opens a list, the second acts on an entry or just closes the list.
 * scrTopMenuSelect then raises a question box or acts on the editor directly. Menus and entries
 * are known by their place in the tables, so the tables, the questions and the branches must agree
 * on the numbers.
 */
#include "assets/fonts.hpp"
#include "assets/frame.hpp"
#include "editor/custom_level.hpp"
#include "editor/editor.hpp"
#include "editor/widgets.hpp"
#include "frame/globals.hpp"

#include <algorithm>
#include <array>
#include <vector>

namespace palmora {

namespace {

constexpr double barHeight = 16;
constexpr double slide = 0.1;
constexpr double titleGap = 12;
constexpr double entryHeight = 16;

constexpr std::array<std::string_view, 5> titles = {"FILE", "EDIT", "CREATE", "OPTIONS", "HELP"};
// entries[i] drops from titles[i]. Inserting or moving an entry renumbers those after it, which
// breaks the pairs used in queries, scrTopMenuSelect and QueryKind.
const std::array<std::vector<std::string_view>, 5> entries = {{
    {"NEW LEVEL (ctrl+n)", "SAVE LEVEL (ctrl+s)", "LOAD LEVEL (ctrl+l)", "PLAY LEVEL (ctrl+p)", "QUIT (ESC)"},
    {"CLEAR TILES (ctrl+shift+t)", "CLEAR WALLS (ctrl+shift+w)", "CLEAR OBJECTS (ctrl+shift+o)",
     "CLEAR CHARACTERS (ctrl+shift+c)", "DELETE FLOOR (ctrl+shift+f)"},
    {"NEW PLAYER (ctrl+alt+p)", "NEW ENEMY (ctrl+alt+e)", "NEW NPC (ctrl+alt+n)", "NEW OBJECT (ctrl+alt+o)",
     "NEW TILES (ctrl+alt+t)", "NEW FLOOR (ctrl+alt+f)", "NEW CAMPAIGN (ctrl+alt+c)"},
    {"LEVEL SETTINGS (alt+shift+l)", "EDITOR SETTINGS (alt+shift+e)", "SHOW GRID (alt+shift+g)"},
    {"ABOUT", "MANUAL (F1)", "CHECK CONTENT (F2)"},
}};

const Colour barColour = mix(bgr(8421376), bgr(11861760), 0.25);
const Colour highlight = mix(bgr(12124415), bgr(11861760), 0.25);

// The left edge of a title, found by adding up those before it: title 2 starts at 16 plus the
// widths of FILE and EDIT plus two gaps of 12.
double titleX(int title) {
    double x = 16;
    for (int i = 0; i < title; ++i)
        x += textWidth(titles[i], fntTopMenu) + titleGap;
    return x;
}

double menuWidth(int menu) {
    double widest = 0;
    for (const std::string_view entry : entries[menu])
        widest = std::max(widest, textWidth(entry, fntTopMenu));
    return widest + 8;
}

struct MenuQuery {
    int menu;
    int entry;
    std::string_view text;
};
// Entries that ask before acting. The numbers also become the box's QueryKind, so {0, 4} here is
// QueryKind::Quit there.
constexpr MenuQuery queries[] = {
    {0, 0, "UNSAVED CHANGES WILL BE LOST!#DO YOU WANT TO SAVE NOW?"},
    {0, 4, "UNSAVED CHANGES WILL BE LOST!#ARE YOU SURE YOU WANT TO QUIT?"},
    {1, 0, "ARE YOU SURE YOU WANT TO#CLEAR ALL TILES?"},
    {1, 1, "ARE YOU SURE YOU WANT TO#CLEAR ALL WALLS?"},
    {1, 2, "ARE YOU SURE YOU WANT TO#CLEAR ALL OBJECTS?"},
    {1, 3, "ARE YOU SURE YOU WANT TO#CLEAR ALL ENEMIES?"},
    {3, 0, "WARNING!##SWITCHING PLAYER CHARACTER WILL#ERASE ALL EXISTING ENEMIES#FROM LEVEL!##PROCEED ANYWAY?"},
};

/// What keeps the level from being played, one "#-" line each; empty when it can be.
std::string whyNotPlayable() {
    std::string reasons;
    if (const editor::CharacterMarkers* markers = editor::markersOf(global.player)) {
        if (markers->player && !exists<objEditorPlayer>())
            reasons += "#-No player object detected!";
        if (markers->car && !exists<objEditorCar>())
            reasons += "#-No player vehicle detected!";
    }
    // Playing lays out the floors of the custom level that was last opened; without one there is nothing to lay out.
    constexpr std::string_view floors = ".play";
    const bool loaded = global.loadfile.ends_with(floors);
    // Reached only when no marker is missing. The loaded test comes first, so the ending is cut
    // only from a name that has it: "den.play" is checked as "den.kst", and a true result from
    // checkLevel counts against playing.
    if (reasons.empty() &&
        (!loaded || checkLevel(global.loadfile.substr(0, global.loadfile.size() - floors.size()) + ".kst")))
        reasons += "#-No level is loaded to play!";
    return reasons;
}

} // namespace

const std::string_view aboutText =
    "KESTRUNE PALMORA LEVEL EDITOR##Lay floors and walls on BUILD,#furnish the rooms on ITEMS,#post the enemies "
    "on ENEMY,#and set the start and the ride#out on LEVEL.##Save often. Palmora forgives nothing.";

// Follows the pointer rather than the slide: on goes false as soon as the bar is left, though the
// bar still takes up to ten draws to slide away.
bool topMenuOut() {
    const objTopMenu* menu = first<objTopMenu>();
    return menu && menu->on;
}

void scrTopMenuSelect(int menu, int entry) {
    objEditor* editor = first<objEditor>();
    // Questions come before the editor check, so they are asked even without an editor; the box
    // centres itself, so the position does not matter.
    for (const MenuQuery& query : queries) {
        if (query.menu == menu && query.entry == entry) {
            openQuery(editor ? editor->position() : Point{}, {menu, entry}, std::string(query.text));
            return;
        }
    }
    if (!editor)
        return;
    if (menu == 0 && entry == 1)
        editor->askToSave();
    else if (menu == 0 && entry == 2)
        editor->askToLoad();
    else if (menu == 0 && entry == 3) {
        if (const std::string reasons = whyNotPlayable(); !reasons.empty())
            openQuery(editor->position(), QueryKind::CantRun, "CAN'T RUN LEVEL!" + reasons);
        else
            scrEditorPlayLevel();
    } else if (menu == 3 && entry == 2)
        editor->gridon = !editor->gridon;
    else if (menu == 4 && entry == 0)
        openQuery(editor->position(), QueryKind::About, std::string(aboutText));
}

void objTopMenu::step() {
    if (!wasReleased(Key::MouseLeft) || editorWindowOpen())
        return;
    if (!windowopen) {
        if (select >= 0)
            windowopen = true;
        return;
    }
    // A release outside the rows finds mselect at -1 and only closes the list.
    windowopen = false;
    if (mselect >= 0)
        scrTopMenuSelect(select, mselect);
}

void objTopMenu::draw() {
    const Point pointer = pointerInRoom();
    // An open list keeps the bar out even with the pointer below it, while an open editor window
    // stops the bar from coming out.
    if (pointer.y < barHeight && !editorWindowOpen())
        on = true;
    else if (!windowopen)
        on = false;
    factor = std::clamp(factor + (on ? slide : -slide), 0.0, 1.0);
    const double bottom = barHeight * factor;
    if (factor > 0) {
        const Box bar{0, 0, roomWidth(), bottom};
        drawRectangle(bar, barColour);
        drawRectangleOutline(bar, colours::black);
        // With a list open the choice stays when the pointer leaves the titles, but passing over
        // another title switches to its list.
        if (!windowopen)
            select = -1;
        for (int i = 0; i < std::ssize(titles); ++i) {
            const double x = titleX(i);
            const double width = textWidth(titles[i], fntTopMenu);
            // The zones reach 4 px past the text on both sides; a gap of 12 leaves 4 px between
            // neighbours where no title is chosen.
            if (pointer.x > x - 4 && pointer.x < x + width + 4 && pointer.y <= barHeight)
                select = i;
        }
        for (int i = 0; i < std::ssize(titles); ++i) {
            const double x = titleX(i);
            const double width = textWidth(titles[i], fntTopMenu);
            if (i == select)
                drawRectangle({x - 4, bottom - 15, x + width + 4, bottom - 1}, highlight);
            drawText(titles[i], {x + 2, bottom - 15}, {fntTopMenu}, {.colour = colours::darkGrey});
            drawText(titles[i], {x, bottom - 17}, {fntTopMenu},
                     {.colour = i == select ? colours::white : colours::yellow});
        }
    }
    if (!windowopen || select < 0)
        return;
    const double size = menuWidth(select);
    const double left = titleX(select) - 4;
    const int n = static_cast<int>(entries[select].size());
    drawRectangle({left, 17, left + size, 25 + entryHeight * n}, mix(barColour, colours::black, 0.5));
    drawRectangleOutline({left, 16, left + size, 25 + entryHeight * n}, colours::black);
    mselect = -1;
    for (int e = 0; e < n; ++e) {
        const double top = 20 + entryHeight * e;
        // Strict bounds leave the line between rows to neither: row 0 covers 20 to 36, row 1
        // covers 36 to 52, and a pointer at 36 picks nothing.
        const bool under = pointer.x > left && pointer.x < left + size && pointer.y > top && pointer.y < top + 16;
        if (under) {
            drawRectangle({left + 2, top, left + size - 2, top + 16}, highlight);
            mselect = e;
        }
        drawText(entries[select][e], {left + 6, top + 2}, {fntTopMenu}, {.colour = colours::darkGrey});
        drawText(entries[select][e], {left + 4, top}, {fntTopMenu},
                 {.colour = under ? colours::white : colours::yellow});
    }
}

void objCursor::draw() {
    const Point pointer = pointerInRoom();
    // The last quarter of the room's width counts as the side panel here.
    if (pointer.x > roomWidth() * 0.75 || editorWindowOpen() || topMenuOut())
        drawSprite(sprCursor, 0, pointer, {.xscale = 2, .yscale = 2});
}

REGISTER_KINDS(objTopMenu, objCursor);

} // namespace palmora

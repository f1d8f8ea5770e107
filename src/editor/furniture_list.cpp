/*
 * Runs the editor's searchable list of furnishings with its preview. The names are gathered from
 * the sprite table when the window is created and kept sorted in list; typing narrows them into
 * searchlist, which select and startpos index. Each step takes the typed text first, refilters if
 * it changed, and then handles the wheel and mouse. A changed selection is resolved to the kind to
 * place and the sprite to preview, and drawing reads that same state.
 */
#include "assets/fonts.hpp"
#include "editor/editor.hpp"
#include "editor/widgets.hpp"
#include "frame/globals.hpp"
#include "runtime/assets.hpp"
#include "runtime/table.hpp"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <numbers>

namespace palmora {

namespace {

/// The sprite table is looked through this far.
constexpr int spritesListed = 3000;
// The comparison is exact, so these two spellings and no others mark a sprite as a furnishing.
constexpr std::string_view markers[] = {"TArn", "Tarn"};
/// Characters 4 to 7 of a marked sprite's name hold the marker.
constexpr std::size_t markerAt = 3, markerLength = 4;
constexpr int searchLength = 20;
constexpr double rowHeight = 14, scrollBar = 12, previewHeight = 192;
constexpr int wheelRows = 4;

/// Furnishings whose kind is not named "obj" and the furnishing's name.
struct Renamed {
    std::string_view name;
    KindId kind;
};
// Looked through before the rule that puts "obj" in front of the name, so a row here wins over a
// kind found by that rule.
constexpr Renamed renamed[] = {
    {"ArcadeFenwick", kindOf<sprArcadeFenwick>},
};

// The cast to unsigned char is needed because std::tolower is undefined for a negative value other
// than EOF, and a plain char above 127 may be negative.
char lower(char c) {
    return static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
}

const Colour teal = bgr(8421376);
const Colour pink = bgr(12124415);

} // namespace

// Looks for the part at every place in the text, ignoring case. An empty part is found in any
// text.
bool string_search(std::string_view text, std::string_view part) {
    if (part.size() > text.size())
        return false;
    for (std::size_t at = 0; at + part.size() <= text.size(); ++at)
        if (std::ranges::equal(text.substr(at, part.size()), part, {}, lower, lower))
            return true;
    return false;
}

// An empty KindId means that the furnishing cannot be placed: either no kind has the name or
// isWritten turns it down. The list is built on that answer.
KindId furnitureKind(std::string_view name) {
    if (const Renamed* row = findRow(renamed, &Renamed::name, name))
        return row->kind;
    const KindId kind = findKind("obj" + std::string(name));
    return kind && isWritten(kind) ? kind : KindId{};
}

// Leaves the names in asset order; create() does the sorting.
std::vector<std::string> scrEditorSortFurniture() {
    // The sprites go by their numbers in the asset order, as level files number them.
    std::vector<std::string> names;
    const std::vector<std::string>& sprites = global.asset_order1.names;
    for (int index = 0; index < std::min<int>(spritesListed, std::ssize(sprites)); ++index) {
        const std::string_view sprite = sprites[index];
        // A name shorter than seven characters cannot hold the whole marker, and substr throws
        // when its start lies past the end.
        if (sprite.size() < markerAt + markerLength)
            continue;
        const std::string_view marker = sprite.substr(markerAt, markerLength);
        if (std::ranges::find(markers, marker) == std::end(markers))
            continue;
        // A furnishing that names no kind of the game cannot be placed, so it is not offered.
        const std::string_view name = sprite.substr(markerAt + markerLength);
        // A sprite called sprTArnChair would have TArn at places 3 to 6 and leave Chair, which is
        // offered only if objChair can be placed.
        if (furnitureKind(name))
            names.emplace_back(name);
    }
    return names;
}

void objWindowList::create() {
    list = scrEditorSortFurniture();
    std::ranges::sort(list);
    width = roomWidth() * 0.25 - 64;
    height = 300;
    searchlist = list;
    // Set before the selection is resolved, since that call reads both select and index.
    select = 0;
    index = 0;
    scrEditorSelectFurniture();
}

// With select outside the list, as with no match, the object and sprite chosen before are kept.
void objWindowList::scrEditorSelectFurniture() {
    if (select < 0 || select >= std::ssize(searchlist))
        return;
    myobject = furnitureKind(searchlist[select]);
    mysprite = spriteOfKind(myobject);
    // The kind's own sprite comes first. The marked sprite, under either spelling, stands in when
    // the kind has none.
    if (!mysprite)
        mysprite = findSprite("sprTArn" + searchlist[select]);
    if (!mysprite)
        mysprite = findSprite("sprTarn" + searchlist[select]);
    // Keeps the frame inside the new sprite: frame 5 becomes 2 for a sprite of three frames, and 0
    // when there are no frames.
    index = std::min(index, std::max(0, frameCount(mysprite) - 1));
}

// Scroll and selection go back to the top because their old values were places in the former list.
void objWindowList::scrUpdateSearchList() {
    if (searchstring.empty()) {
        searchlist = list;
    } else {
        searchlist.clear();
        for (const std::string& name : list)
            if (string_search(name, searchstring))
                searchlist.push_back(name);
    }
    startpos = 0;
    select = 0;
    // The rows in view: maxvalues, or the number of matches when that is less.
    values = std::min(maxvalues, static_cast<int>(searchlist.size()));
    std::ranges::sort(searchlist);
    if (!searchlist.empty())
        scrEditorSelectFurniture();
}

void objWindowList::stepFrame(int by) {
    const int frames = std::max(1, frameCount(mysprite));
    // The remainder in C++ keeps the sign, hence the second one. From frame 0 of 4, a step of -1
    // gives -1, then 3. The count is held at 1 or more so that nothing is divided by zero.
    index = ((index + by) % frames + frames) % frames;
}

void objWindowList::step() {
    dir += 1;
    if (write)
        searchstring = typedText().substr(0, std::min<std::size_t>(typedText().size(), searchLength));
    // Filtering resets the scroll and selection, so it runs only when the text has changed.
    if (searchstring != laststring)
        scrUpdateSearchList();
    laststring = searchstring;
    if (editorWindowOpen())
        return;

    const Point p = pointerInRoom();
    const Box box = area();
    const bool inside = p.x > box.left && p.x < box.right && p.y > box.top && p.y < box.bottom;
    const int size = static_cast<int>(searchlist.size());
    if (wasPressed(Key::WheelDown)) {
        if (inside) {
            if (startpos < size - values)
                startpos += wheelRows;
            // The last start still fills the view: with 50 names and 20 rows, 28 + 4 is cut from
            // 32 to 30.
            startpos = std::min(startpos, std::max(0, size - values));
        } else {
            stepFrame(1);
        }
    }
    if (wasPressed(Key::WheelUp)) {
        if (inside)
            startpos = std::max(0, startpos > 0 ? startpos - wheelRows : 0);
        else
            stepFrame(-1);
    }
    if (wasPressed(Key::MouseLeft) && inside && p.x < box.right - scrollBar && p.y <= box.top + rowHeight) {
        write = true;
        blink = 1;
        // Hands the present search to the shared typed text. Otherwise the next step would replace
        // the search with whatever was typed elsewhere.
        typedText() = searchstring;
    }
    if (wasReleased(Key::MouseLeft)) {
        // The drag in progress: -1 none, 0 the list, 1 the scroll bar. It lasts until release, so
        // a drag keeps its part when the pointer slips off it.
        choice = -1;
        if (!inside)
            write = false;
    }
    if (!isHeld(Key::MouseLeft) || !(inside || choice >= 0))
        return;
    const int before = select;
    const bool onBar = p.x > box.right - scrollBar && p.x < box.right && p.y >= box.top && p.y <= box.bottom;
    if ((onBar || choice == 1) && choice != 0) {
        choice = 1;
        // The bar is divided into one part per possible start. For 50 names and 20 rows that is 31
        // parts, so a pointer 150 down a bar of 300 gives 15.5 and starts at row 15.
        startpos = std::max(0, static_cast<int>(std::floor((p.y - box.top) * (size - (values - 1)) / height)));
        startpos = std::min(startpos, std::max(0, size - values));
        write = false;
    }
    const bool onList =
        p.x > box.left && p.x < box.right - scrollBar && p.y >= box.top + rowHeight && p.y <= box.bottom;
    // An empty list is left out because std::clamp needs its upper bound, size - 1, to be no lower
    // than 0.
    if ((onList || (choice == 0 && p.y >= box.top + rowHeight)) && choice != 1 && size > 0) {
        choice = 0;
        select = startpos + static_cast<int>(std::floor((p.y - (box.top + rowHeight)) / (height / (maxvalues + 1))));
        select = std::clamp(select, 0, size - 1);
        write = false;
    }
    if (select != before)
        scrEditorSelectFurniture();
}

void objWindowList::draw() {
    // The step adds one degree to dir, so the colours swing through a full cycle in 360 steps.
    const double f = std::cos(dir * std::numbers::pi / 180);
    const Box box = area();
    const int size = static_cast<int>(searchlist.size());
    drawRectangle(box, mix(teal, colours::black, 0.5 + 0.1 * f));
    drawRectangle({box.left, box.top, box.right, box.top + rowHeight}, mix(teal, colours::black, 0.5 - 0.1 * f));
    drawLine({box.left, box.top + rowHeight}, {box.right, box.top + rowHeight}, colours::black, colours::black);
    if (select > size - 1)
        select = size - 1;
    for (int r = 0; r < values && startpos + r < size; ++r) {
        const double top = box.top + rowHeight + rowHeight * r;
        if (startpos + r == select)
            drawRectangle({box.left, top, box.right - scrollBar, top + rowHeight},
                          mix(pink, bgr(255), 0.15 + 0.15 * f));
        drawText(searchlist[startpos + r], {box.left + 2, top}, {fntEditor}, {.colour = colours::darkGrey});
        drawText(searchlist[startpos + r], {box.left, top - 2}, {fntEditor}, {.colour = colours::white});
    }
    const Box bar{box.right - scrollBar, box.top, box.right, box.bottom};
    drawRectangle(bar, mix(teal, colours::black, 0.75 - 0.1 * f));
    if (size > maxvalues) {
        // The same division as in step(), so the thumb follows the pointer. At the last start, n -
        // 1, its lower edge meets the foot of the bar.
        const double n = size - (values - 1);
        const Box thumb{bar.left, box.top + height * startpos / n, bar.right,
                        box.top + height * startpos / n + height / n};
        drawRectangle(thumb, colours::white);
        drawRectangleOutline(thumb, colours::yellow);
    }
    drawLine({bar.left, bar.top}, {bar.left, bar.bottom}, colours::black, colours::black);
    drawRectangleOutline(box, colours::black);

    const Box preview{box.left, box.bottom + 16, box.right, box.bottom + 16 + previewHeight};
    drawRectangle(preview, mix(teal, colours::black, 0.5 + 0.1 * f));
    drawRectangleOutline(preview, colours::black);
    if (mysprite) {
        const SpriteInfo& info = spriteInfo(mysprite);
        // Cuts the sprite to the preview box, starting from its top left corner, so a large one
        // does not spill over.
        const Box part{0, 0, std::min(info.width, width), std::min(info.height, previewHeight)};
        drawSpritePart(mysprite, index, part, {preview.left, preview.top});
    }

    if (write || !searchstring.empty()) {
        // The count falls only while writing, by 0.01 a draw, and the cursor shows while it is at
        // least 0.5: about half of every hundred draws.
        if (write && (blink -= 0.01) <= 0)
            blink = 1;
        const std::string shown = searchstring + (write && blink >= 0.5 ? "|" : "");
        drawText(shown, {box.left + 2, box.top}, {fntEditor}, {.colour = colours::darkGrey});
        drawText(shown, {box.left, box.top - 2}, {fntEditor}, {.colour = write ? colours::white : colours::yellow});
    } else {
        drawText("<SEARCH HERE>", {box.left + 2, box.top}, {fntEditor}, {.colour = colours::black});
        drawText("<SEARCH HERE>", {box.left, box.top - 2}, {fntEditor}, {.colour = colours::grey});
    }
    const std::string counter = std::to_string(index + 1) + "/" + std::to_string(frameCount(mysprite));
    drawText(counter, {roomWidth() * 0.875 + 2, 590}, {fntEditor, HAlign::Centre}, {.colour = colours::darkGrey});
    drawText(counter, {roomWidth() * 0.875, 588}, {fntEditor, HAlign::Centre}, {.colour = colours::yellow});
}

REGISTER_KINDS(objWindowList);

} // namespace palmora

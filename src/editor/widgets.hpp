#pragma once

#include "catalog/catalog.hpp"
#include "editor/markers.hpp"

#include <array>
#include <string>
#include <vector>

namespace palmora {

// The editor's menus, windows and side-panel controls. They draw in room coordinates, work out what lies under the
// pointer while they draw, and act on a press or release by what the last drawn frame found.

/// A colour as the editor's tables give it: red in the low byte.
constexpr Colour bgr(std::uint32_t value) {
    return Colour{static_cast<std::uint8_t>(value & 0xff), static_cast<std::uint8_t>((value >> 8) & 0xff),
                  static_cast<std::uint8_t>((value >> 16) & 0xff)};
}
/// Draws editor text with its shadow 2 px right and down; "#" breaks the line.
void drawEditorText(std::string_view text, Point at, Colour colour, Font font, Colour shadow);

/// Whether a window is open that holds the editor still, or the top menu is out.
bool editorWindowOpen();
bool topMenuOut();

/// What a query box asks, by the menu and entry that asked it.
struct QueryKind {
    int menu = -1;
    int entry = -1;
    friend constexpr bool operator==(QueryKind, QueryKind) = default;

    static const QueryKind NewLevel, CantRun, Quit, ClearTiles, ClearWalls, ClearObjects, ClearEnemies, Settings, About,
        Notice;
};
inline constexpr QueryKind QueryKind::NewLevel{0, 0}, QueryKind::CantRun{0, 3}, QueryKind::Quit{0, 4},
    QueryKind::ClearTiles{1, 0}, QueryKind::ClearWalls{1, 1}, QueryKind::ClearObjects{1, 2},
    QueryKind::ClearEnemies{1, 3}, QueryKind::Settings{3, 0}, QueryKind::About{-1, -1}, QueryKind::Notice{-2, -2};

/// The editor's message and question box. It stands in the middle of the room whatever its position.
struct objQuery : Kind<objQuery, objEditorWindow> {
    static constexpr Traits traits{.depth = -1000};

    std::string query;
    std::vector<std::string> option{"YES", "NO", "CANCEL"};
    int choice1 = -1, choice2 = -1;
    int select = -1;
    FIELDS(query, option, choice1, choice2, select)

    void step() override;
    void draw() override;

    Box buttonBox(int button) const;
    Box panel() const;
};
/// Opens a box; one that only informs has the one button "OKAY".
objQuery& openQuery(Point at, QueryKind kind, std::string text);
/// Carries out the answer (0 the first button, 1 the second) and closes the box.
void scrQuerySelect(objQuery& box, int answer);

/// The menu bar along the top of the editor room.
struct objTopMenu : Kind<objTopMenu> {
    static constexpr Traits traits{.depth = -1100};

    bool on = false;
    double factor = 0;
    bool windowopen = false;
    int select = -1;
    int mselect = -1;
    FIELDS(on, factor, windowopen, select, mselect)

    void step() override;
    void draw() override;
};
void scrTopMenuSelect(int menu, int entry);
/// The about box's text.
extern const std::string_view aboutText;

/// Where the level's name, character and song are chosen.
struct objSelectPlayer : Kind<objSelectPlayer, objEditorWindow> {
    static constexpr Traits traits{.depth = -1000};

    std::string levelname;
    int select = 0;
    int currentsong = 0;
    std::array<bool, 6> available{};
    int bselect = -1;
    bool write = false;
    double blink = 1;
    bool wait = true;
    bool windowopen = false;
    int songselect = -1;
    double startpos = 0;
    double index = 0;
    double dir = 0;
    FIELDS(levelname, select, currentsong, available, bselect, write, blink, wait, windowopen, songselect, startpos,
           index, dir)

    void create() override;
    void step() override;
    void draw() override;

    Box windowBox() const;
    void confirm();
};

/// Draws the pointer over the side panel, and while a menu or window is out.
struct objCursor : Kind<objCursor> {
    static constexpr Traits traits{.depth = -2000};
    void draw() override;
};

/// A check box of the side panel: a tile set on "Build", a weapon on "Enemy".
struct objCheckbox : Kind<objCheckbox> {
    static constexpr Traits traits{.depth = -900};

    bool on = false;
    int type = 0;
    std::string label;
    Sprite weapon; ///< The walk sprite that a weapon box stands for.
    FIELDS(on, type, label, weapon)

    void create() override;
    void step() override;
    void draw() override;
};

/// A tool button of "Build": its frame names the tool.
struct objButtons : Kind<objButtons> {
    static constexpr Traits traits{.depth = -900};

    bool on = false;
    FIELDS(on)

    void create() override;
    void step() override;
    void draw() override;
};

/// An arrow of the side panel, back (0) or forward (1).
struct objNextButton : Kind<objNextButton> {
    static constexpr Traits traits{.depth = -900};

    int index = 0;
    bool on = false;
    FIELDS(index, on)

    void create() override;
    void step() override;
    void draw() override;
};

/// The searchable list of furnishings on "Items", with the chosen one's picture and frame.
struct objWindowList : Kind<objWindowList> {
    static constexpr Traits traits{.depth = -900};

    std::vector<std::string> list;
    std::vector<std::string> searchlist;
    std::string searchstring;
    std::string laststring;
    bool write = false;
    double blink = 0;
    int startpos = 0;
    int select = 0;
    int values = 20;
    int maxvalues = 20;
    int choice = -1;
    double width = 0, height = 300;
    Sprite mysprite;
    KindId myobject;
    int index = 0;
    double dir = 0;
    FIELDS(list, searchlist, searchstring, laststring, write, blink, startpos, select, values, maxvalues, choice, width,
           height, mysprite, myobject, index, dir)

    void create() override;
    void step() override;
    void draw() override;

    void scrUpdateSearchList();
    void scrEditorSelectFurniture();
    /// Steps the chosen frame, wrapping at both ends.
    void stepFrame(int by);
    Box area() const { return {x, y, x + width, y + height}; }
};

/// A panel for the two lines of a dialogue page, over an empty list and a preview of the speaker. Nothing in the editor
/// opens it yet.
struct objDialogueEditor : Kind<objDialogueEditor> {
    static constexpr Traits traits{.depth = -900};

    std::array<std::string, 2> lines;
    int write = -1; ///< The line being typed, or -1.
    double blink = 0;
    double width = 0, height = 200;
    int index = 0;
    double dir = 0;
    FIELDS(lines, write, blink, width, height, index, dir)

    void create() override;
    void step() override;
    void draw() override;

    Box area() const { return {x, y, x + width, y + height}; }
};

/// The furnishings that can be placed: the names of the sprites marked for the list, in sprite order, each naming a
/// kind of the game.
std::vector<std::string> scrEditorSortFurniture();
/// The kind that a listed name stands for; none for a name that names no kind.
KindId furnitureKind(std::string_view name);
/// Whether `part` occurs in `text`, ignoring case.
bool string_search(std::string_view text, std::string_view part);

} // namespace palmora

#pragma once

#include "catalog/catalog.hpp"
#include "frame/asset_order.hpp"
#include "frame/touch_layout.hpp"

#include <cstdint>

namespace palmora {

/// The best that this run of the game has seen of a chapter.
struct SceneRecord {
    int highscore = 0;
    int steps = 0; ///< The shortest level time.
};
inline constexpr int chapterCount = 27;

/// The state that crosses kinds and rooms. It survives a restart of the game. "None" is always the empty value of the
/// type: no room, no song, no lock-on target.
struct Globals {
    // ---- Level flow ----
    Room level;                     ///< Entered after the next score screen or card.
    Room next;                      ///< Entered by the menu fader.
    Room nextlevel;                 ///< Entered after the act card.
    bool done = false;              ///< The level's objective is met.
    bool storyrun = false;          ///< Begun with its story: a new game, or a chapter with its story from the shelf.
    int done_rooms = 0;             ///< Floors cleared in this level; -9 once the level is clear.
    int rooms_quote = -1;           ///< Floors that clear the level; -1 for no quota.
    int killamount = 0;             ///< Kills that clear this room.
    int leveltime = 0;              ///< In steps.
    std::vector<Room> rooms;        ///< Entered since the level checkpoint, for the rewind to revisit.
    Room room;                      ///< Named by the last checkpoint loaded.
    Room lastroom;                  ///< Where the pause screen returns to.
    Room checkpointroom;            ///< Where this level's checkpoint was saved; none between levels.
    bool rewinding = false;         ///< From REWIND until the level is back at its checkpoint; R waits meanwhile.
    std::int64_t floorputback = -1; ///< The step in which R last put the floor back. Never stored.
    bool paused = false;
    int pausedelay = -1;  ///< Steps until a pause that was asked for begins; -1 for none.
    Surface pausepicture; ///< The last frame before the pause. The pause screen shows it and lets go of it.
    std::string lastsavefile;
    bool loaded = false;          ///< From a checkpoint load until the gore layer's next step.
    bool after_game_load = false; ///< From a checkpoint load until the start-up object's next step.
    bool editor = false;          ///< A custom level is being played.
    int current_floor = 0;
    std::vector<Room> editor_level_floors;

    // ---- Custom levels ----
    std::string loadfile; ///< The level's header, with ".play" for ".kst": the base of its floors' files.
    std::string levelname = "UNTITLED";
    int floors_count = 0;          ///< The number of the level's last floor.
    int mysong = 0;                ///< In the editor's song table.
    double startx = 0, starty = 0; ///< The level area, on the 32-pixel grid.
    double endx = 0, endy = 0;
    int player = 0;           ///< Who plays the level, as its floor files number the characters.
    std::string levelrefusal; ///< Why the last level could not be run, until the browser has said so.
    bool rewind = false;      ///< The tape screen winds back rather than forward.
    bool clear_done = false;
    std::array<bool, 6> available{}; ///< The editor's enemy groups that the level's character may meet.
    InstanceId moveid = -1;          ///< The piece that the editor is moving, or -1.

    // ---- Cards ----
    std::string title, subtitle;
    std::string parttitle, partsubtitle;
    int hour1 = 0, minute1 = 0, day1 = 1, month1 = 0, year1 = 0;
    int hour2 = 0, minute2 = 0, day2 = 1, month2 = 0, year2 = 0;
    std::string location, location1, location2;

    // ---- Score and HUD ----
    int myscore = 0;
    int drawscore = 0; ///< The shown score, climbing toward myscore.
    int combo = 0;
    int combotime = 0; ///< -100 while no chain runs.
    int ammo = 0;      ///< -1 without a gun.
    int maxammo = 0;
    int ammotype = 0;
    int magammo = 0; ///< The soldier's spare rounds.
    int magammotype = 0;
    bool hud = false;
    double tutorialtime = 0;
    /// By chapter, as scrStartLevel numbers them. Never stored: the story's progress is not kept, so a fresh start of
    /// the game has no records, and a checkpoint takes none back.
    std::array<std::optional<SceneRecord>, chapterCount> records{};

    // ---- Music and settings ----
    Song song; ///< Chosen for a coming room.
    Song currentsong;
    double mvol = 0;
    double sfx_vol = 0;
    std::string current_lang;
    std::vector<std::string> languages;
    std::vector<std::string> localiz;                    ///< By string id. Read it through localised().
    AssetOrder asset_order0, asset_order1, asset_order2; ///< Kinds, sprites and tile sets.
    TouchLayout mobile_config;
    bool showmessageinstart = false; ///< The game has been started before in this process.

    // ---- Dialogue ----
    Sprite talkmask{"sprFaceQuillon"}; ///< The portrait of the mascot who last spoke to the sister.
    bool cyrillicDialogue = false;     ///< Set for the rest of the run by the first page with Russian capitals.

    // ---- Aim and touch ----
    bool xbox = false;             ///< Aiming with the touch stick rather than the mouse.
    double mousex = 0, mousey = 0; ///< The aim point, in the room.
    Ref<> enemy;                   ///< The lock-on target.
    bool checkautoagain = false;
    bool stickpresssent = false; ///< This push of the left stick has moved a menu already.
    std::array<bool, touchPoints> device_used_figers{};
    bool mobile_touch_shot = false, mobile_touch_throw = false, mobile_touch_grab = false, mobile_touch_pause = false;
    bool mobile_touch_autoaim = false, mobile_touch_aimfar = false;
    bool mobile_touch_left = false, mobile_touch_right = false, mobile_touch_up = false, mobile_touch_down = false;
    double mobile_touch_leftthumb_x = 0, mobile_touch_leftthumb_y = 0;
    double mobile_touch_rightthumb_x = 0, mobile_touch_rightthumb_y = 0;
    Key leftkey = Key::A, rightkey = Key::D, upkey = Key::W, downkey = Key::S;

    // ---- Characters and choices ----
    int style = 0; ///< The son's play style.
    int maskindex = 0;
    bool maskon = false;
    bool cocked = false;                   ///< The henchman has cocked his gun for this level.
    Sprite loadout{"sprZazedWalkUnarmed"}; ///< The soldier's weapon, carried between open areas.
    Point lastplayerposition;              ///< Read these two through playerPosition() and playerSprite().
    Sprite lastplayersprite;

    // ---- World ----
    double dir = 0; ///< A phase for overlays, one degree a frame.
    double shake = 0;
    double lightx = 0;          ///< The tunnel light that sweeps past a subway car.
    double blink = 0;           ///< The background's flare after a death.
    bool on = false;            ///< Enemies that were held back return at the next start of their room.
    PathGrid grid;              ///< Plan on roomGrid(), which builds this when it is missing or stale.
    int gridBuild = 0;          ///< The roomBuild() that the grid was made for.
    Room left, right, up, down; ///< Beyond the edges of an open area.

    Point aim() const { return {mousex, mousey}; }

    void visitFields(FieldVisitor& visitor);
};

extern Globals global;

} // namespace palmora

/*
 * Defines the one shared state object and shows its stored fields, by name and by reference, to
 * whatever visitor is passed in.
 */
#include "frame/globals.hpp"

namespace palmora {

Globals global;

// Passes the same list twice, first for the names and then for the fields themselves, so the two
// cannot fall out of step.
#define VISIT(...) visitor.visitAll(FIELD_NAMES(__VA_ARGS__), __VA_ARGS__)

// The path grid and the tables read at start-up are left out: they are rebuilt, never stored.
void Globals::visitFields(FieldVisitor& visitor) {
    // A new field of Globals stays unknown to visitors until it is listed in one of these groups.
    // Left out besides the rebuilt tables are checkpointroom, rewinding, pausedelay, levelrefusal,
    // records and the four movement keys.
    VISIT(level, next, nextlevel, done, storyrun, done_rooms, rooms_quote, killamount, leveltime, rooms, room, lastroom,
          paused, lastsavefile, loaded, after_game_load, editor, current_floor, editor_level_floors, rewind,
          clear_done);
    VISIT(loadfile, levelname, floors_count, mysong, startx, starty, endx, endy, player, available, moveid);
    VISIT(title, subtitle, parttitle, partsubtitle, hour1, minute1, day1, month1, year1, hour2, minute2, day2, month2,
          year2, location, location1, location2);
    VISIT(myscore, drawscore, combo, combotime, ammo, maxammo, ammotype, magammo, magammotype, hud, tutorialtime);
    VISIT(song, currentsong, mvol, sfx_vol, current_lang, languages, showmessageinstart);
    VISIT(talkmask);
    VISIT(xbox, mousex, mousey, enemy, checkautoagain, stickpresssent, device_used_figers, mobile_touch_shot,
          mobile_touch_throw, mobile_touch_grab, mobile_touch_pause, mobile_touch_autoaim, mobile_touch_aimfar,
          mobile_touch_left, mobile_touch_right, mobile_touch_up, mobile_touch_down, mobile_touch_leftthumb_x,
          mobile_touch_leftthumb_y, mobile_touch_rightthumb_x, mobile_touch_rightthumb_y);
    VISIT(style, maskindex, maskon, cocked, loadout, lastplayerposition, lastplayersprite);
    VISIT(dir, shake, lightx, blink, on, left, right, up, down);
}

} // namespace palmora

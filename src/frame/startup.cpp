/*
 * Brings the game into its starting state and then does the work of the persistent controller in
 * each room, step and frame. Creation first resets the level flow and then loads settings, asset
 * orders and touch layout, but only while global.showmessageinstart is unset, so a restart repeats
 * the reset alone. Afterwards room starts record the rooms visited, steps look after pausing,
 * layering and touch controls, and the drawing events handle the trip screen and the black bars.
 * Abandoning a story uses the same reset after clearing instances, rooms and sounds.
 */
#include "frame/startup.hpp"

#include "assets/songs.hpp"
#include "assets/sounds.hpp"
#include "editor/level_import.hpp"
#include "frame/checkpoint.hpp"
#include "frame/debug_keys.hpp"
#include "frame/globals.hpp"
#include "frame/input_relay.hpp"
#include "frame/pause.hpp"
#include "frame/score.hpp"
#include "frame/settings.hpp"
#include "frame/sound.hpp"
#include "menus/touch_control.hpp"
#include "runtime/files.hpp"
#include "world/sewer_water.hpp"
#include "world/trip_screen.hpp"
#include "world/waves.hpp"

namespace palmora {
namespace {

constexpr Room letterboxedRooms[] = {
    rmOptions,     rmHighway, rmAct,   rmJungleDayScene, rmJungleEveningScene, rmJungleScene, rmPart,
    rmLevelSelect, rmTitle,   rmScene, rmReturn,
};

/// Sprites of touch buttons are named "mobile_" and then what the button does.
constexpr std::size_t buttonPrefixLength = 7;

void resetLevelFlow() {
    global.loaded = global.after_game_load = global.paused = global.rewinding = false;
    global.done = global.clear_done = global.cocked = false;
    global.blink = global.tutorialtime = 0;
    global.magammo = global.current_floor = global.leveltime = global.done_rooms = 0;
    global.rooms_quote = global.pausedelay = -1;
    global.lastsavefile.clear();
    global.rooms.clear();
    global.lastroom = global.checkpointroom = {};
    global.pausepicture = {};
    global.hud = true;
    // Names the title song as current without starting it.
    global.currentsong = musTitle;
    // The note lies in the save area and would outlast the reset of the globals, so a later
    // scrRestartMusic would bring back a song of the old story.
    forgetRestartSong();
}

/// What is read here, and the player's choice of mouse or touch, outlast a restart of the game.
void startProcess() {
    // A data file that cannot be read is parsed as empty text, so start-up goes on without it.
    const auto readOrder = [](std::string_view file) { return AssetOrder::parse(readDataFile(file).value_or("")); };
    loadSettings();
    global.asset_order0 = readOrder("asset_order0.txt");
    global.asset_order1 = readOrder("asset_order1.txt");
    global.asset_order2 = readOrder("asset_order2.txt");
    global.mobile_config = TouchLayout::load();
    removeLeftoverImports();
    global.xbox = true;
    showMessage("Kestrune Palmora 0.1, recorded by its contributors");
    // Doubles as the mark that this function has run: create tests it before calling.
    global.showmessageinstart = true;
}

void reopenWeaponMenuAfterRewind() {
    // Only a load from levelSlot counts as a rewind. After any other load the flag is just cleared
    // below, so each load is looked at once.
    const bool rewound = global.after_game_load && global.lastsavefile == levelSlot;
    if (rewound && exists<objZazed>() && !exists<objZazedWeaponMenu>())
        spawn(kindOf<objZazedWeaponMenu>, {}, -9999);
    global.after_game_load = false;
}

void layerProps() {
    setDepth(kindOf<objFansTable>, -1);
    setDepth(kindOf<objSewerWater>, objSewerWater::waterDepth);
    // The van under repair is looked for only when no ordinary van exists. The first one found
    // sets depth and angle for all the bottoms, and because this runs in each step they follow it
    // as it turns.
    const Instance* van = first(exists<objFansVan>() ? kindOf<objFansVan> : kindOf<objFansVanRepair>);
    if (!van)
        return;
    for (Instance& bottom : all(kindOf<objFansVanBottom>)) {
        bottom.depth = van->depth + 3;
        bottom.image_angle = van->image_angle;
    }
}

void createTouchControl(const TouchLayout::Control& entry) {
    const KindId kind = entry.isStick() ? kindOf<obj_mobile_stick> : kindOf<obj_mobile_buttons>;
    // The cast to a reference throws if the spawned instance is no TouchControl, so both kinds
    // above have to derive from it.
    auto& control = dynamic_cast<TouchControl&>(spawn(kind, {entry.xx, entry.yy}));
    control.right = entry.key == "stickr";
    control.image_xscale = control.first_xscale = entry.xscale;
    control.image_yscale = control.first_yscale = entry.yscale;
    // A sprite name that is not found leaves the control with the sprite it was spawned with.
    if (const Sprite sprite = findSprite(entry.sprite))
        control.sprite_index = sprite;
    const std::string_view name = nameOf(control.sprite_index.get());
    // A sprite named "mobile_fire" would give the button name "fire". The limit matters for names
    // shorter than the prefix: substr throws when it starts beyond the end, and here it yields an
    // empty name instead.
    control.button_name = name.substr(std::min(buttonPrefixLength, name.size()));
}

/// Centres a room that is lower than the screen between black bars.
void app_surf_fix() {
    const Point size = view.size() * frameScale;
    // A view 270 high over a room 200 high gives a margin of 35 above and below. A room as high as
    // the view or higher gives zero or less, and no bars.
    const double margin = (view.height - roomHeight()) / 2;
    if (margin > 0) {
        drawRectangle({0, 0, size.x, margin * frameScale}, colours::black);
        drawRectangle({0, size.y - margin * frameScale, size.x, size.y}, colours::black);
    }
    // Starting the view at minus the margin centres the room: -35 in the example above, or 15 for
    // a room 300 high. Members not named here return to their defaults, so the size has to be read
    // before this line.
    view = {.x = 0, .y = -margin, .angle = view.angle};
}

} // namespace

void abandonStory() {
    for (Instance& instance : allInstances())
        if (!standsOutsideTheGame(instance.kind()))
            instance.destroy();
    for (Room room = roomNumbered(0); room; room = roomAfter(room))
        resetRoom(room);
    for (const Sound sound : allSounds())
        stopAudio(sound);
    // Has to come before resetLevelFlow, which overwrites the current song with the title song;
    // after that the old song could no longer be found to be stopped. A title song that is already
    // current plays on.
    if (global.currentsong != musTitle)
        scrStopSong();
    resetLevelFlow();
    scrInitScore();
}

void obj_mobilecontroller::create() {
    resetLevelFlow();
    if (!global.showmessageinstart)
        startProcess();
    global.checkautoagain = true;
    releaseAllTouches();
    destroyAll<obj_debugDisplay>();
    // Both gains come from the globals, so on the first start they have to follow startProcess,
    // which loads the volumes.
    setGain(musTitle, global.mvol);
    setGain(sndStaticVHS, global.sfx_vol);
}

void obj_mobilecontroller::gameStart() {
    destroyAll<obj_mobile_stick, obj_mobile_buttons>();
    deleteSaveFile(floorSlot);
    showFrameSurface(true);
    reset_buttons();
}

void obj_mobilecontroller::roomStart() {
    // A room entered again is not listed twice, so the list keeps the order of first visits. The
    // pause room is left out.
    if (!inRoom(rmPause) && !contains(global.rooms, currentRoom()))
        global.rooms.push_back(currentRoom());
    resetTouchesForNewRoom();
    destroyAll<object851>();
    for (Instance& link : all(kindOf<object852>))
        link.moveTo({});
    resumeFromPause();
}

void obj_mobilecontroller::beginStep() {
    chooseAimingDevice();
    countDownToPause();
    setDepth(kindOf<objWaves>, objWaves::seaDepth);
}

void obj_mobilecontroller::step() {
    reopenWeaponMenuAfterRewind();
    layerProps();
    answerDebugKeys();
    runTouchAutoAim();
    keepTouchControls();
}

void obj_mobilecontroller::keepTouchControls() {
    if (inRoom(rmMobileCustomize))
        return;
    const auto& layout = global.mobile_config.controls;
    // With five entries in the layout, create_step runs from 0 to 5 over five steps and then
    // creates nothing more. In rmMobileCustomize the return above holds this up until the room is
    // left.
    if (create_step >= 0 && create_step < std::ssize(layout))
        createTouchControl(layout[create_step++]);
    // The custom levels' shelf takes its taps for itself.
    const bool shown = global.xbox && !exists<obj_levelsList>();
    for (const KindId kind : {kindOf<obj_mobile_buttons>, kindOf<obj_mobile_stick>}) {
        for (Instance& control : all(kind)) {
            control.depth = depth - 1;
            control.visible = shown;
        }
    }
}

void obj_mobilecontroller::endStep() {
    relayHeldButtons();
}

void obj_mobilecontroller::preDraw() {
    // Called in every frame, so the frame surface comes back by itself once the last objLSD is
    // gone.
    showFrameSurface(!exists<objLSD>());
    for (objLSD& trip : all<objLSD>()) {
        const ViewCoordinates screen;
        scrDrawLSD(trip);
        scrDrawCredits(trip);
    }
}

void obj_mobilecontroller::drawEnd() {
    pauseIfDue();
}

void obj_mobilecontroller::overlay() {
    if (contains(letterboxedRooms, currentRoom()))
        app_surf_fix();
}

void obj_mobilecontroller::destroyed() {
    std::string kinds;
    for (const Instance& instance : allInstances())
        kinds.append(kinds.empty() ? "" : ", ").append(nameOf(instance.kind()));
    showMessage("после меня остались - " + kinds);
}

REGISTER_KINDS(obj_mobilecontroller);

} // namespace palmora

#include "editor/custom_level.hpp"

#include "assets/building.hpp"
#include "assets/frame.hpp"
#include "assets/songs.hpp"
#include "editor/cutscene.hpp"
#include "editor/cutscene_files.hpp"
#include "editor/editor.hpp"
#include "editor/enemy_palette.hpp"
#include "enemies/walking.hpp"
#include "enemies/weapons.hpp"
#include "frame/checkpoint.hpp"
#include "frame/globals.hpp"
#include "frame/sound.hpp"
#include "frame/walls.hpp"
#include "runtime/files.hpp"
#include "runtime/snapshot.hpp"
#include "runtime/system.hpp"
#include "runtime/table.hpp"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

namespace palmora {

// Every song but the menus' and the cards': the order is what level headers store.
const std::array<Song, 47> songfile = {
    musFansMission,
    musMall,
    musNewspaper,
    musPoliceStation,
    musCasino,
    musMovingUp,
    musHenchman,
    musExecution,
    musJungle,
    musBoat,
    musDeathWish,
    musSubway,
    musMethLab,
    musPowerPlant,
    musRatLevels,
    musStripClub,
    musMansion,
    musLevelClear,
    musFansHeadquarters,
    musFansParty,
    musDiner,
    musCobraApartment,
    musTalkShow,
    musInterrogation,
    musLair,
    musSecondLair,
    musTikiBar,
    musBikerBar,
    musBar,
    musCrimeScene,
    musAftermath,
    musSewer,
    musNightmare,
    musDream,
    musDrive,
    musAscent,
    musFilmSet,
    musTutorial,
    musRobbery,
    musTripFight,
    musBossDeath,
    musLodgeBuilding,
    musInterlude,
    musFirstCampDeparture,
    musOceanSideDeparture,
    musBonusScene,
    musEditor,
};

namespace {

struct CharacterRow {
    int number;
    LevelCharacter kinds;
    KindId menu; ///< Put into floor 0, for the choice the character makes before he sets out.
};
// Who a level's floor files name, by their number. The fans and the son have no marker of their own: their vehicle
// lets them out once the menu has been answered.
constexpr CharacterRow characters[] = {
    {0, {KindId{}, kindOf<objFansVan>}, kindOf<objMaskMenu>},
    {1, {kindOf<objCop>, kindOf<objCopCar>}, {}},
    {2, {kindOf<objWriter>, kindOf<objTaxi>}, {}},
    {3, {kindOf<objZazed>, {}}, kindOf<objZazedWeaponMenu>},
    {4, {KindId{}, kindOf<objSonCar>}, kindOf<objSonStyleMenu>},
    {5, {kindOf<objRat>, {}}, {}},
    {6, {kindOf<objPlayerCobra>, kindOf<objCobraCar>}, kindOf<objCobraMaskMenu>},
    {7, {kindOf<objPigButcher>, {}}, {}},
    {8, {kindOf<objPlayerHenchman>, kindOf<objHenchmanCar>}, {}},
};

/// The first room of the pool; floor F is the F-th after it.
Room floorRoom(int floor) {
    return roomNumbered(rmCustomFloor0.index + floor);
}

std::string withoutEnding(std::string_view text, std::string_view ending) {
    return std::string(text.ends_with(ending) ? text.substr(0, text.size() - ending.size()) : text);
}

std::string headerName() {
    return withoutEnding(global.loadfile, ".play") + ".kst";
}

/// The file, or a refusal that says it is missing.
std::string requireFile(const std::string& name) {
    std::optional<std::string> text = readSaveFile(name);
    if (!text)
        throw LevelRefused({.file = name, .line = 0, .reason = "the file is missing or cannot be read"});
    return std::move(*text);
}

void setField(Instance& instance, std::string_view name, const Json& value) {
    const std::optional<Field> field = findField(instance, name);
    if (!field || !field->write(value))
        debugLog(fmt::format("a custom level cannot set {} of {}", name, nameOf(instance.kind())));
}

Json numbers(const std::vector<LevelArea>& areas, double LevelArea::*member) {
    Json array = Json::array();
    for (const LevelArea& area : areas)
        array.push(area.*member);
    return array;
}

constexpr KindId armedFamilies[] = {kindOf<objEMafia>, kindOf<objEGang>, kindOf<objColombian>,
                                    kindOf<objPolice>, kindOf<objGuard>, kindOf<objSoldier>};

void build(const ObjectRecord& record) {
    Instance& instance = spawn(record.kind, record.position);
    instance.solid = record.layout == RecordLayout::Door && record.solid;
    switch (record.layout) {
    case RecordLayout::Door:
    case RecordLayout::Plain: instance.sprite_index = record.sprite; break;
    case RecordLayout::Elevator: instance.sprite_index = sprElevatorDown; break;
    case RecordLayout::Exit:
    case RecordLayout::Border: break; // their own
    default: instance.sprite_index = Sprite{}; break;
    }
    const bool angled = record.layout == RecordLayout::Plain || record.layout == RecordLayout::Barrier ||
                        record.layout == RecordLayout::Elevator;
    instance.image_angle = angled ? record.angle : 0;
    if (auto* holder = dynamic_cast<Actor*>(&instance);
        holder && std::ranges::any_of(armedFamilies, [&](KindId family) { return isKindOf(record.kind, family); }))
        scrGetAmmo(*holder);

    switch (record.layout) {
    case RecordLayout::Border:
        setField(instance, "limit", record.side);
        instance.image_xscale = record.xscale;
        instance.image_yscale = record.yscale;
        break;
    case RecordLayout::Exit:
        setField(instance, "addx", record.addx);
        setField(instance, "addy", record.addy);
        setField(instance, "nextfloor", record.nextFloor);
        setField(instance, "movex", record.movex);
        setField(instance, "movey", record.movey);
        instance.image_xscale = record.xscale;
        instance.image_yscale = record.yscale;
        break;
    case RecordLayout::Barrier:
        instance.sprite_index = sprEditorBarrier;
        instance.image_xscale = record.xscale;
        instance.solid = true;
        instance.visible = false;
        break;
    case RecordLayout::Darkness:
        setField(instance, "x1", record.area.x1);
        setField(instance, "x2", record.area.x2);
        setField(instance, "y1", record.area.y1);
        setField(instance, "y2", record.area.y2);
        break;
    case RecordLayout::EveningLight: setField(instance, "sun", record.sunset ? 1 : 0); break;
    case RecordLayout::Rain:
        setField(instance, "areas", static_cast<double>(record.dryAreas.size()));
        setField(instance, "areax1", numbers(record.dryAreas, &LevelArea::x1));
        setField(instance, "areax2", numbers(record.dryAreas, &LevelArea::x2));
        setField(instance, "areay1", numbers(record.dryAreas, &LevelArea::y1));
        setField(instance, "areay2", numbers(record.dryAreas, &LevelArea::y2));
        break;
    case RecordLayout::Elevator:
        setField(instance, "nextfloor", record.nextFloor);
        setField(instance, "movex", record.movex);
        setField(instance, "movey", record.movey);
        break;
    default: break;
    }
    // A police car's trunk takes the car's angle: its own trunk, and no other car's.
    if (record.kind == kindOf<objCopCar>) {
        for (Instance& trunk : all(kindOf<objCopCarTrunk>)) {
            if (trunk.position() == instance.position())
                trunk.image_angle = record.angle;
        }
    }
    instance.image_index = record.frame;
}

/// Shows the editor's refusal in the browser, which the player is taken back to.
void refuse(const LevelFault& fault) {
    logRefusal(fault.file, fmt::format("line {}: {}", fault.line, fault.reason));
    global.levelrefusal = fault.line > 0 ? fmt::format("{}, LINE {}: {}", fault.file, fault.line, fault.reason)
                                         : fmt::format("{}: {}", fault.file, fault.reason);
    scrStopSong();
    gotoRoom(Room1);
}

} // namespace

LevelCharacter levelCharacter(int number) {
    const CharacterRow* row = findRow(characters, &CharacterRow::number, number);
    return row ? row->kinds : LevelCharacter{};
}

std::string headerOf(std::string_view folder) {
    return fmt::format("{}level.kst", folder);
}

std::optional<LevelFault> checkLevel(const std::string& header) {
    try {
        const LevelHeader level = readHeader(header, requireFile(header));
        const std::string base = withoutEnding(header, ".kst") + ".play";
        for (int floor = 0; floor <= level.lastFloor; ++floor) {
            const std::string objects = floorFileName(base, floor, ".play");
            readFloorObjects(objects, requireFile(objects), global.asset_order0, global.asset_order1);
            const std::string tiles = floorFileName(base, floor, ".tls");
            readFloorTiles(tiles, requireFile(tiles), global.asset_order2);
            const std::string cutscene = floorFileName(base, floor, ".csf");
            if (const std::optional<std::string> text = readSaveFile(cutscene)) {
                readCutscene(cutscene, *text);
                const std::string actors = floorFileName(base, floor, ".npc");
                if (const std::optional<std::string> npc = readSaveFile(actors))
                    readActors(actors, *npc);
                const std::string items = floorFileName(base, floor, ".itm");
                if (const std::optional<std::string> itm = readSaveFile(items))
                    readItems(items, *itm);
            }
        }
    } catch (const LevelRefused& refused) {
        return refused.fault;
    }
    return std::nullopt;
}

void editor_load_file(const std::string& header) {
    if (const std::optional<LevelFault> fault = checkLevel(header))
        return refuse(*fault);
    global.loadfile = withoutEnding(header, ".kst") + ".play";
    try {
        scrEditorLoadLevel(withoutEnding(header, ".kst"));
        const std::string floor0 = floorFileName(global.loadfile, global.current_floor, ".play");
        global.style = global.player = readFloorCharacter(floor0, requireFile(floor0));
        // As the editor's own load does: the enemies that the level's character meets, for the editor to offer.
        scrEditorEnemiesAvailable(global.player);
    } catch (const LevelRefused& refused) {
        return refuse(refused.fault);
    }
    scrEditorPlayLevel();
}

void scrEditorLoadLevel(const std::string& base) {
    scrEditorClearLevel();
    scrEditorLoadData(base + ".kst");
}

void scrEditorLoadData(const std::string& path) {
    const std::string header = withoutEnding(path, ".kst") + ".kst";
    const LevelHeader level = readHeader(header, requireFile(header));
    global.levelname = level.name;
    global.floors_count = level.lastFloor;
    global.mysong = level.song;
    global.endx = level.endX;
    global.endy = level.endY;
    global.current_floor = 0;
    global.rooms_quote = global.floors_count + 1;
}

// What the editor holds of a level: its walls, doors and glass, its placed pieces and markers, its figures, its
// enemies and its tiles.
void scrEditorClearWalls() {
    destroyAll<objWall, objEditorDoorV, objGlassPanel>();
    scrAddCorners();
}
void scrEditorClearObjects() {
    destroyAll<objEditorObjects, objEditorCar, objEditorPlayer>();
}
void scrEditorClearNPCs() {
    destroyAll<objEditorCharacters>();
}
void scrEditorClearEnemies() {
    destroyAll<objEditorEnemy>();
}
void scrEditorClearTiles() {
    for (const double layer : {1001.0, 1000.0, -99.0})
        removeTiles(layer);
}

void scrEditorClearLevel() {
    scrEditorClearWalls();
    scrEditorClearObjects();
    scrEditorClearNPCs();
    scrEditorClearEnemies();
    scrEditorClearTiles();
    global.player = 0;
    global.mysong = 0;
    global.levelname = "UNTITLED";
}

void scrEditorPlayLevel() {
    Point start{0, 0};
    Point end{global.endx, global.endy};
    for (const KindId kind : {kindOf<objWall>, kindOf<objEditorEnemy>, kindOf<objEditorObjects>,
                              kindOf<objEditorPlayer>, kindOf<objEditorCar>}) {
        for (const Instance& piece : all(kind)) {
            const SpriteInfo& picture = spriteInfo(piece.sprite_index);
            start.x = std::min(start.x, piece.x.get());
            start.y = std::min(start.y, piece.y.get());
            if (piece.x > end.x)
                end.x = piece.x + picture.width;
            if (piece.y > end.y)
                end.y = piece.y + picture.height;
        }
    }
    start = {std::floor(start.x / 32) * 32, std::floor(start.y / 32) * 32};
    end = {std::ceil(end.x / 32) * 32, std::ceil(end.y / 32) * 32};
    global.startx = start.x;
    global.starty = start.y;
    global.endx = end.x;
    global.endy = end.y;

    const RoomLayout* templateRoom = layoutOf(rmLevelTest);
    global.editor_level_floors.clear();
    for (int floor = 0; floor <= global.floors_count; ++floor) {
        RoomLayout layout = templateRoom ? *templateRoom : RoomLayout{};
        layout.width = end.x - start.x + 64;
        layout.height = end.y - start.y + 64;
        layout.persistent = true; // A floor left and walked back into is as the player left it.
        const Room room = floorRoom(floor);
        if (floor == 0) {
            if (global.mysong >= 0 && global.mysong < std::ssize(songfile))
                scrPlaySong(songfile[global.mysong]);
            global.level = room;
            if (global.player >= 16 && global.player <= 19) {
                global.maskon = global.player != 19;
                global.maskindex = global.player == 19 ? 0 : global.player - 16;
            }
        }
        layout.instances.push_back({.kind = kindOf<objLoadLevel>, .position = {0, 0}});
        // The menu comes after the floor it looks at: it frames the vehicle that the loader has just made.
        const CharacterRow* row = findRow(characters, &CharacterRow::number, global.player);
        if (floor == 0 && row && row->menu)
            layout.instances.push_back({.kind = row->menu, .position = {0, 0}});
        defineRoom(room, std::move(layout));
        global.editor_level_floors.push_back(room);
    }
    // Opened from one of its own floors, the level still starts afresh: the floor that is left keeps nothing.
    if (contains(global.editor_level_floors, currentRoom()))
        setRoomPersistent(false);
    debugLog(fmt::format("a custom level of {} floors, from {}", global.floors_count + 1, global.loadfile));
    global.title = global.levelname;
    global.subtitle = "NEW SCENE";
    gotoRoom(rmScene);
}

Room roomWithinCustomLevel(Room from, Room to) {
    const auto ofTheLevel = [](Room room) { return contains(global.editor_level_floors, room); };
    // The scene card too, as a level opened again from one of its floors goes to it, while it leads to floor 0.
    const bool toItsCard = to == rmScene && ofTheLevel(global.level);
    if (!ofTheLevel(from) || ofTheLevel(to) || toItsCard || to == rmScore || to == Room1 || to == rmPause)
        return to;
    debugLog(fmt::format("a custom level does not lead to {}, so it ends here", nameOf(to)));
    stopAllAudio();
    return rmScore;
}

void scrLoadLevel() {
    const std::string name = floorFileName(global.loadfile, global.current_floor, ".play");
    debugLog(fmt::format("floor {}: {}", global.current_floor, name));
    const FloorObjects objects = readFloorObjects(name, requireFile(name), global.asset_order0, global.asset_order1);
    global.style = global.player = objects.character;
    for (const ObjectRecord& record : objects.records)
        build(record);
}

void scrLoadTiles(const std::string& header) {
    const std::string name = floorFileName(withoutEnding(header, ".kst") + ".play", global.current_floor, ".tls");
    for (const TileRecord& tile : readFloorTiles(name, requireFile(name), global.asset_order2))
        addTile({.tileSet = tile.tileSet,
                 .source = {tile.source.x, tile.source.y, tile.source.x + tile.size, tile.source.y + tile.size},
                 .position = tile.position,
                 .depth = tile.depth});
}

// ---- The kinds ----

/// Builds its floor from the level's files whenever the room is built; a checkpoint's floor is put back instead.
struct objLoadLevel : Kind<objLoadLevel> {
    void create() override {
        if (isRestoring())
            return;
        try {
            scrLoadLevel();
            scrLoadTiles(headerName());
            scrLoadCutscene();
        } catch (const LevelRefused& refused) {
            return refuse(refused.fault);
        }
        setRoomPersistent(true); // Built afresh, it is kept again when the player walks on.
        for (Instance& solid : all(kindOf<objSolid>))
            solid.solid = true;
        // The controller came first, before there were walls to join and enemies to walk.
        scrAddCollisionCorners();
        scrWallReplace();
        if (exists<objEnemy>())
            scrInitPathFinding();
        custom_game_save(floorSlot);
    }
};

/// Where the level's character starts a floor, unless he has walked in from another.
struct objLevelCharacter : Kind<objLevelCharacter> {
    void create() override {
        const KindId character = levelCharacter(global.player).character;
        if (!isRestoring() && character && !exists<objPlayer>()) {
            Instance& player = spawn(character, position());
            player.image_angle = image_angle;
        }
        destroy();
    }
};

/// Where the level's vehicle stands; a character without one leaves by his own means.
struct objLevelVehicle : Kind<objLevelVehicle> {
    void create() override {
        const KindId vehicle = levelCharacter(global.player).vehicle;
        if (!isRestoring() && vehicle) {
            Instance& car = spawn(vehicle, position());
            car.image_angle = image_angle;
        }
        destroy();
    }
};

/// An unseen wall that a custom level puts where it wants one.
struct objEditorBarrier : Kind<objEditorBarrier, objSolid> {
    static constexpr Traits traits{.sprite = sprEditorBarrier, .solid = true, .visible = false};
};

REGISTER_KINDS(objLoadLevel, objLevelCharacter, objLevelVehicle, objEditorBarrier);

} // namespace palmora

/*
 * Holds the current room's scenery and view, keeps what other rooms left behind, and carries out
 * changes of room. A request is only noted when it is made; changeRoomIfAsked() acts on it. There
 * leave() runs the room-end handlers and sets aside what is to be kept, playable() settles which
 * room is entered, and enter() restores that room's kept state or builds it from its layout,
 * before start() runs the room-start handlers. forgetRooms() has to size the slots before a room
 * is looked up. Tiles stay sorted deepest first, and whatever adds or moves one relies on that
 * order.
 */
#include "runtime/room.hpp"

#include "runtime/internal.hpp"
#include "runtime/population.hpp"
#include "runtime/room_layout.hpp"
#include "runtime/scenery.hpp"
#include "runtime/system.hpp"

#include <algorithm>
#include <unordered_set>
#include <utility>

namespace palmora {

View view;

namespace {

using internal::Scenery;

/// Placed instances are numbered by room and placement, so they have the same ids at every build.
constexpr InstanceId idsPerRoom = 100'000;

struct KeptRoom {
    Population::Owned instances;
    Scenery scenery;
    View view;
    bool suspended = false;
};

// A slot outlives visits to its room: the layout is filled when first asked for, and the kept
// state is there only between leave() and the next enter().
struct RoomSlot {
    std::optional<RoomLayout> layout;
    std::optional<bool> persistent; ///< Empty: as its layout says.
    std::optional<KeptRoom> kept;
};

struct Rooms {
    std::vector<RoomSlot> slots;
    Room current;
    Room requested;
    bool (*comesAlong)(KindId) = nullptr; ///< Set when the request suspends the current room.
    Scenery scenery;
    int builds = 0;
    TileId lastTile = 0; ///< Ids are never given twice in a run, so an old id cannot name a new tile.
} rooms;

// Throws std::out_of_range for an index without a slot. The reference holds until forgetRooms()
// replaces the slots.
RoomSlot& slotOf(Room room) {
    return rooms.slots.at(room.index);
}

// The setup is applied after the creation handler, so it can override what that handler set, and
// is skipped if the instance did not survive its own creation.
void place(const Placement& placement, InstanceId id) {
    if (!isWritten(placement.kind)) {
        debugLog("no such kind is written: " + std::string(nameOf(placement.kind)));
        return;
    }
    if (findInstance(id))
        return; // It is persistent, and has come back to the room that placed it.
    Instance& instance = population.add(placement.kind, placement.position, id);
    instance.image_angle = placement.angle;
    instance.direction = placement.angle;
    instance.create();
    if (placement.setup.size() > 0 && instance.alive() && internal::game().applySetup)
        internal::game().applySetup(instance, placement.setup);
}

void build(Room room, bool startsGame) {
    static const RoomLayout bare;
    const RoomLayout& layout = layoutOf(room) ? *layoutOf(room) : bare;
    // The layout is copied rather than moved, so the room can be built from it again.
    rooms.scenery = {{layout.width, layout.height}, layout.colour, layout.backgrounds, layout.tiles, ++rooms.builds};
    std::ranges::stable_sort(rooms.scenery.tiles, std::greater{}, &Tile::depth);
    // Numbered after the stable sort, so among tiles of one depth a higher id means drawn later,
    // as tileAt() expects.
    for (Tile& tile : rooms.scenery.tiles)
        tile.id = ++rooms.lastTile;
    view = {.width = layout.viewSize.x, .height = layout.viewSize.y};

    // The room with index 2 gives its first placement 300000 and its fourth 300003. A placement
    // that place() skips still uses up its number, so the ids of the others do not shift. Ids stay
    // distinct while a room has at most 100,000 placements, and below those of spawned instances
    // while its index is under 999.
    InstanceId id = (room.index + 1) * idsPerRoom;
    for (const Placement& placement : layout.instances)
        place(placement, id++);
    if (startsGame)
        for (Instance& instance : allInstances())
            instance.gameStart();
    if (internal::game().roomCreated)
        internal::game().roomCreated(room);
}

void start(const std::unordered_set<const Instance*>& undisturbed) {
    for (Instance& instance : allInstances())
        if (!undisturbed.contains(&instance))
            instance.roomStart();
    // Comes last, since the destroyed have to stay allocated while the loop above may still visit
    // them.
    population.sweep();
}

void enter(Room room, bool startsGame) {
    // Set before anything is built, so that creation handlers already see the new room as the
    // current one.
    rooms.current = room;
    std::unordered_set<const Instance*> undisturbed;
    if (std::optional<KeptRoom> kept = std::exchange(slotOf(room).kept, {})) {
        // Has to run before rejoin() takes the instances over. Those who came along are not in the
        // set, so they do get their room-start handlers.
        if (kept->suspended)
            for (const std::unique_ptr<Instance>& instance : kept->instances)
                undisturbed.insert(instance.get());
        rooms.scenery = std::move(kept->scenery);
        view = kept->view;
        population.rejoin(std::move(kept->instances));
    } else {
        build(room, startsGame);
    }
    start(undisturbed);
}

/// Whether playable() lets the room be, without a word.
bool playsAsIs(Room room) {
    // Without a fallback, a room that has no layout is still entered, and build() makes it bare.
    // The fallback itself passes too, with or without a layout.
    const Room fallback = internal::game().fallbackRoom;
    return layoutOf(room) || !fallback || room == fallback;
}

/// Answers false when the room asked for is this one, and it keeps what it holds: then the population is left as
/// entering the room again would make it, and nothing else would change on the way out and back in.
bool leave() {
    const auto comesAlong = std::exchange(rooms.comesAlong, nullptr);
    const bool suspended = comesAlong != nullptr;
    if (!suspended)
        for (Instance& instance : allInstances())
            instance.roomEnd();
    // Checked after the room-end handlers, which may still change the request or the persistence.
    // A room that playable() would replace must take the long way.
    if (!suspended && isRoomPersistent() && rooms.requested == rooms.current && playsAsIs(rooms.requested)) {
        population.reenterRoom();
        return false;
    }
    // If nothing is to be kept, those who stay are dropped when this function returns.
    Population::Owned staying = population.leaveRoom(comesAlong);
    if (suspended || isRoomPersistent())
        slotOf(rooms.current).kept = {std::move(staying), std::move(rooms.scenery), view, suspended};
    return true;
}

Room playable(Room room) {
    if (playsAsIs(room))
        return room;
    const Room fallback = internal::game().fallbackRoom;
    debugLog("no layout for " + std::string(nameOf(room)));
    showMessage("This part of the game has not been built yet.");
    if (internal::game().fallingBack)
        internal::game().fallingBack();
    return fallback;
}

} // namespace

std::string_view nameOf(Room room) {
    return room ? internal::game().roomNames[room.index] : "";
}

Room findRoom(std::string_view name) {
    const std::span<const std::string_view> names = internal::game().roomNames;
    // A name that is not found gives the position past the end, which roomNumbered() turns into no
    // room.
    return roomNumbered(static_cast<int>(std::ranges::find(names, name) - names.begin()));
}

Room roomNumbered(int number) {
    const bool known = number >= 0 && number < std::ssize(internal::game().roomNames);
    return known ? Room{static_cast<std::int16_t>(number)} : Room{};
}

const RoomLayout* layoutOf(Room room) {
    if (!room)
        return nullptr;
    std::optional<RoomLayout>& layout = slotOf(room).layout;
    // A layout is read once and then kept, but a missing file is looked for again at every call.
    // The pointer handed out holds until defineRoom() or forgetRooms() replaces the layout.
    if (!layout)
        layout = internal::readRoomLayout(room);
    return layout ? &*layout : nullptr;
}

void defineRoom(Room room, RoomLayout layout) {
    // Otherwise the next visit would restore instances made from the old layout instead of
    // building the new one.
    resetRoom(room);
    slotOf(room).layout = std::move(layout);
}

Room currentRoom() {
    return rooms.current;
}

double roomWidth() {
    return rooms.scenery.size.x;
}

double roomHeight() {
    return rooms.scenery.size.y;
}

Room roomAfter(Room room) {
    return room ? roomNumbered(room.index + 1) : Room{};
}

Room roomBefore(Room room) {
    return roomNumbered(room.index - 1);
}

int roomBuild() {
    return rooms.scenery.build;
}

Background& background() {
    if (rooms.scenery.backgrounds.empty())
        rooms.scenery.backgrounds.emplace_back();
    return rooms.scenery.backgrounds.front();
}

TileId addTile(const Tile& tile) {
    std::vector<Tile>& tiles = rooms.scenery.tiles;
    // Finds the first tile that is less deep, so the new one is drawn last at its depth: among
    // depths 10, 5, 5, 0 another 5 goes just before the 0.
    Tile& added = *tiles.insert(std::ranges::upper_bound(tiles, tile.depth, std::greater{}, &Tile::depth), tile);
    added.id = ++rooms.lastTile;
    return added.id;
}

Tile* findTile(TileId id) {
    if (id <= 0)
        return nullptr;
    const auto found = std::ranges::find(rooms.scenery.tiles, id, &Tile::id);
    return found == rooms.scenery.tiles.end() ? nullptr : &*found;
}

TileId tileAt(Point point, double depth) {
    // Compares ids instead of taking the last match, since setTileDepth() puts an older tile
    // behind newer ones. Hidden tiles count as well.
    TileId latest = 0;
    for (const Tile& tile : rooms.scenery.tiles)
        if (tile.depth == depth && tile.area().contains(point))
            latest = std::max(latest, tile.id);
    return latest;
}

void deleteTile(TileId id) {
    if (id <= 0)
        return;
    std::erase_if(rooms.scenery.tiles, [id](const Tile& tile) { return tile.id == id; });
}

std::vector<Tile> tilesOfLayer(double depth) {
    std::vector<Tile> found;
    std::ranges::copy_if(rooms.scenery.tiles, std::back_inserter(found),
                         [depth](const Tile& tile) { return tile.depth == depth; });
    return found;
}

void setTileDepth(TileId id, double depth) {
    Tile* tile = findTile(id);
    if (!tile)
        return;
    // Copied first, because deleting the tile leaves the pointer invalid. The tile keeps its id,
    // and is drawn last at its depth even if that depth is the one it had.
    Tile moved = *tile;
    deleteTile(id);
    moved.depth = depth;
    std::vector<Tile>& tiles = rooms.scenery.tiles;
    tiles.insert(std::ranges::upper_bound(tiles, depth, std::greater{}, &Tile::depth), moved);
}

void removeTiles(double depth) {
    std::erase_if(rooms.scenery.tiles, [depth](const Tile& tile) { return tile.depth == depth; });
}

void showTiles(double depth, bool visible) {
    for (Tile& tile : rooms.scenery.tiles)
        if (tile.depth == depth)
            tile.visible = visible;
}

void gotoRoom(Room room) {
    suspendRoomFor(room, nullptr);
}

void suspendRoomFor(Room room, bool (*comesAlong)(KindId kind)) {
    if (!room)
        return debugLog("asked for no room");
    rooms.requested = room;
    rooms.comesAlong = comesAlong;
}

Room requestedRoom() {
    return rooms.requested;
}

bool isRoomPersistent() {
    const RoomSlot& slot = slotOf(rooms.current);
    // A value set during the run wins, even false. A room without a layout is not persistent by
    // itself.
    return slot.persistent.value_or(slot.layout && slot.layout->persistent);
}

void setRoomPersistent(bool persistent) {
    slotOf(rooms.current).persistent = persistent;
}

void resetRoom(Room room) {
    slotOf(room).kept.reset();
    slotOf(room).persistent.reset();
}

namespace internal {

void forgetRooms() {
    rooms = {};
    rooms.slots.resize(game().roomNames.size());
}

void enterFirstRoom() {
    population.clear();
    for (int number = 0; roomNumbered(number); ++number)
        resetRoom(roomNumbered(number));
    // Cleared before entering rather than after, so that a room asked for by a handler of the
    // first room is not lost.
    rooms.requested = {};
    enter(roomNumbered(0), true);
}

void changeRoomIfAsked() {
    if (!rooms.requested)
        return;
    // The game may put another room in place of the one asked for, or call the change off by
    // answering with none.
    if (internal::game().roomAsked)
        rooms.requested = internal::game().roomAsked(rooms.current, rooms.requested);
    if (!rooms.requested)
        return;
    if (leave()) {
        // The request is taken out before the room is entered, so one made by the new room's
        // handlers stands for the next call.
        enter(playable(std::exchange(rooms.requested, {})), false);
    } else {
        rooms.requested = {};
        start({});
    }
}

void scrollBackgrounds() {
    for (Background& layer : rooms.scenery.backgrounds) {
        layer.x += layer.hspeed;
        layer.y += layer.vspeed;
    }
}

Scenery& scenery() {
    return rooms.scenery;
}

} // namespace internal

} // namespace palmora

#pragma once

#include "runtime/asset.hpp"
#include "runtime/colour.hpp"
#include "runtime/ids.hpp"
#include "runtime/json.hpp"
#include "runtime/maths.hpp"

namespace palmora {

/// The part of the room that is shown. It belongs to the room: a kept room brings its own back.
struct View {
    double x = 0;
    double y = 0;
    double width = 480;
    double height = 256;
    double angle = 0;

    Point corner() const { return {x, y}; }
    Point size() const { return {width, height}; }
    Point centre() const { return {x + width / 2, y + height / 2}; }
};
extern View view;

/// A picture repeated behind the whole room. Its speed is added to its offset in every step.
struct Background {
    Sprite sprite = {};
    double x = 0;
    double y = 0;
    double hspeed = 0;
    double vspeed = 0;
};

/// Tiles that are added one by one are known by their id for as long as they exist; 0 names no tile.
using TileId = std::int32_t;

struct Tile {
    Sprite tileSet;
    Box source; ///< The part of the tile set, in its pixels: left, top, right, bottom.
    Point position;
    double depth = 0;
    bool visible = true;
    double alpha = 1;
    TileId id = 0;

    Box area() const { return Box{0, 0, source.width(), source.height()}.movedBy(position); }
};

struct Placement {
    KindId kind;
    Point position;
    double angle = 0; ///< Given to image_angle and direction before the creation handler runs.
    Json setup = {};
    int line = 0; ///< In the room's source file.
};

/// What a room is built from.
struct RoomLayout {
    std::string source = {};
    double width = 480;
    double height = 256;
    Point viewSize{480, 256};
    bool persistent = false;
    Colour colour = {};
    std::vector<Background> backgrounds = {};
    std::vector<Tile> tiles = {};
    std::vector<Placement> instances = {};
};

/// Null for a room that has no layout yet.
const RoomLayout* layoutOf(Room room);
/// Gives a room another layout for the rest of the run, and forgets any state that it kept.
void defineRoom(Room room, RoomLayout layout);

Room currentRoom();
template <class... Rooms>
bool inRoom(Rooms... rooms) {
    return ((currentRoom() == rooms) || ...);
}
double roomWidth();
double roomHeight();
inline Point roomCentre() {
    return {roomWidth() / 2, roomHeight() / 2};
}
/// None at the ends of the room order.
Room roomAfter(Room room);
Room roomBefore(Room room);
/// Counts the rooms built so far, and is the same again whenever a kept room is re-entered: a key for caches.
int roomBuild();

/// The first background layer of the current room, which is empty if the room has none.
Background& background();
/// Adds a tile to the current room, under a new id.
TileId addTile(const Tile& tile);
/// Null once the tile is gone, or when the room has changed.
Tile* findTile(TileId id);
/// The tile of that depth whose area holds the point, the latest added first; 0 for none.
TileId tileAt(Point point, double depth);
void deleteTile(TileId id);
/// The current room's tiles of that depth, in the order they are drawn.
std::vector<Tile> tilesOfLayer(double depth);
/// Moves a tile to another depth, among the tiles drawn there.
void setTileDepth(TileId id, double depth);
/// Takes the current room's tiles of that depth away.
void removeTiles(double depth);
/// Shows or hides the current room's tiles of that depth.
void showTiles(double depth, bool visible);

/// The change happens when the frame ends, and the last request wins. The current room is entered again.
void gotoRoom(Room room);
/// The same, but the current room is set aside as it stands, persistent instances included, until it is next entered.
/// Only the kinds that `comesAlong` picks leave it, and only they run room-start handlers when it is taken up again.
/// No room-end handler runs.
void suspendRoomFor(Room room, bool (*comesAlong)(KindId kind));
/// The room asked for in this frame, if any.
Room requestedRoom();

/// A room that is left while persistent keeps its instances and its view, and only runs room-start handlers when it is
/// entered again. The flag outlasts the visit.
bool isRoomPersistent();
void setRoomPersistent(bool persistent);
/// Drops what a room has kept (unless it is the current one) and gives it its layout's persistence again.
void resetRoom(Room room);

} // namespace palmora

#pragma once

#include "bake/rooms/line.hpp"
#include "bake/rooms/names.hpp"

#include <nlohmann/json.hpp>

#include <map>
#include <set>

namespace palmora::bake::rooms {

constexpr int wallLength = 32;
constexpr int wallThickness = 8;
constexpr int wallShadow = 3; ///< How far the game throws a wall's shadow.

/// The depths at which the baker lays things. content/README.md shows them beside the game's own.
namespace depth {
constexpr int floor = 1001;
constexpr int wear = 998;
constexpr int marking = 997;
constexpr int shade = 995;
constexpr int shadow = 6;
constexpr int figure = 0;
constexpr int door = -3;
constexpr int wall = -4;
constexpr int post = -99;
} // namespace depth

struct Point {
    int x = 0, y = 0;
    friend auto operator<=>(Point, Point) = default;
};

struct Area {
    int x = 0, y = 0, width = 0, height = 0;
    bool contains(Point p) const { return p.x >= x && p.y >= y && p.x < x + width && p.y < y + height; }
};

struct Tile {
    const BakedSprite* set = nullptr;
    Area source;
    Point at;
    int depth = 0;
};

/// One placed instance, with as much of its looks as can be known before the game runs.
struct Placed {
    Line line;
    std::string kind;
    Role role = Role::other;
    double x = 0, y = 0;
    double placedAngle = 0; ///< Given before the creation handler runs, unlike the record.
    nlohmann::json setup = nlohmann::json::array();
    bool checked = true;

    const BakedSprite* sprite = nullptr;
    int usualDepth = depth::figure;
    std::string target;                    ///< The room that an exit leads to.
    std::map<std::string, double> numbers; ///< Fields that the record sets to a known number.
    std::set<std::string> computed;        ///< Fields that it sets to something only the game knows.

    double number(const std::string& field, double otherwise = 0) const {
        const auto found = numbers.find(field);
        return found == numbers.end() ? otherwise : found->second;
    }
    double angle() const { return number("image_angle", placedAngle); }
    double drawDepth() const { return number("depth", usualDepth); }
};

/// A place that a scene walks someone to.
struct Spot {
    Line line;
    Point at;
};

/// A stretch of floor, remembered so that wear and litter know what they lie on.
struct Floor {
    const BakedSprite* set = nullptr;
    Area area;
};

struct Background {
    const BakedSprite* sprite = nullptr;
    double hspeed = 0, vspeed = 0;
};

struct Room {
    std::string name;
    std::string source;
    int width = 0, height = 0;
    Point view{480, 256};
    bool persistent = false;
    Pixel colour;
    std::vector<Background> backgrounds;
    std::vector<Floor> floors;
    std::vector<Tile> tiles;
    std::vector<Placed> instances;
    std::vector<Spot> spots;
};

} // namespace palmora::bake::rooms

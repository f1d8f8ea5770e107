#pragma once

#include "bake/rooms/shape.hpp"

namespace palmora::bake::rooms {

/// Adds a room's instances in placement order, remembering what already stands where.
class Placer {
public:
    Placer(Room& room, const Names& names) : room(room), names(names), taken(room), cluttered(room) {}

    /// Places a piece of the plan; the line holds its kind and its record.
    void placeEdge(const Line& line, Point at);
    /// Obeys one line of a room's `place`.
    void read(const Line& line);

    Room& room;
    const Names& names;

private:
    using Words = std::vector<std::string>;

    void place(const Line& line, Words words, Point shift = {});
    void repeat(const Line& line, const Words& words);
    void scatter(const Line& line, const Words& words);
    Placed begin(const Line& line, const std::string& name) const;
    void standOnLast(Placed& placed) const;
    void slide(Placed& placed, char side) const;
    void add(Placed placed);
    void addShadow(const Placed& caster);

    Occupancy taken;               ///< Walls and whatever else stops a figure.
    Occupancy cluttered;           ///< Those and the small things, on which litter should not land.
    std::optional<Placed> support; ///< What `on` refers to: the last thing placed at a position of its own.
};

} // namespace palmora::bake::rooms

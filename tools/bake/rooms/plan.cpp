/*
 * Reads a room drawn with characters: the place of a character says whether it is a floor cell, an
 * edge or a corner, and the legend says what it stands for. Floors are laid as the rows are read,
 * while edges are collected and handed to the placer after the last row. The legend must be
 * complete before the first row.
 */
#include "bake/rooms/plan.hpp"

#include "bake/rooms/ground.hpp"

#include <algorithm>

namespace palmora::bake::rooms {
namespace {

constexpr int pitch = wallLength / 2;
/// Floors change under the middle of a wall, so that the seam in a doorway lies under the shut door.
constexpr int floorInset = wallThickness / 2;

using Legend = std::map<char, std::string>;

/// A star stands for H or V, as the edge lies.
const Legend usualEdges{
    {'-', "objEditorWall*"},
    {'|', "objEditorWall*"},
    {'#', "objEditorBrickWall*"},
    {'=', "objWoodWall*"},
    {'~', "objEditorSoftWall*"},
    {':', "objEditorPorchWall*"},
    {'%', "objSewerWall*"},
    {'R', "objRenovationWall*"},
    {'G', "objWoodWindow*"},
    {'D', "objEditorDoor*"},
    {'L', "objEditorDoor* solid=1 sprite=sprLockedDoor*"},
};

// The line keeps the place of its plan row, for messages, but carries the text of the legend
// entry.
struct Edge {
    Line line;
    Point at;
    Role role;
};

class PlanReader {
public:
    PlanReader(Placer& placer, Point origin) : placer(placer), origin(origin) {}

    void define(const Line& line) {
        const std::vector<std::string> words = line.words();
        if (words.size() < 2 || words[0].size() != 1)
            line.fail("expected one character and then a tile set or a kind");
        // Keeps the rest of the line, so that fields can follow the kind. An entry for a usual
        // letter replaces it for this plan only.
        if (words[1].starts_with("obj"))
            edgeLegend[words[0][0]] = line.text.substr(line.text.find(words[1]));
        else
            floorLegend[words[0][0]] = &placer.names.tileSet(words[1], line);
    }

    void readRow(const Line& line, int row) {
        for (int column = 0; column < std::ssize(line.text); ++column) {
            const char letter = line.text[column];
            const bool oddColumn = column % 2 == 1;
            const bool oddRow = row % 2 == 1;
            // Positions are rounded down to the corner at the upper left: column 5 in row 2 lies
            // 64, 32 from the origin, and so does column 4 in row 3.
            const Point at{origin.x + (column - oddColumn) * pitch, origin.y + (row - oddRow) * pitch};
            if (letter == ' ')
                continue;
            if (oddColumn && oddRow)
                readCell(line, column, at);
            else if (oddColumn || oddRow)
                readEdge(line, column, at, oddColumn ? 'H' : 'V');
            else if (letter != '+' && !edgeLegend.contains(letter))
                line.fail("column {}: '{}' stands on a corner, where only + or a wall may", column, letter);
        }
    }

    /// Walls go first: a window takes its frame from the nearest wall that exists.
    void placeEdges() {
        // Relies on the order of the enumerators of Role, where wall comes before window and door.
        // Within a role the order of the plan stays.
        std::ranges::stable_sort(edges, {}, &Edge::role);
        for (const Edge& edge : edges)
            placer.placeEdge(edge.line, edge.at);
    }

private:
    void readCell(const Line& line, int column, Point at) {
        const char letter = line.text[column];
        if (letter == '.')
            return;
        // Has to be asked first, because operator[] below would add a null entry for an unknown
        // letter.
        if (!floorLegend.contains(letter))
            line.fail("column {}: '{}' stands in a floor cell and the legend gives it no tile set", column, letter);
        layFloor(placer.room, *floorLegend[letter], {at.x + floorInset, at.y + floorInset, wallLength, wallLength});
    }

    void readEdge(const Line& line, int column, Point at, char lie) {
        const char letter = line.text[column];
        if (!edgeLegend.contains(letter))
            line.fail("column {}: '{}' stands on an edge and is no wall, door or glass", column, letter);
        Line piece = line;
        piece.text = edgeLegend[letter];
        // The lie comes from the position and not from the letter: L on an upright edge gives
        // 'objEditorDoorV solid=1 sprite=sprLockedDoorV'.
        std::ranges::replace(piece.text, '*', lie);
        edges.push_back({piece, at, placer.names.guess(piece.words()[0]).role});
    }

    Placer& placer;
    Point origin;
    Legend edgeLegend = usualEdges;
    std::map<char, const BakedSprite*> floorLegend;
    std::vector<Edge> edges;
};

} // namespace

void readPlan(Placer& placer, const std::vector<Line>& plan, const std::vector<Line>& legend, Point origin) {
    PlanReader reader(placer, origin);
    for (const Line& line : legend)
        reader.define(line);
    for (int row = 0; row < std::ssize(plan); ++row)
        reader.readRow(plan[row], row);
    reader.placeEdges();
}

} // namespace palmora::bake::rooms

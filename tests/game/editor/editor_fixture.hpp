#pragma once

#include "editor/editor.hpp"
#include "editor/markers.hpp"
#include "editor/widgets.hpp"
#include "game/game_test.hpp"
#include "runtime/room.hpp"

#include <vector>

namespace palmora {

/// The level editor held open, driven by the mouse, the wheel and the keys as a player drives it. Points are in the
/// room; the settings window that the editor opens with has been cancelled.
struct EditorTest : GameTest {
    /// The side panel's left edge in the editor room.
    static constexpr double panel = 1280 * 0.75;

    EditorTest() {
        game.enter(rmEditor);
        game.step(2);
        clickAt(settingsButton(1));
        game.step(editor::holdOff + 1);
    }

    objEditor& editor() { return *first<objEditor>(); }

    /// The settings window's buttons: 0 OK, 1 CANCEL.
    static Point settingsButton(int button) { return {394.0 + 80 * button, 464}; }
    /// The top of the settings window's row of a character.
    static double characterRow(int character) { return 288.0 + 16 * character; }

    void aimAt(Point p) {
        game.pointAt(p);
        game.step(); // what lies under the pointer is worked out when the frame draws
    }
    void clickAt(Point p, std::initializer_list<Key> with = {}) {
        aimAt(p);
        for (const Key key : with)
            game.hold(key);
        game.hold(Key::MouseLeft);
        game.step();
        game.release(Key::MouseLeft);
        game.step();
        for (const Key key : with)
            game.release(key);
        game.step();
    }
    void dragFrom(Point from, Point to, std::initializer_list<Key> with = {}) {
        aimAt(from);
        for (const Key key : with)
            game.hold(key);
        game.hold(Key::MouseLeft);
        game.step();
        game.pointAt(to);
        game.step(2);
        game.release(Key::MouseLeft);
        game.step();
        for (const Key key : with)
            game.release(key);
        game.step();
    }
    void rightClickAt(Point p, std::initializer_list<Key> with = {}) {
        aimAt(p);
        for (const Key key : with)
            game.hold(key);
        game.hold(Key::MouseRight);
        game.step();
        game.release(Key::MouseRight);
        for (const Key key : with)
            game.release(key);
        game.step();
    }
    void ctrlKey(Key key) {
        game.hold(Key::Ctrl);
        game.press(key);
        game.step();
        game.release(Key::Ctrl);
        game.step();
    }
    void chooseTab(int tab) { ctrlKey(static_cast<Key>(static_cast<int>(Key::Digit1) + tab)); }
    /// Picks a wall kind from the palette, which puts "Build" into wall mode.
    void chooseWall(int wall) {
        chooseTab(0);
        clickAt({panel + 32 + 32 * (wall % 8) + 16, 524 + 32 * (wall / 8) + 16.0});
    }
    /// Picks a tile set by its check box and a cell from the picker.
    void chooseTiles(int set, Point cell = {0, 0}) {
        chooseTab(0);
        clickAt({panel + 126 + 104 * (set / 5) + 4, 64.0 + 16 * (set % 5) + 4});
        clickAt({panel + 32 + cell.x + 8, 175 + cell.y + 8});
    }

    /// The positions of the instances of a kind, oldest first.
    static std::vector<Point> placesOf(KindId kind) {
        std::vector<Point> places;
        for (const Instance& instance : all(kind))
            places.push_back(instance.position());
        return places;
    }
    /// The tile of a layer at a point, or null.
    static const Tile* tileAt(Point p, double layer) { return findTile(palmora::tileAt(p, layer)); }
    static std::size_t tilesOn(double layer) { return tilesOfLayer(layer).size(); }
};

} // namespace palmora

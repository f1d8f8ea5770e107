#pragma once

#include "catalog/catalog.hpp"

namespace palmora {

/// A row of large icons on sliding bars, from which the player picks how to play the level that has just begun.
struct ChoiceMenu : Extends<ChoiceMenu> {
    struct Entry {
        std::string_view name, features;
    };
    struct Design {
        std::span<const Entry> entries;
        Colour first, second; ///< What the bars and the lettering pulse between.
        double highlightScale = 1.4;
    };

    int current = 0;
    bool on = true;               ///< Still choosing.
    std::array<double, 8> line{}; ///< How far each bar is drawn, 0 to 1.
    double addx = -700;           ///< The row's offset.
    double alpha = 1;             ///< How dark the screen's edges are.
    double dir = 0;
    FIELDS(current, on, line, addx, alpha, dir)

    void keyPressed(Key key) override;
    void draw() override {}
    /// Draws it in view coordinates and moves it on by a frame. Its icons are the frames of its sprite.
    virtual void show();

protected:
    virtual Design design() const = 0;
    virtual void confirm() = 0;
    /// Whether going right from the last entry leads to the first. Going left always wraps.
    virtual bool wrapsRight() const { return false; }
    virtual bool mayClose() const { return true; }
    virtual void drawIcon(int entry, Point at, const Look& look) const;

    /// Puts the vehicle near the edge of the view, with the ground before its door in sight.
    static void frameVehicle(KindId vehicle);

private:
    void slideBars();
    void drawBars() const;
    void drawIcons() const;
    void drawCaption();

    Surface lettering_;
};

} // namespace palmora

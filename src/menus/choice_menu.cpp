/*
 * Draws and animates a row of icons on sliding bars, and leaves the entries, the colours and the
 * effect of a choice to derived menus. Nothing happens in draw(): show() has to be called once a
 * frame, and it both paints and advances the bars, the row and the phase `dir`. Keys change
 * `current` or call confirm(), which is expected to clear `on`. From then on the bars withdraw,
 * the row slides off, and show() destroys the menu once the last bar is gone and mayClose()
 * agrees.
 */
#include "menus/choice_menu.hpp"

#include "assets/fonts.hpp"
#include "frame/lettering.hpp"
#include "player/controls.hpp"

namespace palmora {
namespace {

constexpr double iconPitch = 80;
constexpr std::string_view handicap = "NO WEAPONS";

void drawFeatures(std::string_view text, Colour colour, double phase) {
    const Point at{view.width / 2, 0.87 * view.height};
    drawText(text, at + Point{1, 1}, {fntRestart, HAlign::Centre}, {.colour = colours::black});
    drawText(text, at, {fntRestart, HAlign::Centre}, {.colour = mix(colour, colours::white, 0.4 + 0.6 * pulse(phase))});
    // The handicap is painted a second time over the end of the centred line, in a red that pulses
    // five times as fast. Half the text's width to the right of the centre is where the line ends,
    // hence the right alignment.
    if (!text.ends_with(handicap))
        return;
    const Colour warning = mix(colours::red, rgb(255, 130, 110), pulse(5 * phase));
    drawText(handicap, at + Point{textWidth(text, fntRestart) / 2, 0}, {fntRestart, HAlign::Right},
             {.colour = warning});
}

void drawName(std::string_view name, Colour side, double phase) {
    constexpr TextStyle style{font1, HAlign::Centre, VAlign::Middle};
    constexpr Point rise{-1, -1};
    Point at{view.width / 2, 0.8 * view.height};
    // The cosine gives -2 to 6, held to at least 1, so the name's depth swells between one and six
    // copies. The furthest is drawn first and darkest, 0.6 towards black at six copies, and each
    // next one sits a pixel up and to the left.
    for (int copies = std::max(1, roundToInt(2 + 4 * dcos(2.32 * phase))); copies > 0; --copies) {
        drawText(name, at, style, {.colour = mix(side, colours::black, 0.1 * copies)});
        at = at + rise;
    }
    drawText(name, at, style, {.colour = colours::black});
    drawText(name, at + rise, style, {.colour = Tint::vertical(colours::white, rgb(255, 228, 140))});
}

} // namespace

void ChoiceMenu::frameVehicle(KindId family) {
    const Instance* vehicle = first(family);
    if (!vehicle)
        return;
    // A vehicle turned by 180 degrees is put a fifth of the way down the view, any other four
    // fifths down. Without a vehicle the view stays as it is.
    const bool doorIsBelow = vehicle->image_angle == 180;
    view.x = vehicle->x - view.width / 2;
    view.y = vehicle->y - (doorIsBelow ? 0.2 : 0.8) * view.height;
}

void ChoiceMenu::keyPressed(Key key) {
    const int entries = static_cast<int>(design().entries.size());
    // Not tied to `on`, so confirm() can also arrive while the menu is closing.
    if (isFireControl(key))
        confirm();
    else if (on && key == Key::A)
        current = (current + entries - 1) % entries;
    else if (on && key == Key::D && (current + 1 < entries || wrapsRight()))
        current = (current + 1) % entries;
}

void ChoiceMenu::show() {
    {
        const double grey = 255 * alpha;
        // Subtracting a disc that runs from black at the centre to grey at the rim leaves the
        // middle untouched and darkens the edges.
        const Blending darken(Blend::Subtract);
        drawCircle(view.size() * 0.5, 280, colours::black, rgb(grey, grey, grey));
    }
    slideBars();
    drawBars();
    drawIcons();
    addx = lerp(addx, on ? -iconPitch * current : 480, 0.1);
    dir += 2;
    drawCaption();
    if (!on && atMost(line.back(), 0) && mayClose())
        destroy();
}

/// Each bar sets off a little after the one above it.
void ChoiceMenu::slideBars() {
    // The bar above has already moved in this pass. Opening at 0.05 a frame, it passes 0.25 after
    // some five frames and lets the next one go; closing at 0.1, it falls below 0.75 after about
    // three. The last bar therefore finishes last, which show() relies on.
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (on && (i == 0 || above(line[i - 1], 0.25)))
            line[i] = approach(line[i], 1, 0.05);
        else if (!on && (i == 0 || below(line[i - 1], 0.75)))
            line[i] = approach(line[i], 0, 0.1);
    }
}

void ChoiceMenu::drawBars() const {
    const Design own = design();
    double top = view.height / 2 - 34;
    double phase = 2 * dir;
    for (const double extent : line) {
        // Opening bars stretch leftwards and cover the view from 0.5 on; closing ones shrink
        // towards the left edge.
        const double left = on ? view.width / 2 - extent * view.width : 0;
        const double right = on ? view.width : extent * view.width;
        const Colour near = mix(own.first, own.second, pulse(phase));
        const Colour far = mix(own.second, own.first, pulse(phase));
        if (above(extent, 0)) {
            drawRectangle({left, top, right, top + 10}, colours::black);
            drawRectangle({left, top + 1, right, top + 3}, Tint::horizontal(near, far));
            drawRectangle({left, top + 3, right, top + 9}, {near, far, colours::black, colours::black}, 0.6);
        }
        // Bars are 10 high but 8 apart, so each covers the lower edge of the one before.
        top += 8;
        phase += 20;
    }
}

void ChoiceMenu::drawIcons() const {
    const Design own = design();
    for (int i = 0; i < std::ssize(own.entries); ++i) {
        const double scale = i == current ? own.highlightScale : 1;
        drawIcon(i, {view.width / 2 + addx + iconPitch * i, view.height / 2}, {scale, scale, 5 * dcos(dir + 45 * i)});
    }
}

void ChoiceMenu::drawIcon(int entry, Point at, const Look& look) const {
    drawSprite(sprite_index, entry, at, look);
}

void ChoiceMenu::drawCaption() {
    if (!lettering_)
        lettering_ = Surface(view.width, view.height);
    const Design own = design();
    {
        const DrawingInto target(lettering_);
        drawClear(colours::black, 0);
        drawFeatures(own.entries[current].features, own.second, dir);
        drawName(own.entries[current].name, own.first, dir);
        if (on)
            drawText("A/D CHOOSE   Z OR CLICK TO START", {view.width / 2, view.height - 1},
                     {fntVHSMusic, HAlign::Centre, VAlign::Bottom}, {.colour = colours::silver});
    }
    drawOutlined(lettering_, {}, colours::black);
}

} // namespace palmora

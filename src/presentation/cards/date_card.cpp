#include "assets/cards.hpp"
#include "assets/fonts.hpp"
#include "assets/sounds.hpp"
#include "frame/globals.hpp"
#include "frame/lettering.hpp"
#include "frame/sound.hpp"
#include "frame/videotape.hpp"
#include "runtime/snapshot.hpp"

#include <fmt/core.h>

namespace palmora {

using namespace colours;

namespace {

constexpr std::string_view months[] = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN",
                                       "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};

/// The card's steps are each drawn out by this long, like a tape getting up to speed.
constexpr double dragMilliseconds = 1000.0 / 90;

constexpr std::string_view ordinalEnding(int day) {
    constexpr std::string_view endings[] = {"TH", "ST", "ND", "RD"};
    return day / 10 != 1 && isOneOf(day % 10, 1, 2, 3) ? endings[day % 10] : endings[0];
}

} // namespace

/// Opens a story room with its time, date and place, while the room itself stands still.
struct objDate : Kind<objDate> {
    static constexpr Traits traits{.depth = -99999};
    enum Timer { Rise, Roll };

    int hour = global.hour1, minute = global.minute1;
    int day = global.day1, month = global.month1, year = global.year1;
    double factor = 0; ///< How far the texts have moved into place.
    int repeats = 20;  ///< Steps of the rise still to come.
    int rolled = 0;    ///< Steps of the roll so far.
    int wait = 15;     ///< Frames that the card stays once the room runs again.
    bool frozen = false;
    bool init = false; ///< The room runs again.
    int scratch = 0;   ///< Tape noise.
    Surface surf;
    FIELDS(hour, minute, day, month, year, factor, repeats, rolled, wait, frozen, init, scratch)

    void create() override {
        global.location = global.location1;
        surf = Surface(view.width, view.height);
        alarm[Rise] = 1;
        if (inRoom(rmCobraApartment1) && !isRestoring()) {
            scratch = 100;
            sound_play(sndPlay);
        }
    }

    /// Not on creation, when the rest of the room has yet to run its room-start handlers.
    void beginStep() override {
        if (frozen)
            return;
        frozen = true;
        deactivateAllBut(*this);
        for (const KindId kind : {kindOf<obj_mobile_stick>, kindOf<obj_mobile_buttons>, kindOf<obj_mobilecontroller>,
                                  kindOf<obj_debugDisplay>})
            activate(kind);
    }

    void timer(int number) override { number == Rise ? rise() : roll(); }

    void keyPressed(Key key) override {
        if (key == Key::R)
            restartGame();
    }

    void draw() override {
        if (!init)
            return;
        if (wait > 0)
            --wait;
        else if (above(factor, 0))
            factor -= 0.1;
        else
            destroy();
    }

    void drawEnd() override { scrDrawDate(); }

private:
    void rise() {
        if (repeats == 0) {
            alarm[Roll] = 1;
            return;
        }
        --repeats;
        factor = approach(factor, 1, 0.05);
        stall(dragMilliseconds);
        alarm[Rise] = 1;
    }

    /// Switches to the second stamp, one number after another.
    void roll() {
        switch (++rolled) {
        case 50: hour = global.hour2; break;
        case 69: minute = global.minute2; break;
        case 88: month = global.month2; break;
        case 107: day = global.day2; break;
        case 125: year = global.year2; break;
        case 126:
            init = true;
            activateAll();
            return;
        }
        stall(dragMilliseconds);
        alarm[Roll] = 1;
    }

    void letter() const {
        const DrawingInto layer(surf);
        drawClear(black, 0);
        const Point centre = view.size() * 0.5;

        const std::string date =
            fmt::format("{} {}{}, {}\n{}", months[month], day, ordinalEnding(day), year, global.location);
        const TextStyle dateStyle{fntDate, HAlign::Centre};
        const Point dateAt{centre.x, view.height - centre.y * factor};
        drawText(date, dateAt + Point{1, -1}, dateStyle, {.colour = mix(darkGrey, grey, random(1))});
        drawText(date, dateAt, dateStyle, {.colour = mix(white, silver, random(0.2))});

        const std::string time = fmt::format("{:02}:{:02}", hour, minute);
        const TextStyle timeStyle{fntTime, HAlign::Centre, VAlign::Middle};
        const Point timeAt{centre.x, view.height * 0.42 * factor};
        drawText(time, timeAt + Point{1, 1}, timeStyle, {.colour = mix(maroon, darkGrey, random(1))});
        drawText(time, timeAt, timeStyle, {.colour = mix(red, white, random(0.2))});

        const double length = textWidth(time, fntTime) / 2 * factor;
        drawSprite(sprLine, 0, centre + Point{0, -2}, {.xscale = length, .colour = mix(white, silver, random(1))});
        drawSprite(sprLine, 0, centre + Point{1, -1}, {.xscale = length, .colour = grey});
    }

    void scrDrawDate() {
        letter();
        drawClear(mix(black, darkGrey, random(0.07)));
        {
            const Projection pixels({0, 0, view.width * frameScale, view.height * frameScale});
            drawOutlined(surf, {}, black, frameScale);
        }
        if (scratch > 0) {
            const ViewCoordinates screen;
            drawTapeGlitch(scratch);
            scratch -= 2;
        }
    }
};

REGISTER_KINDS(objDate);

} // namespace palmora

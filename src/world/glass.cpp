/*
 * Breaks panes and mirrors into shards, with the current frame as the state. A shot records its
 * impact and direction, sheds a few chips and sets an alarm, whose timer sheds the rest. A smash
 * skips the cracked stage. In both cases noteHit() must come first, because the shedding methods
 * read the shot from the fields.
 */
#include "world/glass.hpp"

#include "assets/building.hpp"
#include "assets/combat.hpp"
#include "assets/sounds.hpp"
#include "combat/launch.hpp"
#include "combat/melee.hpp"
#include "frame/sound.hpp"
#include "player/player.hpp"

namespace palmora {

namespace {

constexpr int stepsToShatter = 3;
constexpr int chips = 7;
constexpr int shardsInASheet = 64;

/// A point given along a sheet and across it.
Point onSheet(bool vertical, double along, double across) {
    return vertical ? Point{across, along} : Point{along, across};
}

} // namespace

void playGlassSound() {
    sound_play(choose({sndGlass1, sndGlass2}));
}

void Glass::noteHit(Point impact, double direction) {
    shotdir = direction;
    shotx = impact.x;
    shoty = impact.y;
}

void Glass::crack(Point impact, double direction) {
    if (!intact())
        return;
    playGlassSound();
    noteHit(impact, direction);
    shedChips();
}

double Glass::chipDrift(const Sheet& from, double phase) const {
    // Ranges from -0.5 to 2.5; a negative drift sends the shard back to the side the shot came
    // from.
    return random(0.5, 1.5) - dsin((from.vertical ? -45 : 45) + 0.71 * phase);
}

/// The shard drifts out of the side that the shot leaves by, and is pushed along the shot.
void Glass::throwShard(const Sheet& from, double along, double drift, double push) const {
    // The vertical case takes the x part of the shot and the horizontal one the y part, negated
    // because y grows downward.
    const int outward = sign(from.vertical ? dcos(shotdir) : -dsin(shotdir));
    const Point velocity = onSheet(from.vertical, 0, outward * drift) + polar(push, shotdir);
    Instance& shard = spawn(kindOf<objShard>, position() + onSheet(from.vertical, along, from.inset));
    shard.hspeed = velocity.x;
    shard.vspeed = velocity.y;
    // The random upper bound makes low frames the likelier ones.
    shard.image_index = random(1 + randomIndex(8));
}

void Glass::shedChips() {
    // Set before the sheet is looked up, so glass without one still changes its frame but starts
    // no alarm.
    image_index = Cracked;
    const std::optional<Sheet> from = sheet();
    if (!from)
        return;
    alarm[0] = stepsToShatter;
    for (int n = 0; n < chips; ++n) {
        const double hit = around(from->vertical ? shoty : shotx, 1);
        throwShard(*from, hit - (from->vertical ? y : x), chipDrift(*from, hit), 5);
    }
}

void Glass::shedEverything() {
    image_index = Broken;
    const std::optional<Sheet> from = sheet();
    if (!from)
        return;
    const double hit = from->vertical ? shoty - y : shotx - x;
    for (int n = 0; n < shardsInASheet; ++n) {
        const double along = n * from->length / shardsInASheet;
        // A sheet of 32 puts shards half a pixel apart, so every second one takes the wavy drift
        // and the rest a random one. At 64 all positions are whole and all take the wave.
        const double drift = along == floorToInt(along) ? chipDrift(*from, along) : random(1, 4);
        // Full push of 2 within 2 pixels of the hit, then falling off: 0.4 at 10 pixels.
        throwShard(*from, along, drift, 2 / max(abs(along - hit) / 2, 1));
        if (oneIn(2)) {
            Instance& glint =
                spawn(kindOf<objShine>, position() + onSheet(from->vertical, along, from->vertical ? 2 : 4));
            (from->vertical ? glint.hspeed : glint.vspeed) = random(-1, 1);
        }
    }
}

void objGlassPanel::step() {
    if (image_index < double(Broken) && swingReaches(*this))
        smash(livingPlayer()->position(), livingPlayer()->dir);
}

void objGlassPanel::smash(Point impact, double direction) {
    playGlassSound();
    noteHit(impact, direction);
    shedEverything();
}

void scrFlyThroughWindow(const Instance& corpse) {
    for (objGlassPanel* pane : corpse.allMeeting<objGlassPanel>(corpse.position()))
        if (pane->intact())
            pane->smash(corpse.position(), corpse.direction);
}

void objMakeUpMirror::create() {
    // The base stops the animation; a running one would change the frame and with it the state.
    Base::create();
    sprite_index = sprMakeUpMirror;
    depth = 1;
}

void objMakeUpMirror::timer(int) {
    shedEverything();
    destroy();
}

void objMakeUpMirror::draw() {
    drawShadow({2, 2});
    drawSelf();
}

/// A pane for trying the shatter out: a click shoots it from the pointer, and the next one mends it.
struct objGlassV : Kind<objGlassV, Glass> {
    static constexpr Traits traits{.sprite = sprWindowV};

    std::optional<Sheet> sheet() const override { return Sheet{.inset = 2}; }
    void timer(int) override { shedEverything(); }

    void keyPressed(Key key) override {
        if (key != Key::MouseLeft)
            return;
        if (intact()) {
            noteHit({x, y + random(32)}, directionTo(pointerInRoom(), {x, y + 16}));
            shedChips();
        } else {
            image_index = Intact;
            // Clears the shards of all glass in the room, not just this pane's.
            destroyAll<objShard>();
        }
    }
};

REGISTER_KINDS(objGlassPanel, objMakeUpMirror, objGlassV);

} // namespace palmora

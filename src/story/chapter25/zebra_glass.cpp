// The panes of the zebras' hall: they burst inward, remember how their shards flew, and can play it all backwards
// until they stand whole again, which is the warning that a zebra is coming through.

#include "assets/chapter25.hpp"
#include "assets/sounds.hpp"
#include "frame/sound.hpp"
#include "story/chapter25/zebra.hpp"

#include <cmath>

namespace palmora {

// ---- The pane ----

const Traits objZebraGlassV::traits{.sprite = sprZebraGlassV, .depth = -3, .solid = true};

void objZebraGlassV::create() {
    image_speed = 0;
    image_index = whole;
}

void objZebraGlassV::timer(int) {
    shatter();
}

bool objZebraGlassV::onLeftHalf() const {
    return x < roomWidth() / 2;
}

void objZebraGlassV::shatter() {
    image_index = shattered;
    const double towards = dcos(shotdir) < 0 ? -1 : 1;
    for (int i = 0; i < shardCount; ++i) {
        const Point at{x + 2, y + 2 * i};
        auto& piece = spawn<objZebraShard>(at);
        piece.hspeed = towards * (0.5 + random(1) + dsin(45 - 0.355 * i));
        piece.image_index = std::ceil(random(8)) * random(1);
        piece.i = i;
        piece.shoty = shoty;
        piece.shotdir = shotdir;
        // Those level with the impact fly farthest.
        const double spread = max(abs(2 * i - shoty) * 0.05, 1.0);
        const Point push = piece.velocity() + polar(random(2 / spread), shotdir);
        piece.hspeed = push.x;
        piece.vspeed = push.y;
        shard[i] = piece;
        spawn<objZebraShine>(at).hspeed = random(-1, 1);
    }
    shards = shardCount;
}

/// A zebra that runs into it whole throws its glass the way it runs.
void objZebraGlassV::brokenThrough(Instance& zebra) {
    if (!atLeast(whole, image_index) || rewind)
        return;
    shotdir = zebra.direction;
    sound_play(sndGlassBreakLSD);
    shatter();
}

void objZebraGlassV::collisions(Collisions<objZebraGlassV>& on) {
    on.touching<objZebraBoss>(&objZebraGlassV::brokenThrough);
}

void objZebraGlassV::step() {
    recordShards();
    if (rewind)
        playBack();
}

/// Every step in which a shard still flies is kept, so that the burst can be played backwards.
void objZebraGlassV::recordShards() {
    bool moving = false;
    for (const Ref<>& piece : shard)
        if (const Instance* glass = piece.get(); glass && glass->speed > 0)
            moving = true;
    if (!moving)
        return;
    for (const Ref<>& piece : shard) {
        const Instance* glass = piece.get();
        record.push_back(glass ? ShardPose{glass->x, glass->y, glass->image_angle} : ShardPose{});
    }
    ++frames;
}

void objZebraGlassV::playBack() {
    if (frames > 0) {
        --frames;
        for (int i = 0; i < shardCount; ++i) {
            const ShardPose& pose = record[frames * shardCount + i];
            if (Instance* glass = shard[i].get()) {
                glass->setMotion(0, 0);
                glass->moveTo({pose.x, pose.y});
                glass->image_angle = pose.angle;
            }
        }
        record.resize(frames * shardCount);
        return;
    }
    for (Ref<>& piece : shard) {
        if (Instance* glass = piece.get())
            glass->destroy();
        piece = {};
    }
    record.clear();
    rewind = false;
    shards = 0;
    image_index = whole;
    if (!objZebraLauncher::isFiddling())
        release();
}

/// The zebra starts in the dark beyond the wall and runs in through the pane it has just been shown.
void objZebraGlassV::release() {
    const bool fromTheLeft = onLeftHalf();
    Instance& zebra = spawn(kindOf<objZebraBoss>, {x + (fromTheLeft ? -releaseReach : releaseReach), y + 32});
    const double heading = fromTheLeft ? 0 : 180;
    zebra.setMotion(heading, objZebraBoss::charge);
    zebra.image_angle = heading;
    zebra.image_yscale = fromTheLeft ? 1 : -1;
}

// ---- Shards and glints ----

const Traits objZebraShard::traits{.sprite = sprZebraShard, .depth = -2};

void objZebraShard::create() {
    image_angle = random(360);
    image_speed = 0;
    friction = 0.15 + random(0.1);
    diradd = choose({-1, 1});
    maxspeed = 0;
    setScale(0.4 + random(0.6));
}

void objZebraShard::step() {
    image_angle += speed * diradd * 6;
}

/// Silver as it settles, white while it flies, with a glint that fades as it slows.
void objZebraShard::draw() {
    maxspeed = max(maxspeed, speed.get());
    const double level = maxspeed > 0 ? min(0.5 + speed / maxspeed, 1.0) : 1;
    Look glass = look();
    glass.colour = mix(colours::white, Colour{192, 192, 192}, level);
    glass.alpha = 1;
    drawSprite(sprite_index, image_index, position(), glass);
    if (speed > 0 && maxspeed > 0) {
        const Fog flat(colours::white);
        glass.alpha = speed / maxspeed;
        drawSprite(sprite_index, image_index, position(), glass);
    }
}

const Traits objZebraShine::traits{.sprite = sprZebraShine, .depth = -2};

void objZebraShine::create() {
    image_speed = 0.35;
}

REGISTER_KINDS(objZebraGlassV, objZebraShard, objZebraShine);

} // namespace palmora

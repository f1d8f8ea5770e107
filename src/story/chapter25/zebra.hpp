#pragma once

#include "story/chapter25/boss.hpp"

#include <vector>

namespace palmora {

/// The hall of panes on the son's trip. It screams, bursts every pane inward, and then every 140 steps puts one pane
/// back together, on alternate walls, for a zebra to break through and charge across the hall. One shot ends it; an
/// empty gun leaves the son fiddling with it while one last zebra comes straight at him.
struct objZebraLauncher : Kind<objZebraLauncher> {
    static constexpr int sendTimer = 0, burstTimer = 1, screamTimer = 2;
    static constexpr int firstSend = 300, sendEvery = 140, burstAt = 150, screamAt = 120;

    bool on = true;     ///< The fight runs; false once a zebra is shot.
    int wait = 90;      ///< Steps from the kill to the fade-out.
    int left = 1;       ///< The wall of the next send: -1 the left half, 1 the right. Turned over before each send.
    bool zebra = false; ///< The send under way has chosen its pane.
    FIELDS(on, wait, left, zebra)

    void create() override;
    void timer(int number) override;
    void step() override;

    /// Whether the son stands fiddling with an empty gun.
    static bool isFiddling();

private:
    void send();
    void leave();
    void fiddle();
};

/// Where a shard of a pane was in one recorded step.
struct ShardPose {
    double x = 0, y = 0, angle = 0;
    RECORD_FIELDS(x, y, angle)
};

/// A tall window pane in a side wall of the hall. It bursts inward, and can play its burst backwards until it stands
/// whole again, to let a zebra through.
struct objZebraGlassV : Kind<objZebraGlassV> {
    static const Traits traits;
    static constexpr int shardCount = 32;
    static constexpr double whole = 0, shattered = 2;
    static constexpr double releaseReach = 85; ///< How far outside the wall a zebra starts.

    double shotdir = 0; ///< Where its shards fly: 0 east, 180 west.
    double shoty = 32;  ///< Below its top, the height of the impact.
    int shards = 0;
    std::array<Ref<>, shardCount> shard;
    int frames = 0;                ///< Recorded steps of shard motion.
    std::vector<ShardPose> record; ///< `shardCount` poses for each recorded step.
    bool rewind = false;           ///< Playing its burst backwards.
    FIELDS(shotdir, shoty, shards, shard, frames, record, rewind)

    void create() override;
    void timer(int number) override;
    void step() override;

    /// Throws its 32 shards toward `shotdir`.
    void shatter();
    void brokenThrough(Instance& zebra);
    static void collisions(Collisions<objZebraGlassV>& on);

    bool onLeftHalf() const;

private:
    void recordShards();
    void playBack();
    void release();
};

/// A splinter of a pane, spinning as it flies and glinting while it moves.
struct objZebraShard : Kind<objZebraShard> {
    static const Traits traits;

    int diradd = 1;
    double maxspeed = 0; ///< The fastest it has flown.
    int i = 0;           ///< Its row in the pane.
    double shoty = 0, shotdir = 0;
    FIELDS(diradd, maxspeed, i, shoty, shotdir)

    void create() override;
    void step() override;
    void draw() override;
};

/// A glint thrown off a bursting pane.
struct objZebraShine : Kind<objZebraShine> {
    static const Traits traits;
    void create() override;
    void animationEnd() override { destroy(); }
};

/// A zebra charging across the hall. Its touch kills; one bullet bursts it and ends the fight.
struct objZebraBoss : Kind<objZebraBoss, objBoss> {
    static const Traits traits;
    static constexpr double charge = 6;

    void create() override;
    void step() override;

    void shot(Instance& bullet);
    static void collisions(Collisions<objZebraBoss>& on);

private:
    void trample(objPlayer& son);
    void burst();
};

/// What is left of a burst zebra. Its frame speed is also how high it hops; it settles as it slows.
struct objZebraParts : Kind<objZebraParts> {
    static const Traits traits;
    void create() override { image_speed = 0; }
    void step() override;
    void draw() override;
};

/// The darkness beyond a side wall, lifting when the fight is won.
struct objZebraFade : Kind<objZebraFade> {
    static const Traits traits;
    static constexpr double edge = 16; ///< Over so many pixels the darkness fades out.

    int left = 0; ///< 0 darkens what lies left of it, 1 what lies right of it.
    FIELDS(left)

    void draw() override;
};

/// A fan in a zebra mask, lying broken against the wall and twitching now and then.
struct objZebraBroken : Kind<objZebraBroken> {
    static const Traits traits;
    void create() override;
    void timer(int number) override;
    void animationEnd() override;
};

} // namespace palmora

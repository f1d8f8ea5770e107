/*
 * Drives a wounded figure that slides from the blow, then drags herself forward in pulls until her
 * strength runs out, turning when her way is blocked. She crawls through sidestep while the
 * animation shows a pull, so stopping the animation stops the crawl. The Space key can hand her
 * and the player over to the finale.
 */
#include "assets/figures.hpp"
#include "assets/player.hpp"
#include "combat/blood.hpp"
#include "story/figures.hpp"
#include "story/scene.hpp"
#include "story/tutorial/sidestep.hpp"

namespace palmora {

/// The last girl, wounded and dragging herself away. Finishing her ends the film.
struct objEnemyCrawl : Kind<objEnemyCrawl> {
    static constexpr Traits traits{.sprite = sprVictim5Crawl, .mask = sprMask, .depth = 1};
    static constexpr int bloodTimer = 0;
    static constexpr int crawlTimer = 1;

    int crawl = 120; ///< Steps until her strength gives out.
    FIELDS(crawl)

    void create() override {
        image_speed = 0;
        alarm[crawlTimer] = 15;
    }

    void timer(int number) override {
        // objVictim5 sets this alarm when it launches her.
        if (number == bloodTimer)
            bloodBurst(position(), image_angle);
        else
            image_speed = 0.15;
    }

    void step() override {
        stopAtObstacles(*this);
        if (!placeFree(position() + polar(8, image_angle)))
            image_angle += 10;
        if (image_speed > 0 && isPulling())
            sidestep(*this, polar(0.5, image_angle));
        // Exhaustion waits for the frame to wrap below 3, so a pull at frame 8 is finished first.
        if (countDown(crawl) && image_index < 3)
            image_speed = 0;
    }

    void keyPressed(Key key) override {
        if (key == Key::Space && !exists<objKnockedOut, objVictim4>())
            scrCrawlKill();
    }

    void draw() override { drawFigure(*this); }

private:
    bool isPulling() const { return (image_index > 2 && image_index < 4) || image_index > 7; }

    void scrCrawlKill() {
        if (!isPlayerAt(*this))
            return;
        destroyAll<objPlayer>();
        spawn(kindOf<objPKillFinale>, position()).image_angle = image_angle;
        destroy();
    }
};

REGISTER_KINDS(objEnemyCrawl);

} // namespace palmora

/*
 * Flares a screen effect to full strength when the writer's kill count rises, then lets it sink to
 * a level set by that count.
 */
#include "player/berserk.hpp"

#include "frame/videotape.hpp"
#include "player/player.hpp"

namespace palmora {

void scrDrawWriterBerserk(int& kills, double& killamount) {
    const int prevkills = kills;
    if (const Instance* writer = first(kindOf<objWriter>))
        kills = static_cast<const objPlayer*>(writer)->kills;
    if (prevkills < kills)
        killamount = 1;
    if (kills <= 0)
        return;

    // One kill rests at 0.5, about 100 draws after its flare. From two kills on, the strength
    // stays at 1.
    const double resting = kills * 0.5;
    killamount = min(max(killamount, resting), 1);
    if (above(killamount, resting))
        killamount -= 0.005;

    const ViewCoordinates screen;
    {
        const Blending reddening(Blend::Subtract);
        drawCircle(view.size() * 0.5, 0.75 * view.width, colours::black,
                   mix(colours::black, colours::mint, killamount));
    }
    drawGrain(Blend::Add, mix(colours::black, colours::white, killamount));
}

} // namespace palmora

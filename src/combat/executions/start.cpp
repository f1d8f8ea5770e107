/*
 * Replaces the player and the body under him with one objKill, once scrKill has found a move for
 * them.
 */
#include "combat/execution.hpp"
#include "combat/executions/finishing_move.hpp"
#include "combat/executions/selection.hpp"
#include "combat/knocked_out.hpp"
#include "frame/sound.hpp"
#include "player/hands.hpp"

namespace palmora {

namespace {

/// The oldest body within the player's doubled mask.
objKnockedOut* bodyUnder(objPlayer& player) {
    player.setScale(2);
    objKnockedOut* body = player.meeting<objKnockedOut>(player.position());
    // The doubled scale serves only the test above. The vertical scale returns to left, not to 1.
    player.image_xscale = 1;
    player.image_yscale = player.left;
    return body;
}

} // namespace

bool scrKill(objPlayer& player) {
    objKnockedOut* body = bodyUnder(player);
    if (!body || !scrIsWalking(player))
        return false;
    const std::optional<Execution> execution = chooseExecution(player, *body);
    if (!execution)
        return false;

    // The drop comes before replace, which takes over whatever the player still carries.
    if (execution->dropsWeapon)
        scrDropWeapon(player);
    sound_play(execution->sound);

    objKill& move = dynamic_cast<objKill&>(spawn(execution->move, body->position()));
    move.sprite_index = execution->killer;
    move.image_angle = body->image_angle - 180;
    move.sprite = execution->victim.sprite;
    move.standIn = execution->victim.standIn;
    // Copied before the body is destroyed, so that a released victim can be put back.
    move.getup = body->sprite_index;
    move.enemyx = body->enemyx;
    move.enemyy = body->enemyy;
    move.original = body->original;
    body->destroy();
    move.replace(player);
    return true;
}

// During a move the player no longer exists, so the objKill answers for him.
std::optional<Point> playerWhereabouts() {
    for (const KindId kind : {kindOf<objPlayer>, kindOf<objKill>})
        if (const Instance* found = first(kind))
            return found->position();
    return {};
}

} // namespace palmora

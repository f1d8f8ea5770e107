#pragma once

#include "combat/executions/victims.hpp"

namespace palmora {

/// A finishing move with its two animations.
struct Execution {
    KindId move;
    Sprite killer;
    VictimAnimation victim;
    bool dropsWeapon = false; ///< The player needs his hands free for it.
    Sound sound = {};
};

/// How that player would finish that body off; nothing if he has no way to. It changes nothing.
std::optional<Execution> chooseExecution(const objPlayer& player, const objKnockedOut& body);

} // namespace palmora

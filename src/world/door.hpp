#pragma once

#include "catalog/catalog.hpp"

namespace palmora {

/// Who set a door going last. Only the player's swing knocks enemies down.
enum class Swinger { Nobody = 0, Player = 1, Other = 2 };

struct DoorRules;

/// A hinged door that hangs down from its position, and the parent of every swinging door. Solid means locked.
struct objEditorDoorV : Kind<objEditorDoorV> {
    double swingspeed = 0; ///< Degrees a step.
    Swinger swinger = Swinger::Nobody;
    FIELDS(swingspeed, swinger)

    void create() override;
    void step() override;
    void draw() override;

    /// A player's bullet has ended on the door.
    void nudge(const Instance& bullet);

    void touchedByPlayer(Instance& player);
    void touchedByFigure(Instance& figure);
    static void collisions(Collisions<objEditorDoorV>& on);

protected:
    /// The kind's row in the table of doors.
    const DoorRules& rules() const;
    bool swingsHard() const;
    /// Answers whether the pusher stood behind the hinge.
    bool push(int side, bool behindHinge);
    bool yieldToEnemies();
    void turn();
};

/// A door that points right from its hinge, and the parent of all that do.
struct objEditorDoorH : Kind<objEditorDoorH, objEditorDoorV> {};

} // namespace palmora

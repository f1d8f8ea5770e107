#pragma once

#include "catalog/catalog.hpp"

namespace palmora {

/// Who set a door going last. Only the player's swing knocks enemies down.
enum class Swinger { Nobody = 0, Player = 1, Other = 2 };

struct DoorRules;

/// A hinged door that hangs down from its position, and the parent of every swinging door. Solid means locked.
struct objEditorDoorV : Kind<objEditorDoorV> {
    static constexpr Traits traits{.depth = -3};

    double swingspeed = 0; ///< Degrees a step.
    Swinger swinger = Swinger::Nobody;
    bool init = false; ///< It has been hung in its gap. Until then it is neither seen nor moved.
    FIELDS(swingspeed, swinger, init)

    void create() override;
    void timer(int) override { hang(); }
    void step() override;
    void draw() override;

    /// A player's bullet has ended on the door.
    void nudge(const Instance& bullet);

    void touchedByPlayer(Instance& player);
    void touchedByFigure(Instance& figure);
    void touchedByEnemy(Instance& enemy);
    static void collisions(Collisions<objEditorDoorV>& on);

protected:
    static constexpr double stop = 135;

    /// The dog that trots off after its meal leaves doors alone.
    static bool pushesDoors(const Instance& enemy) { return !enemy.isExactly<objDog>(); }

    /// The kind's row in the table of doors.
    const DoorRules& rules() const;
    bool canBePushed() const { return init && !solid; }
    bool swingsHard() const;
    /// Sets it going in that sense: 1 is counter-clockwise.
    void push(int sense);
    void turn();
    /// One step of the swing, which rebounds from furniture and from those two angles.
    void swingBetween(double lowest, double highest);
    void slowBy(double loss);

private:
    void hang();
    /// Lets the enemies in the doorway push, and answers whether the door may turn in this same step.
    bool yieldToEnemies();
};

/// A door that points right from its hinge, and the parent of all that do.
struct objEditorDoorH : Kind<objEditorDoorH, objEditorDoorV> {};

} // namespace palmora

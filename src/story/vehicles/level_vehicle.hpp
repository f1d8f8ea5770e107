#pragma once

#include "player/player.hpp"
#include "story/vehicle.hpp"

namespace palmora {

/// A vehicle that lets the character out as a level begins, and takes him on once its objective is met. The door is on
/// its left. Its mask is a little narrower than its sprite's, so he gets in by walking up to either flank.
struct LevelVehicle : Extends<LevelVehicle, objCar> {
    enum class Order { Wait, LetOut, Obeyed };

    /// How far the door opens, and how far it moves in a step.
    struct Door {
        double open = 6;
        double lettingOut = 0.2; ///< Both ways.
        double welcoming = 0.5;
        double closing = 0.25;
    };

    /// The plain facts in which the vehicles differ.
    struct Model {
        Sprite parked, starting, mask;
        KindId floor;
        Door door = {};
        int walkOutSteps = 18;
        double lastStartFrame = 5;
    };

    Order on = Order::Wait;
    Ref<objPlayer> my_id; ///< The character whom it let out.
    Ref<> bottom;         ///< What lies under him while he is inside.
    int wait = 0;         ///< Steps that he still has to walk.
    bool enter = false;   ///< He is being taken in.
    int start = 30;       ///< Steps that the engine runs before the picture fades.
    FIELDS(on, my_id, bottom, wait, enter, start)

    void create() override;
    void step() override;

protected:
    virtual Model model() const = 0;
    /// From 0, shut, to the model's `door.open`.
    virtual double& doorOpening() = 0;
    double doorSide() const { return image_angle + 90; }
    bool isStarting() const { return sprite_index == model().starting; }

    /// Lays the floor piece, and decides whether anybody is to be let out.
    virtual void setUp();
    /// Stands an unseen body in for the character, if there is none, so that the room has a player.
    void keepPlaceholder();

    // ---- Arrival ----
    virtual objPlayer& createCharacter() = 0;
    objPlayer& spawnCharacter(KindId character);
    virtual void walkOut();
    virtual void finishArrival();

    // ---- Departure ----
    virtual void depart(objPlayer& player);
    virtual void workDoorFor(const objPlayer& player) = 0;
    virtual void takeIn(objPlayer& player);
    /// He is inside: answers whether the engine may start.
    virtual bool getReady() { return true; }

    static bool isNear(const objPlayer& player, Point point);
    /// Once the objective is met, on a floor where it can stand out of view, the arrow at the edge of the view
    /// points toward it.
    void signWhileWaiting();
    void openDoor();
    void closeDoor(double rate);

private:
    void arrive();
    void runEngine();

    double signPhase_ = 0; ///< The bobbing of the arrow that points toward it.
};

/// A car whose driver lets himself out. Its roof lies over him only while he is getting in or out.
struct Sedan : Extends<Sedan, LevelVehicle> {
    double doorindex = 0;
    FIELDS(doorindex)

    void draw() override;

protected:
    static constexpr double overFigures = -1;
    static constexpr double underFigures = 1;

    virtual Sprite doorSprite() const = 0;
    double& doorOpening() override { return doorindex; }
    void setUp() override;
    /// The room begins with the character inside.
    virtual void expectDriver();
    void finishArrival() override;
    void workDoorFor(const objPlayer& player) override;
    void takeIn(objPlayer& player) override;
};

/// A vehicle that waits for a menu to say who gets out. Its door stays open until he is inside again.
struct ChoiceVehicle : Extends<ChoiceVehicle, LevelVehicle> {
    void step() override;

protected:
    void setUp() override;
    void workDoorFor(const objPlayer& player) override;
    bool getReady() override;
    /// Where it is drawn: the running engine shakes it.
    Point shakenPosition() const;
};

/// One step of a figure that a vehicle walks.
void walkFromVehicle(Actor& walker, double heading);

} // namespace palmora

#pragma once

#include "player/partner.hpp"
#include "story/vehicles/level_vehicle.hpp"

namespace palmora {

/// The fun park's shuttle, which the mascots kept. Its frame is its sliding door.
struct objFansVan : Kind<objFansVan, ChoiceVehicle> {
    static const Traits traits;

    KindId player = kindOf<objPlayerZebra>; ///< Who gets out.
    Ref<objPlayerSwanGun> secondswan;
    FIELDS(player, secondswan)

    void step() override;
    void draw() override;

    void endRepair();

protected:
    Model model() const override;
    double& doorOpening() override { return image_index; }
    void setUp() override;
    objPlayer& createCharacter() override;
    void walkOut() override;
    void finishArrival() override;
    void takeIn(objPlayer& character) override;

private:
    void makeRoomForChainsaw();
};

} // namespace palmora

#include "frame/checkpoint.hpp"

#include "frame/checkpoint_files.hpp"
#include "fuzz/fuzz.hpp"
#include "playtest/stage.hpp"

#include <array>

namespace palmora::fuzz {
namespace {

using SlotTexts = std::array<std::string, 3>;

SlotTexts saveSmallFloor(playtest::Stage& game) {
    game.arena(640, 480, rmLevelTest,
               {{kindOf<objEditorWallH>, {64, 64}},
                {kindOf<objEGangPatrol>, {400, 300}},
                {kindOf<objElevator>, {500, 100}},
                {kindOf<objCop>, {100, 300}}});
    game.step(3);
    const Checkpoint saved = Checkpoint::ofThisMoment();
    return {std::to_string(saved.room.index) + "\n0\n0\n", saved.instances.view().dump(), saved.globals.dump()};
}

} // namespace

/// The first three bytes choose a file of a sound slot and a place in it; the rest are written over what stands there.
/// Whatever the reader then accepts is loaded and played.
void feed(std::string_view bytes) {
    static playtest::Stage game;
    static const SlotTexts sound = saveSmallFloor(game);
    if (bytes.size() < 3)
        return;
    const auto byte = [&](int index) { return static_cast<unsigned char>(bytes[index]); };
    SlotTexts texts = sound;
    std::string& damaged = texts[byte(0) % texts.size()];
    const std::string_view damage = bytes.substr(3);
    damaged.replace((byte(1) << 8 | byte(2)) % damaged.size(), damage.size(), damage);

    if (const std::optional<Checkpoint> accepted = Checkpoint::parse(texts[0], texts[1], texts[2])) {
        accepted->write(floorSlot);
        if (custom_game_load(floorSlot))
            game.step(2);
        if (!inRoom(rmLevelTest))
            saveSmallFloor(game);
    }
}

} // namespace palmora::fuzz

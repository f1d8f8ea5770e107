#pragma once

#include "catalog/catalog.hpp"
#include "runtime/snapshot.hpp"

namespace palmora {

/// The running game at one moment, as the three files of a slot hold it.
struct Checkpoint {
    Room room;
    Point viewCorner;
    Snapshot instances;
    Json globals;

    static Checkpoint ofThisMoment();
    /// Writes what ofThisMoment would give, straight from the running game.
    static void writeThisMoment(std::string_view slot);
    /// Nothing unless all three texts are whole and every value fits what it would be written to.
    static std::optional<Checkpoint> parse(std::string_view slotText, std::string_view instancesText,
                                           std::string_view globalsText);

    static std::optional<Checkpoint> read(std::string_view slot);
    void write(std::string_view slot) const;
};

} // namespace palmora

/*
 * Keeps the table of registered kinds and answers questions about them, by index or by walking up
 * the parent chain. addKind() fills parents and kinds() together. Solidity is worked out on
 * reading: assigning a SolidFlag or calling setSolid() takes a stamp from one shared clock, and
 * the newest stamp among the instance, its kind and the kinds above decides.
 */
#include "runtime/kind.hpp"

#include "runtime/internal.hpp"
#include "runtime/world.hpp"

#include <algorithm>

namespace palmora {

namespace {

constexpr int mostKinds = 2048;

// Both are filled in before main(), in whatever order the kinds' files are initialised.
constinit std::array<KindId, mostKinds> parents{};
constinit std::array<std::uint64_t, mostKinds> solidStamps{};
constinit std::uint64_t solidClock = 0;

// A local static is built on first use, so a registration that runs before this file's own
// initialisers still finds the table.
std::vector<KindInfo>& kinds() {
    static std::vector<KindInfo> table(mostKinds);
    return table;
}

// The lowest bit holds the flag and the clock sits above it. True at tick 3 gives 7 and false at
// tick 4 gives 8, so the larger stamp is the later write.
std::uint64_t stampFor(bool solid) {
    return ++solidClock << 1 | solid;
}

} // namespace

void detail::addKind(KindId kind, KindInfo info) {
    // at() throws for an index of 2048 or more, ahead of the unchecked access below.
    parents.at(kind.index) = info.parent;
    kinds()[kind.index] = std::move(info);
}

const KindInfo& internal::kindInfo(KindId kind) {
    static const KindInfo unwritten;
    return kind ? kinds()[kind.index] : unwritten;
}

void KindInfo::addCollision(const CollisionRule& rule) {
    const auto inherited = std::ranges::find(collisions, rule.other, &CollisionRule::other);
    if (inherited == collisions.end())
        collisions.push_back(rule);
    else
        *inherited = rule;
}

std::string_view nameOf(KindId kind) {
    return kind ? internal::game().kindNames[kind.index] : "";
}

KindId findKind(std::string_view name) {
    const std::span<const std::string_view> names = internal::game().kindNames;
    static const std::string_view* indexed = nullptr;
    static std::unordered_map<std::string_view, KindId> byName;
    // The index is rebuilt when the game's name table has a new address. If a name occurs twice,
    // the higher index wins.
    if (indexed != names.data()) {
        indexed = names.data();
        byName.clear();
        for (std::int16_t i = 0; i < std::ssize(names); ++i)
            byName[names[i]] = {i};
    }
    const auto found = byName.find(name);
    return found == byName.end() ? KindId{} : found->second;
}

KindId parentOf(KindId kind) {
    return kind ? parents[kind.index] : KindId{};
}

bool isKindOf(KindId kind, KindId family) {
    for (; kind; kind = parents[kind.index])
        if (kind == family)
            return true;
    return false;
}

bool isWritten(KindId kind) {
    return internal::kindInfo(kind).construct != nullptr;
}

Sprite spriteOfKind(KindId kind) {
    return kind ? internal::kindInfo(kind).traits.sprite : Sprite{};
}

SolidFlag::operator bool() const {
    std::uint64_t latest = stamp_;
    for (KindId kind = owner_.kind(); kind; kind = parents[kind.index])
        latest = std::max(latest, solidStamps[kind.index]);
    return latest & 1;
}

SolidFlag& SolidFlag::operator=(bool solid) {
    stamp_ = stampFor(solid);
    return *this;
}

void setSolid(KindId family, bool solid) {
    if (family)
        solidStamps[family.index] = stampFor(solid);
}

} // namespace palmora

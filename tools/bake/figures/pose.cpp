/*
 * Turns pose tables into stances at key frames and works out the stance at a given frame. read
 * gathers keys and options along the lineage, readKeys fills in the keys in ascending order, and
 * an added motion is worked in last. Reading is recursive, since a key or a motion can borrow
 * another pose, which goes through read again. The tables of member pointers serve both the
 * reading of settings and the blending.
 */
#include "bake/figures/pose.hpp"

#include "bake/words.hpp"

#include <algorithm>

namespace palmora::bake::figures {
namespace {

const ByName<Vector Stance::*> points = {
    {"at", &Stance::at},       {"hips", &Stance::hips},         {"head", &Stance::head},
    {"left", &Stance::left},   {"right", &Stance::right},       {"elbows", &Stance::elbows},
    {"knees", &Stance::knees}, {"leftFoot", &Stance::leftFoot}, {"rightFoot", &Stance::rightFoot},
};

const ByName<double Stance::*> numbers = {
    {"turn", &Stance::turn}, {"lean", &Stance::lean},   {"bend", &Stance::bend}, {"twist", &Stance::twist},
    {"look", &Stance::look}, {"nod", &Stance::nod},     {"aim", &Stance::aim},   {"raise", &Stance::raise},
    {"hold", &Stance::hold}, {"slide", &Stance::slide},
};

const ByName<bool Stance::*> flags = {{"mirror", &Stance::mirror},
                                      {"dropped", &Stance::dropped},
                                      {"flash", &Stance::flash},
                                      {"running", &Stance::running}};

constexpr unsigned arms = part::leftArm | part::rightArm;
constexpr unsigned legs = part::leftLeg | part::rightLeg;
constexpr unsigned upper = part::head | part::torso | arms;
constexpr unsigned lower = part::hips | legs;

// The word body leaves out the weapon: upper is 15 and lower 112, together 127, while the weapon's
// bit is 128.
const ByName<unsigned> parts = {
    {"head", part::head},
    {"torso", part::torso},
    {"leftArm", part::leftArm},
    {"rightArm", part::rightArm},
    {"hips", part::hips},
    {"leftLeg", part::leftLeg},
    {"rightLeg", part::rightLeg},
    {"weapon", part::weapon},
    {"arms", arms},
    {"legs", legs},
    {"upper", upper},
    {"lower", lower},
    {"body", upper | lower},
};

constexpr int deepestBorrowing = 12;

/// Adds `amount` of the way from `from` to `to` to everything in `stance` that blends.
void shift(Stance& stance, const Stance& from, const Stance& to, double amount) {
    // Adding a difference, not setting a value, lets the stance start elsewhere than at `from`.
    // Angles are plain numbers here: halfway from 350 to 10 is 180, not 0.
    for (const auto& [name, point] : points)
        stance.*point = stance.*point + (to.*point - from.*point) * amount;
    for (const auto& [name, number] : numbers)
        stance.*number += (to.*number - from.*number) * amount;
}

// Without this, a flash or smear would be carried into the later keys and blended frames that are
// copied from its key.
Stance withoutEvents(Stance stance) {
    stance.flash = false;
    stance.smear = 0;
    return stance;
}

unsigned readParts(const toml::node& node) {
    unsigned bits = 0;
    for (const std::string& word : words(valueOf<std::string>(node)))
        bits |= named(parts, word, "part", placeOf(node));
    return bits;
}

void set(Stance& stance, std::string_view key, const toml::node& node) {
    if (const auto point = points.find(key); point != points.end())
        stance.*point->second = vectorOf(node);
    else if (key == "hide")
        stance.hidden = readParts(node);
    else if (key == "show")
        stance.shown = readAttachments(node);
    else if (const auto flag = flags.find(key); flag != flags.end())
        stance.*flag->second = valueOf<bool>(node);
    else if (key == "smear")
        stance.smear = valueOf<double>(node);
    else if (key != "from")
        stance.*named(numbers, key, "pose setting", placeOf(node)) = valueOf<double>(node);
}

Attachment readAttachment(const toml::node& node) {
    const std::vector<std::string> given = words(valueOf<std::string>(node));
    const ContentError malformed(placeOf(node), "expected \"thing anchor [ahead right [angle [up]]]\"");
    if (given.size() < 2 || given.size() > 6)
        throw malformed;
    // Missing words count as 0. The angle is written before the height: "gash chest 2 -1 30" gives
    // the offset 2, -1, 0 and the angle 30.
    const auto number = [&](std::size_t index) {
        const std::optional<double> value = index < given.size() ? toNumber(given[index]) : 0.0;
        return value ? *value : throw malformed;
    };
    return {given[0], given[1], {number(2), number(3), number(5)}, number(4), placeOf(node)};
}

// Three digits at most keep std::stoi in range.
bool isFrameNumber(std::string_view key) {
    return !key.empty() && key.size() <= 3 && std::ranges::all_of(key, [](char c) { return c >= '0' && c <= '9'; });
}

Pose read(const toml::table& table, const Sources& sources, int depth);

Pose borrowed(const toml::node& name, const Sources& sources, int depth) {
    // read and borrowed call each other, and this limit is what ends a loop. The depth counts from
    // 0, so 13 nested borrowings pass and the next one throws.
    if (depth > deepestBorrowing)
        throw ContentError(placeOf(name), "this pose borrows from itself");
    return read(sources.poses.find(name), sources, depth + 1);
}

/// Each key starts as the key before it, or as the first frame of the pose that its `from` names.
void readKeys(Pose& pose, const toml::table& settings, const Sources& sources, int depth,
              const std::map<int, const toml::table*>& keys) {
    Stance stance;
    for (const auto& [frame, key] : keys) {
        const toml::node* from = key->get("from");
        stance = withoutEvents(from ? borrowed(*from, sources, depth).at(0) : stance);
        for (const auto& [name, node] : *key)
            set(stance, name.str(), node);
        // The settings of `always` go into the stored copy after the key's own and so win over
        // them. The stance that the next key starts from stays without them.
        Stance& finished = pose.keys[frame] = stance;
        for (const auto& [name, node] : settings)
            set(finished, name.str(), node);
    }
}

// Writes a key for every frame. A shorter motion repeats, and it counts as its difference from a
// default Stance: a hips height of 20 adds 2, since the default is 18. Flags, hidden parts and
// events come from the pose alone.
Pose withMotion(const Pose& pose, const Pose& motion) {
    Pose sum{.frames = std::max(pose.frames, motion.frames), .keys = {}};
    for (int frame = 0; frame < sum.frames; ++frame)
        shift(sum.keys[frame] = pose.at(frame), Stance{}, motion.at(frame % motion.frames), 1);
    return sum;
}

Pose read(const toml::table& table, const Sources& sources, int depth) {
    static const toml::table none;
    std::map<int, const toml::table*> keys;
    ByName<const toml::node*> options;
    for (const toml::table* source : sources.poses.lineage(table)) {
        for (const auto& [key, node] : *source) {
            // The same frame in a later table of the lineage replaces the whole key, not single
            // settings in it.
            if (isFrameNumber(key.str()))
                keys[std::stoi(std::string(key.str()))] = &tableOf(node);
            else if (key == "like" || key == "frames" || key == "add" || key == "always")
                options[std::string(key.str())] = &node;
            else
                throw ContentError(placeOf(node), "expected a frame number, like, frames, add or always");
        }
    }
    if (!keys.contains(0))
        throw ContentError(placeOf(table), "a pose needs a key at frame 0");

    Pose pose;
    readKeys(pose, options.contains("always") ? tableOf(*options["always"]) : none, sources, depth, keys);
    pose.frames = keys.rbegin()->first + 1;
    // This can only lengthen a pose: a last key at 8 gives 9 frames, and asking for 6 changes
    // nothing.
    if (options.contains("frames"))
        pose.frames = std::max(pose.frames, valueOf<int>(*options["frames"]));
    return options.contains("add") ? withMotion(pose, borrowed(*options["add"], sources, depth)) : pose;
}

} // namespace

std::vector<Attachment> readAttachments(const toml::node& list) {
    std::vector<Attachment> attachments;
    for (const toml::node& node : arrayOf(list))
        attachments.push_back(readAttachment(node));
    return attachments;
}

// Needs a key at frame 0, which read insists on. A frame exactly on a key keeps its events;
// between keys they are dropped, and the flags stay those of the earlier key.
Stance Pose::at(double frame) const {
    frame = std::max(frame, 0.0);
    const auto next = keys.upper_bound(static_cast<int>(frame));
    const auto& [start, from] = *std::prev(next);
    if (frame == start)
        return from;
    // With keys at 0 and 4 and 6 frames, frame 5 is (5 - 4) / (6 - 4), halfway back to key 0. As
    // frames is at least one more than the last key, the divisor is not 0.
    const bool wraps = next == keys.end();
    const int end = wraps ? frames : next->first;
    Stance stance = withoutEvents(from);
    shift(stance, from, (wraps ? keys.begin() : next)->second, (frame - start) / (end - start));
    return stance;
}

Pose readPose(const toml::table& table, const Sources& sources) {
    return read(table, sources, 0);
}

} // namespace palmora::bake::figures

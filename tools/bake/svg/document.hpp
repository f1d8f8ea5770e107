#pragma once

#include "bake/diagnostics.hpp"

#include <map>

namespace palmora::bake::svg {

using Attributes = std::map<std::string, std::string, std::less<>>;

/// An element as it was written.
struct Node {
    std::string tag;
    Attributes attributes;
    std::string text;
    std::vector<Node> children;
    Place place;
};

/// One file and all the files that it refers to.
class Documents {
public:
    explicit Documents(const std::filesystem::path& file) { load(file); }

    /// The root of each file, by its path.
    const std::map<std::filesystem::path, Node>& roots() const { return rootByFile; }

    /// The element that "#id" or "other.svg#id" names. A sprite's name is its id.
    const Node& find(std::string_view reference, const Place& from) const;

    /// The sprite with what its `like` stands for put in.
    Node flattened(const Node& sprite, int depth = 0) const;

private:
    void load(const std::filesystem::path& file);
    void index(const Node& node);

    std::map<std::filesystem::path, Node> rootByFile;
    std::map<std::pair<std::filesystem::path, std::string>, const Node*> nodeById;
};

/// Puts `base` under `attributes`: legends, `let` and `swap` add up, and otherwise the upper value holds.
void inherit(Attributes& attributes, const Attributes& base);

/// References that go deeper than this must be going round in a circle.
constexpr int deepestNesting = 64;

} // namespace palmora::bake::svg

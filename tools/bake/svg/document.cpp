/*
 * Reads XML files into trees of nodes and resolves the references between them. Documents::load
 * parses a file and indexes its nodes by file and name, loading on the way each file that an href
 * or like points to. After that, find looks a reference up and flattened merges a sprite with the
 * ones it is like. The index points into the stored trees, so these must not move or change once
 * indexed.
 */
#include "bake/svg/document.hpp"

#include "bake/files.hpp"
#include "bake/words.hpp"

#include <fmt/format.h>
#include <libxml/parser.h>

#include <memory>

namespace palmora::bake::svg {
namespace {

std::string textOf(const xmlChar* text) {
    return text ? reinterpret_cast<const char*>(text) : "";
}

Node convert(const xmlNode& source, const fs::path& file) {
    Node node{textOf(source.name), {}, {}, {}, {file, static_cast<int>(xmlGetLineNo(&source))}};
    // libxml2 keeps the prefix apart from the name, so xlink:href with a declared namespace is
    // stored as href.
    for (const xmlAttr* attribute = source.properties; attribute; attribute = attribute->next)
        node.attributes[textOf(attribute->name)] = attribute->children ? textOf(attribute->children->content) : "";
    // Comments are dropped, and text on both sides of a child is joined: a, an element, then c
    // gives "ac".
    for (const xmlNode* child = source.children; child; child = child->next) {
        if (child->type == XML_ELEMENT_NODE)
            node.children.push_back(convert(*child, file));
        else if (child->type == XML_TEXT_NODE || child->type == XML_CDATA_SECTION_NODE)
            node.text += textOf(child->content);
    }
    return node;
}

Node parse(const fs::path& file) {
    static std::once_flag started;
    std::call_once(started, xmlInitParser);

    // Later errors are only echoes of the first.
    std::optional<ContentError> firstFault;
    const std::string text = readFile(file);
    xmlSetStructuredErrorFunc(&firstFault, [](void* target, auto* error) {
        auto& fault = *static_cast<std::optional<ContentError>*>(target);
        // Warnings and errors that the parser can recover from do not count as faults.
        if (!fault && error->level == XML_ERR_FATAL)
            fault.emplace(Place{{}, error->line}, trimmed(error->message));
    });
    const std::unique_ptr<xmlDoc, void (*)(xmlDoc*)> document(
        xmlReadMemory(text.data(), static_cast<int>(text.size()), nullptr, "UTF-8", XML_PARSE_NONET), xmlFreeDoc);
    // The handler holds the address of a local, so it must be gone before this function returns.
    xmlSetStructuredErrorFunc(nullptr, nullptr);
    if (!document)
        throw ContentError({file, firstFault ? firstFault->place.line : 0}, firstFault ? firstFault->what() : "empty");
    return convert(*xmlDocGetRootElement(document.get()), file);
}

// From art/a.svg, "b.svg#tree" gives art/b.svg and "#tree" gives art/a.svg itself. Normalising
// makes different spellings of a path share one key.
fs::path fileOf(std::string_view reference, const Place& from) {
    const std::string_view path = reference.substr(0, reference.find('#'));
    return path.empty() ? from.file : (from.file.parent_path() / path).lexically_normal();
}

} // namespace

void Documents::load(const fs::path& file) {
    // The tree is stored before it is indexed, so two files that refer to each other do not load
    // for ever. parse runs before the entry is made, so a failed file leaves none behind.
    if (!rootByFile.contains(file))
        index(rootByFile[file] = parse(file));
}

void Documents::index(const Node& node) {
    for (const auto& [key, value] : node.attributes) {
        if (key == "id" || (key == "name" && value.find('{') == std::string::npos)) {
            if (!nodeById.try_emplace({node.place.file, value}, &node).second)
                throw ContentError(node.place, fmt::format("'{}' is in this file twice", value));
        } else if ((key == "href" || key == "like") && fs::is_regular_file(fileOf(value, node.place))) {
            load(fileOf(value, node.place));
        }
    }
    for (const Node& child : node.children)
        index(child);
}

const Node& Documents::find(std::string_view reference, const Place& from) const {
    const auto found = nodeById.find({fileOf(reference, from), std::string(reference.substr(reference.find('#') + 1))});
    if (found == nodeById.end())
        throw ContentError(from, fmt::format("'{}' names nothing", reference));
    return *found->second;
}

Node Documents::flattened(const Node& sprite, int depth) const {
    const auto like = sprite.attributes.find("like");
    if (like == sprite.attributes.end())
        return sprite;
    // Sprites that are like each other in a circle would recurse without end; the depth limit
    // turns that into an error.
    if (depth > deepestNesting)
        throw ContentError(sprite.place, "this sprite is like itself");

    Node base = flattened(find(like->second, sprite.place), depth + 1);
    // A base from another file brings the attributes of its own root along, such as a legend,
    // since the sprite's file does not supply them.
    if (base.place.file != sprite.place.file)
        inherit(base.attributes, rootByFile.at(base.place.file).attributes);
    // A series belongs to the base alone and is not passed on.
    base.attributes.erase("series");
    Node result = sprite;
    result.attributes.erase("like");
    inherit(result.attributes, base.attributes);
    // The base's children go first, so the sprite's own come after them in document order.
    result.children.insert(result.children.begin(), base.children.begin(), base.children.end());
    return result;
}

// A value already present wins over the base's, except for three keys that are joined with the
// base's part first: legend "a" in the base and "b" here give "a b".
void inherit(Attributes& attributes, const Attributes& base) {
    for (const auto& [key, value] : base) {
        const auto [own, added] = attributes.emplace(key, value);
        if (!added && (key == "legend" || key == "let" || key == "swap"))
            own->second = value + " " + own->second;
    }
}

} // namespace palmora::bake::svg

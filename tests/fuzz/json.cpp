#include "runtime/json.hpp"
#include "fuzz/fuzz.hpp"

#include <nlohmann/json.hpp>

namespace palmora::fuzz {
namespace {

/// How deeply arrays and objects nest in the value.
int nesting(const nlohmann::ordered_json& value) {
    int deepest = 0;
    if (value.is_structured())
        for (const nlohmann::ordered_json& entry : value)
            deepest = std::max(deepest, nesting(entry));
    return deepest + (value.is_structured() ? 1 : 0);
}

/// The same value as the library reads, with true and false as 1 and 0.
Json asLibraryReadsIt(const nlohmann::ordered_json& value) {
    if (value.is_boolean())
        return value.get<bool>() ? 1.0 : 0.0;
    if (value.is_number())
        return value.get<double>();
    if (value.is_string())
        return value.get<std::string>();
    Json read = value.is_array() ? Json::array() : value.is_object() ? Json::object() : Json();
    for (const auto& [key, member] : value.items()) {
        if (value.is_array())
            read.push(asLibraryReadsIt(member));
        else
            read.add(key, asLibraryReadsIt(member));
    }
    return read;
}

/// The value copied into a tree by taking each array's or object's entries all in one go.
Json takenWhole(JsonView value) {
    if (!value.isArray() && !value.isObject())
        return value.tree();
    std::vector<std::string_view> names;
    std::vector<JsonView> values;
    value.appendMembers(names, values);
    require(names.size() == values.size() && values.size() == value.size());
    Json copy = value.isArray() ? Json::array() : Json::object();
    for (std::size_t entry = 0; entry < values.size(); ++entry) {
        if (value.isArray())
            copy.push(takenWhole(values[entry]));
        else
            copy.add(names[entry], takenWhole(values[entry]));
    }
    return copy;
}

} // namespace

/// The reader takes exactly what the JSON library takes, short of nesting deeper than it allows, and reads the same.
/// The library ends a text at a zero byte, which no JSON text holds, and takes whatever follows it; the reader refuses
/// it.
void feed(std::string_view bytes) {
    const std::optional<Json> read = Json::parse(bytes);
    if (bytes.find('\0') != std::string_view::npos) {
        require(!read);
        return;
    }
    if (!nlohmann::ordered_json::accept(bytes)) {
        require(!read);
        return;
    }
    const nlohmann::ordered_json library = nlohmann::ordered_json::parse(bytes);
    require(read.has_value() == (nesting(library) <= 64));
    if (!read)
        return;
    require(*read == asLibraryReadsIt(library));
    // What the document holds reads the same where it stands as copied into a tree.
    const JsonDocument document = JsonDocument::parse(bytes).value();
    require(document.root().dump() == read->dump());
    require(takenWhole(document.root()) == *read);
}

} // namespace palmora::fuzz

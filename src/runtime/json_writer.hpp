#pragma once

#include "runtime/json.hpp"

namespace palmora {

/// Writes JSON text as the values come, with no tree in between. The text is the same as Json::dump gives for a tree
/// of the same values.
class JsonWriter {
public:
    explicit JsonWriter(std::string& out) : out_(out) {}

    void null();
    void number(double value);
    void text(std::string_view text);
    void value(JsonView value);

    void openObject();
    /// Names the next value written, which becomes a member of the open object.
    void key(std::string_view name);
    void closeObject();
    void openArray();
    void closeArray();

private:
    /// Before each value: a comma unless it is the first of its container or follows its key.
    void begin();
    void open(char bracket);
    void close(char bracket);

    std::string& out_;
    bool first_ = true;
    bool keyed_ = false;
};

} // namespace palmora

/*
 * Packs lists of sprites into the bytes of a cache entry and unpacks them again. Writer and Reader
 * must handle the same fields in the same order and types, since the bytes carry neither field
 * names nor a version: an entry in an older format, found under the same key, would be misread.
 * Sprites follow one another without a count, and reading goes on until no bytes are left.
 */
#include "bake/sprite_cache.hpp"

#include <algorithm>
#include <cstring>

namespace palmora::bake {
namespace {

struct Writer {
    std::string bytes;

    // Copies raw memory, so it suits only types without pointers or owned data. Sizes and byte
    // order are those of the machine.
    template <class T>
    void plain(const T& value) {
        bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
    }

    // The length goes first, so the text may hold any byte, zero included.
    void text(const std::string& value) {
        plain(value.size());
        bytes += value;
    }

    /// As runs of one colour.
    void image(const Image& value) {
        plain(value.width);
        plain(value.height);
        for (auto run = value.pixels.begin(); run != value.pixels.end();) {
            // The length must fit in one byte, so 600 equal pixels become runs of 255, 255 and 90.
            // Runs ignore the ends of rows.
            const auto limit = run + std::min<std::ptrdiff_t>(UINT8_MAX, value.pixels.end() - run);
            const auto end = std::find_if(run, limit, [&](Pixel pixel) { return pixel != *run; });
            plain(std::uint8_t(end - run));
            plain(*run);
            run = end;
        }
    }

    void sprite(const BakedSprite& value) {
        for (const std::string& field : {value.name, value.header, value.group, value.place.file.string()})
            text(field);
        for (const int field : {value.place.line, value.originX, value.originY, int(value.precise)})
            plain(field);
        plain(value.box);
        plain(value.tags.size());
        for (const auto& [tag, note] : value.tags) {
            text(tag);
            text(note);
        }
        plain(value.frames.size());
        for (const Image& frame : value.frames)
            image(frame);
    }
};

struct Reader {
    // What is still unread. It borrows the caller's buffer, which must outlive the reader.
    std::string_view bytes;

    std::string_view take(std::size_t size) {
        // Every read passes through here, so a length larger than what remains throws instead of
        // reading beyond the end.
        if (size > bytes.size())
            throw std::runtime_error("the bake cache is damaged: delete its folder");
        const std::string_view taken = bytes.substr(0, size);
        bytes.remove_prefix(size);
        return taken;
    }

    template <class T>
    T plain() {
        T value;
        // A value may start at any byte, so it is copied out rather than read in place through a
        // pointer that needs alignment.
        std::memcpy(&value, take(sizeof value).data(), sizeof value);
        return value;
    }

    std::string text() { return std::string(take(plain<std::size_t>())); }

    Image image() {
        // Read in a statement of its own, because the order in which constructor arguments in
        // parentheses are evaluated is not fixed.
        const int width = plain<int>();
        Image value(width, plain<int>());
        for (auto run = value.pixels.begin(); run != value.pixels.end();) {
            // Cut to the pixels that are left, so a wrong length cannot write beyond the image.
            const auto length = std::min<std::ptrdiff_t>(plain<std::uint8_t>(), value.pixels.end() - run);
            run = std::fill_n(run, length, plain<Pixel>());
        }
        return value;
    }

    BakedSprite sprite() {
        BakedSprite value;
        value.name = text();
        value.header = text();
        value.group = text();
        // Braces evaluate from left to right, so the file is read before the line; the tags below
        // rely on the same rule.
        value.place = {text(), plain<int>()};
        value.originX = plain<int>();
        value.originY = plain<int>();
        value.precise = plain<int>() != 0;
        value.box = plain<MaskBox>();
        for (auto count = plain<std::size_t>(); count > 0; --count)
            value.tags.insert({text(), text()});
        value.frames.resize(plain<std::size_t>());
        for (Image& frame : value.frames)
            frame = image();
        return value;
    }
};

} // namespace

// Nothing means that there is no entry, while an entry without bytes is a hit with an empty list.
std::optional<std::vector<BakedSprite>> findSprites(const Cache& cache, const Key& key) {
    const auto bytes = cache.find(key);
    if (!bytes)
        return std::nullopt;
    std::vector<BakedSprite> sprites;
    for (Reader reader{*bytes}; !reader.bytes.empty();)
        sprites.push_back(reader.sprite());
    return sprites;
}

void storeSprites(const Cache& cache, const Key& key, const std::vector<BakedSprite>& sprites) {
    Writer writer;
    for (const BakedSprite& sprite : sprites)
        writer.sprite(sprite);
    cache.store(key, writer.bytes);
}

std::vector<BakedSprite> fetchSprites(const Cache& cache, const Key& key,
                                      const std::function<std::vector<BakedSprite>()>& make) {
    if (auto stored = findSprites(cache, key))
        return std::move(*stored);
    // If make throws, nothing is stored under the key.
    std::vector<BakedSprite> made = make();
    storeSprites(cache, key, made);
    return made;
}

} // namespace palmora::bake

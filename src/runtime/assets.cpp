/*
 * Loads the baked manifests of pictures, fonts, sounds and songs, and finds their entries by the
 * hash of a name. loadAssets fills the one Library, after which an id leads to its record, or to
 * an empty record or null if it is unknown. Sprites come from three places, searched in this
 * order: the baked table, pictures from the save area, and surfaces captured while the game runs.
 * Since different names could share a hash, going from a name to an asset also compares the stored
 * name.
 */
#include "runtime/assets.hpp"

#include "runtime/files.hpp"
#include "runtime/internal.hpp"

#include <algorithm>
#include <array>
#include <filesystem>
#include <stdexcept>

#include <fmt/format.h>

namespace palmora {

namespace {

using internal::FontInfo;

// Holds the surface beside its record, so that capturedSurface can hand it out until the sprite is
// removed.
struct Captured {
    SpriteInfo info;
    Surface surface;
};

/// Sprites by id, by open addressing: they are looked up several times for every instance in every frame.
class SpriteTable {
public:
    void assign(std::vector<SpriteInfo> sprites) {
        // Makes every entry that FoundSprites kept from the former table stale.
        ++generation;
        sprites_ = std::move(sprites);
        // A power of two, so that a mask can stand in for the remainder, and more than four times
        // the number of sprites: 100 give 512 slots. There is thus always a free slot to end a
        // search.
        slots_.assign(std::bit_ceil(sprites_.size() * 4 + 1), {});
        for (const SpriteInfo& sprite : sprites_) {
            const std::uint32_t id = hashName(sprite.name);
            // The slots point into sprites_, which must not change afterwards unless the slots are
            // filled anew.
            slots_[slotOf(id)] = {id, &sprite};
        }
    }
    const SpriteInfo* find(std::uint32_t id) const { return slots_[slotOf(id)].sprite; }

    /// Counts the times that the table was filled.
    std::uint64_t generation = 0;

private:
    struct Slot {
        std::uint32_t id = 0;
        const SpriteInfo* sprite = nullptr;
    };

    std::size_t slotOf(std::uint32_t id) const {
        // Starts at the id's lowest bits and moves on past slots taken by other ids, wrapping at
        // the end. It stops at the id's own slot or at a free one, whose null sprite means "not
        // found".
        std::size_t slot = id & (slots_.size() - 1);
        while (slots_[slot].sprite && slots_[slot].id != id)
            slot = (slot + 1) & (slots_.size() - 1);
        return slot;
    }

    std::vector<SpriteInfo> sprites_;
    // One free slot, so that find works before anything is loaded; with none, the mask would be
    // meaningless.
    std::vector<Slot> slots_{1};
};

struct Library {
    std::string folder;
    std::vector<AtlasPage> pages;
    SpriteTable sprites;
    std::unordered_map<std::uint32_t, FontInfo> fonts;
    std::unordered_map<std::uint32_t, AudioInfo> audio;
    std::unordered_map<std::uint32_t, Captured> captured;
    std::unordered_map<std::uint32_t, SpriteInfo> pictures; ///< Loaded from the save area.
    SpriteInfo noSprite;
    FontInfo noFont;
};

// Never freed: instances that own captured sprites may outlive this file's statics.
Library& library = *new Library;

Json readManifest(const char* name) {
    const std::optional<std::string> text = readDataFile(name);
    // A file that is absent and one that does not parse end in the same error.
    std::optional<Json> manifest = text ? Json::parse(*text) : std::nullopt;
    if (!manifest)
        throw std::runtime_error("the game's data is missing or damaged: " + internal::host().dataFolder + "/" + name);
    return std::move(*manifest);
}

AtlasPicture readPicture(const Json& row) {
    const auto at = [&](int column) { return static_cast<std::int16_t>(row.at(column).integer()); };
    const AtlasPicture picture{at(0), at(1), at(2), at(3), at(4), at(5), at(6)};
    // The pages must already be loaded for this test. A picture of no width is let through,
    // whatever its page.
    if (picture.width > 0 && (picture.page < 0 || picture.page >= std::ssize(library.pages)))
        throw std::runtime_error("the game's data is damaged: a picture lies on no atlas page");
    return picture;
}

std::vector<bool> readShape(const std::string& hexadecimal, const Box& box) {
    std::vector<bool> bits;
    for (const char letter : hexadecimal) {
        // Setting bit 0x20 makes a capital small, so 'A' and 'a' both give 10. Anything but a
        // hexadecimal digit is not caught.
        const int digit = letter <= '9' ? letter - '0' : (letter | 0x20) - 'a' + 10;
        // The highest bit comes first: "a5" becomes 1010 0101.
        for (int bit = 3; bit >= 0; --bit)
            bits.push_back(digit >> bit & 1);
    }
    // One bit for each pixel of the box. A box of 3 by 3 keeps 9 of the 12 bits that three digits
    // give; missing bits become false.
    bits.resize(static_cast<std::size_t>(max(0, box.width() * box.height())));
    return bits;
}

SpriteInfo readSprite(const std::string& name, const Json& entry) {
    SpriteInfo sprite;
    sprite.name = name;
    sprite.width = entry["size"].at(0).number();
    sprite.height = entry["size"].at(1).number();
    fromJson(entry["origin"], sprite.origin);
    const Json& box = entry["box"];
    // Read before the shapes, whose length depends on it.
    sprite.box = {box.at(0).number(), box.at(1).number(), box.at(2).number(), box.at(3).number()};
    for (const Json& frame : entry["frames"].items())
        sprite.frames.push_back(readPicture(frame));
    for (const Json& shape : entry["shapes"].items())
        sprite.shapes.push_back(readShape(shape.text(), sprite.box));
    return sprite;
}

FontInfo readFont(const std::string& name, const Json& entry) {
    FontInfo font{name, entry["height"].number(), {}};
    const Json& glyphs = entry["glyphs"];
    // The key is the character's code in decimal, and the row has an eighth column after the seven
    // that readPicture takes.
    for (std::size_t i = 0; i < glyphs.size(); ++i)
        font.glyphs[std::atoi(glyphs.keyAt(i).c_str())] = {readPicture(glyphs.at(i)), glyphs.at(i).at(7).number()};
    return font;
}

void loadPictures() {
    const Json manifest = readManifest("pictures.json");
    library.pages.clear();
    // These refer to pages by index, and the indexes lose their meaning once the pages are
    // cleared. Captured sprites stay, because they lie on no atlas page.
    library.pictures.clear();
    for (const Json& page : manifest["pages"].items())
        library.pages.push_back({page["file"].text(), page["size"].at(0).integer(), page["size"].at(1).integer()});

    const Json& sprites = manifest["sprites"];
    std::vector<SpriteInfo> read;
    for (std::size_t i = 0; i < sprites.size(); ++i)
        read.push_back(readSprite(sprites.keyAt(i), sprites.at(i)));
    // Handed over as a whole, because the table keeps pointers into the finished list.
    library.sprites.assign(std::move(read));

    const Json& fonts = manifest["fonts"];
    library.fonts.clear();
    for (std::size_t i = 0; i < fonts.size(); ++i)
        library.fonts[hashName(fonts.keyAt(i))] = readFont(fonts.keyAt(i), fonts.at(i));
}

void loadAudio() {
    const Json manifest = readManifest("audio.json");
    library.audio.clear();
    for (const bool isSong : {false, true}) {
        const Json& list = manifest[isSong ? "songs" : "sounds"];
        for (std::size_t i = 0; i < list.size(); ++i) {
            const Json& entry = list.at(i);
            // Sounds and songs share one map. If a name were in both lists, the song would replace
            // the sound, as it is read second.
            library.audio[hashName(list.keyAt(i))] = {list.keyAt(i), entry["file"].text(), entry["seconds"].number(),
                                                      isSong};
        }
    }
}

std::string_view audioName(std::uint32_t id, bool isSong) {
    const AudioInfo* info = audioInfo(id);
    // An id of the other sort gets no name, so findSound refuses the name of a song.
    return info && info->isSong == isSong ? std::string_view(info->name) : "";
}

template <class Named>
Named findAsset(std::string_view name) {
    const Named asset{name};
    // The empty name is refused outright, since the record for an unknown sprite or font has an
    // empty name too and would match.
    return !name.empty() && nameOf(asset) == name ? asset : Named{};
}

} // namespace

int SpriteInfo::frameAt(double frame) const {
    const int count = frameCount();
    if (count <= 1)
        return 0;
    // Wraps in both directions: of 4 frames, 5.5 gives 1 and -1 gives 3. The tolerance lifts a
    // frame that rounding left a hair below a whole number.
    const int remainder = floorToInt(frame + tolerance) % count;
    return remainder < 0 ? remainder + count : remainder;
}

// The reference holds only while its entry does: a baked or saved picture goes with the next
// loadPictures, a captured one with removeCapturedSprite.
const SpriteInfo& spriteInfo(Sprite sprite) {
    if (const SpriteInfo* baked = library.sprites.find(sprite.id))
        return *baked;
    if (!sprite)
        return library.noSprite;
    if (const auto picture = library.pictures.find(sprite.id); picture != library.pictures.end())
        return picture->second;
    const auto captured = library.captured.find(sprite.id);
    return captured == library.captured.end() ? library.noSprite : captured->second.info;
}

const AudioInfo* audioInfo(std::uint32_t asset) {
    const auto found = library.audio.find(asset);
    return found == library.audio.end() ? nullptr : &found->second;
}

const std::vector<AtlasPage>& atlasPages() {
    return library.pages;
}

std::string_view nameOf(Sprite sprite) {
    return spriteInfo(sprite).name;
}

std::string_view nameOf(Sound sound) {
    return audioName(sound.id, false);
}

std::string_view nameOf(Song song) {
    return audioName(song.id, true);
}

std::string_view nameOf(Font font) {
    return internal::fontInfo(font).name;
}

namespace {

/// The baked sprites found lately, by their ids' lowest bits: a checkpoint names the same few over and over, and the
/// table and the sprites themselves lie far apart in memory.
class FoundSprites {
public:
    std::optional<Sprite> find(Sprite sprite, std::string_view name, std::uint64_t generation) const {
        const Entry& entry = entries_[sprite.id % entries_.size()];
        // The name is compared as well as the id, so a different name with the same hash is not
        // taken for a hit.
        if (entry.generation == generation && entry.sprite == sprite && entry.length == name.size() &&
            std::equal(name.begin(), name.end(), entry.name.begin()))
            return sprite;
        return std::nullopt;
    }

    void keep(Sprite sprite, std::string_view name, std::uint64_t generation) {
        Entry& entry = entries_[sprite.id % entries_.size()];
        // A longer name does not fit the entry and is simply looked up in the table each time.
        if (name.size() > entry.name.size())
            return;
        entry.generation = generation;
        entry.sprite = sprite;
        entry.length = static_cast<std::uint8_t>(name.size());
        std::ranges::copy(name, entry.name.begin());
    }

private:
    struct Entry {
        std::uint64_t generation = 0; ///< Of the table that it was found in; none is 0.
        Sprite sprite;
        std::uint8_t length = 0;
        std::array<char, 43> name{};
    };
    std::array<Entry, 64> entries_{};
};

} // namespace

Sprite findSprite(std::string_view name) {
    // Each thread has its own, so the cache needs no lock; the generation tells it when the table
    // has been refilled.
    thread_local FoundSprites found;
    const Sprite sprite{name};
    if (found.find(sprite, name, library.sprites.generation))
        return sprite;
    if (const SpriteInfo* baked = library.sprites.find(sprite.id)) {
        // The name's hash belongs to another baked sprite, which spriteInfo would return for it,
        // so the name counts as unknown.
        if (baked->name != name)
            return {};
        // Only baked sprites are kept: a captured one can vanish without the generation changing.
        found.keep(sprite, name, library.sprites.generation);
        return sprite;
    }
    return findAsset<Sprite>(name);
}

Sound findSound(std::string_view name) {
    return findAsset<Sound>(name);
}

Song findSong(std::string_view name) {
    return findAsset<Song>(name);
}

Font findFont(std::string_view name) {
    return findAsset<Font>(name);
}

Sprite loadSavePicture(std::string_view name, int largest) {
    const std::string spriteName = fmt::format("picture:{}", name);
    const Sprite sprite{spriteName};
    // A picture is read once. A file that changes later is not noticed until loadPictures clears
    // the list.
    if (library.pictures.contains(sprite.id))
        return sprite;
    const std::optional<std::string> bytes = readSaveFile(name);
    if (!bytes)
        return {};
    // The signature, then the header chunk with the size, big-endian.
    constexpr std::string_view signature = "\x89PNG\r\n\x1a\n";
    const auto word = [&](std::size_t at) {
        std::uint32_t value = 0;
        // Going through unsigned char keeps bytes above 127 from turning negative. The bytes 0, 0,
        // 1, 0 give 256.
        for (std::size_t i = 0; i < 4; ++i)
            value = value << 8 | static_cast<unsigned char>((*bytes)[at + i]);
        return value;
    };
    // The 8 bytes of signature, 4 of chunk length, 4 of chunk type and twice 4 of size make 24.
    // The length is tested first, so nothing is read past the end.
    if (bytes->size() < 24 || !bytes->starts_with(signature) || bytes->substr(12, 4) != "IHDR") {
        logRefusal(name, "it is not a PNG picture");
        return {};
    }
    const std::uint32_t width = word(16), height = word(20);
    // Compared unsigned, so that a huge size cannot pass as a negative one. The limit must not
    // exceed 32767, because the size is stored in 16 bits below.
    if (width == 0 || height == 0 || width > static_cast<std::uint32_t>(largest) ||
        height > static_cast<std::uint32_t>(largest)) {
        logRefusal(name, fmt::format("it is {} x {} pixels, more than {} either way", width, height, largest));
        return {};
    }
    // The index that the new page is about to get, so it has to be taken before the push.
    const int page = static_cast<int>(library.pages.size());
    library.pages.push_back({(std::filesystem::path(internal::host().saveFolder) / name).string(),
                             static_cast<int>(width), static_cast<int>(height), true});
    SpriteInfo info;
    info.name = spriteName;
    info.width = width;
    info.height = height;
    info.box = {0, 0, info.width, info.height};
    const auto w = static_cast<std::int16_t>(width), h = static_cast<std::int16_t>(height);
    info.frames = {{static_cast<std::int16_t>(page), 0, 0, w, h, 0, 0}};
    library.pictures[sprite.id] = std::move(info);
    return sprite;
}

std::vector<Sound> allSounds() {
    std::vector<Sound> sounds;
    for (const auto& [id, info] : library.audio)
        if (!info.isSong)
            sounds.emplace_back(info.name);
    // The map has no order of its own; sorting by name gives the same list every time.
    std::ranges::sort(sounds, {}, [](Sound sound) { return nameOf(sound); });
    return sounds;
}

namespace internal {

void loadAssets() {
    // An empty folder name stands for "nothing loaded", so it never counts as a match.
    if (library.folder == host().dataFolder && !library.folder.empty())
        return;
    // Set again only after both manifests are read. If one throws, the next call loads everything
    // afresh instead of trusting half a library.
    library.folder.clear();
    loadPictures();
    loadAudio();
    library.folder = host().dataFolder;
}

const FontInfo& fontInfo(Font font) {
    const auto found = library.fonts.find(font.id);
    return found == library.fonts.end() ? library.noFont : found->second;
}

Sprite addCapturedSprite(const Surface& surface) {
    SpriteInfo info;
    // Named by the surface's id, so capturing the same surface again replaces its entry.
    info.name = std::string(capturedPrefix) + std::to_string(surface.id());
    info.width = surface.width();
    info.height = surface.height();
    info.box = {0, 0, info.width, info.height};
    info.frames = {{capturedPage, 0, 0, static_cast<std::int16_t>(info.width), static_cast<std::int16_t>(info.height)}};
    // Has to be made before the next line moves the name away.
    const Sprite sprite{info.name};
    library.captured[sprite.id] = {std::move(info), surface};
    return sprite;
}

void removeCapturedSprite(Sprite sprite) {
    library.captured.erase(sprite.id);
}

const Surface& capturedSurface(Sprite sprite) {
    // Throws if the sprite is not a captured one or has been removed.
    return library.captured.at(sprite.id).surface;
}

} // namespace internal

} // namespace palmora

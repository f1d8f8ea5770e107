/*
 * Turns the text of a custom level's files into records: the header, a floor's objects and its
 * tiles. LevelText hands out the values one after another, so the order of the reads is the file
 * format, and a read added or dropped shifts everything behind it. Stored numbers are looked up in
 * the asset lists given by the caller. A kind that may not be used becomes objPlaceholder and
 * reading goes on, while a broken limit throws LevelRefused with the file, line and reason.
 */
#include "editor/level_files.hpp"

#include "assets/frame.hpp"
#include "catalog/catalog.hpp"
#include "runtime/assets.hpp"
#include "runtime/table.hpp"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

namespace palmora {

namespace {

/// The stored numbers of the editor's markers, and the object-list lines they stand for.
constexpr int characterMarkers[] = {2104, 2157, 2334, 2335, 2387};
constexpr int vehicleMarkers[] = {2345, 2347, 2349, 2394};
constexpr int characterLine = 763;
constexpr int vehicleLine = 764;
// This line and the next one count in the sprite list, whereas the two above count in the object
// list.
constexpr int characterSpriteLine = 1243;
constexpr int vehicleSpriteLine = 1258;

/// Kinds that only the game itself creates: the frame, the menus, the editor and the custom level's own machinery. A
/// level naming one gets the placeholder, so that no file can build a second controller or load a level from inside
/// a level.
constexpr KindId gameOnly[] = {
    kindOf<objLoadLevel>,
    kindOf<objEditor>,
    kindOf<objEditorCutscene>,
    kindOf<objEditorConversation>,
    kindOf<objCustomNPC>,
    kindOf<objEditorItem>,
    kindOf<objEditorCar>,
    kindOf<objEditorCharacters>,
    kindOf<objEditorEnemy>,
    kindOf<objEditorObjects>,
    kindOf<objEditorPlayer>,
    kindOf<objDialogueEditor>,
    kindOf<objTopMenu>,
    kindOf<objSelectPlayer>,
    kindOf<objBoxSelector>,
    kindOf<objEffector>,
    kindOf<obj_mobilecontroller>,
    kindOf<obj_mobile_buttons>,
    kindOf<obj_mobile_stick>,
    kindOf<obj_levelsList>,
    kindOf<obj_Options>,
    kindOf<obj_customize_control>,
    kindOf<obj_debugDisplay>,
    kindOf<objTitleScreen>,
    kindOf<objLevelSelect>,
    kindOf<objFader>,
    kindOf<objPause>,
    kindOf<objPauseMenu>,
    kindOf<objScoreScreen>,
    kindOf<objMaskMenu>,
    kindOf<objCobraMaskMenu>,
    kindOf<objSonStyleMenu>,
    kindOf<objZazedWeaponMenu>,
    kindOf<objCredits>,
    kindOf<objCredits2>,
    kindOf<objPartTitle>,
    kindOf<objFilmTitle>,
    kindOf<objCamera>,
};

// Asks isKindOf for each listed family, so a kind derived from a listed one is held back as well.
bool isGameOnly(KindId kind) {
    return std::ranges::any_of(gameOnly, [kind](KindId family) { return isKindOf(kind, family); });
}

struct LayoutRow {
    KindId family;
    RecordLayout layout;
};
// The first row whose family fits decides, so a row for a derived kind would have to stand above
// the row of its parent.
constexpr LayoutRow layouts[] = {
    {kindOf<objDarkness>, RecordLayout::Darkness}, {kindOf<objJungleEveningOverlay>, RecordLayout::EveningLight},
    {kindOf<objRain>, RecordLayout::Rain},         {kindOf<objEditorBarrier>, RecordLayout::Barrier},
    {kindOf<objVBorder>, RecordLayout::Border},    {kindOf<objHBorder>, RecordLayout::Border},
    {kindOf<objNextroom>, RecordLayout::Exit},     {kindOf<objElevator>, RecordLayout::Elevator},
    {kindOf<objEditorDoorV>, RecordLayout::Door},  {kindOf<objEditorDoorH>, RecordLayout::Door},
    {kindOf<objEditorDoorV2>, RecordLayout::Door}, {kindOf<objEditorDoorH2>, RecordLayout::Door},
};

// A kind that fits no row is read as Plain, which is a point, a sprite, an angle and a frame.
RecordLayout layoutOfKind(KindId kind) {
    for (const LayoutRow& row : layouts) {
        if (isKindOf(kind, row.family))
            return row.layout;
    }
    return RecordLayout::Plain;
}

// A number outside the list, -1 included, gives an empty name instead of a read out of range. The
// view points into the order's own strings, so the order must outlive it.
std::string_view lineOf(const AssetOrder& order, int number) {
    return number >= 0 && number < std::ssize(order.names) ? std::string_view(order.names[number]) : "";
}

/// A stored number of a kind or a sprite: -1 or a line of a list.
int ordinal(LevelText& file) {
    // The upper limit is only a rough one. Whether the number lies inside the actual list is
    // settled where it is looked up.
    return file.whole(-1, 1000000);
}

// The number gives the kind, the kind gives the layout, and the layout says how many values
// follow. Each case must therefore take exactly its layout's values, even those it has no use for,
// or the next record starts in the wrong place.
ObjectRecord readRecord(LevelText& file, const AssetOrder& kinds, const AssetOrder& sprites) {
    ObjectRecord record;
    record.line = file.line();
    const int number = ordinal(file);
    record.kind = kindNumbered(number, kinds);
    record.layout = layoutOfKind(record.kind);
    // These go through the same lookup as the record's kind, so either may itself come back as the
    // placeholder. The test at the end rules that out; without it every placeholder would be given
    // a marker's sprite.
    const KindId character = kindNumbered(characterLine, kinds);
    const KindId vehicle = kindNumbered(vehicleLine, kinds);

    const auto point = [&file] {
        const double x = file.number();
        const double y = file.number();
        // Signs are dropped, so a stored -32, 48 becomes the point 32, 48.
        return Point{std::abs(x), std::abs(y)};
    };
    const auto area = [&file] {
        // The file stores both x values before both y values.
        LevelArea a;
        a.x1 = file.number();
        a.x2 = file.number();
        a.y1 = file.number();
        a.y2 = file.number();
        return a;
    };
    const auto sprite = [&] {
        // The line is noted before the number is read, because reading moves on and a refusal has
        // to name the line of the number itself.
        const int line = file.line();
        return spriteNumbered(file, line, ordinal(file), sprites, Sprite{});
    };

    switch (record.layout) {
    case RecordLayout::Darkness: record.area = area(); break;
    case RecordLayout::EveningLight: record.sunset = file.number() == 1; break;
    case RecordLayout::Rain: {
        // The count is limited before the loop, so a damaged file cannot ask for a huge number of
        // areas.
        const int count = file.whole(0, mostDryAreas);
        for (int i = 0; i < count; ++i)
            record.dryAreas.push_back(area());
        break;
    }
    case RecordLayout::Barrier:
        record.position = point();
        record.xscale = file.number();
        record.angle = file.number();
        break;
    case RecordLayout::Border:
        record.position = point();
        record.xscale = file.number();
        record.yscale = file.number();
        record.side = static_cast<int>(file.number());
        break;
    case RecordLayout::Exit:
        record.position = point();
        record.xscale = file.number();
        record.yscale = file.number();
        record.addx = file.number();
        record.addy = file.number();
        record.nextFloor = file.whole(-mostFloors, mostFloors);
        record.movex = file.number();
        record.movey = file.number();
        break;
    case RecordLayout::Elevator: {
        record.position = point();
        record.angle = file.number();
        record.nextFloor = file.whole(-mostFloors, mostFloors);
        // An elevator stores its target as an offset from its own position, while an exit's values
        // are taken as they stand. From 100, 200 the offsets 16, -8 give the target 116, 192.
        const double dx = file.number();
        const double dy = file.number();
        record.movex = record.position.x + dx;
        record.movey = record.position.y + dy;
        break;
    }
    case RecordLayout::Door:
        record.position = point();
        record.sprite = sprite();
        // Read and dropped, as is the value after the solid flag, to keep the place in the file. A
        // door takes six values: x, y, sprite, one dropped, solid, one dropped.
        file.number();
        record.solid = file.number() == 1;
        file.number();
        break;
    case RecordLayout::Plain:
        record.position = point();
        record.sprite = sprite();
        record.angle = file.number();
        record.frame = file.number();
        break;
    }
    // The markers wear the sprite of what they become, whatever the editor stored.
    if (record.kind == character && character != kindOf<objPlaceholder>)
        record.sprite = spriteNumbered(file, record.line, characterSpriteLine, sprites, Sprite{});
    else if (record.kind == vehicle && vehicle != kindOf<objPlaceholder>)
        record.sprite = spriteNumbered(file, record.line, vehicleSpriteLine, sprites, Sprite{});
    return record;
}

} // namespace

// A marker's number is first exchanged for its object-list line, so 2157 is looked up as 763. The
// result is always a kind that a level may hold, which spares callers a test for an empty one.
KindId kindNumbered(int number, const AssetOrder& kinds) {
    if (std::ranges::find(characterMarkers, number) != std::end(characterMarkers))
        number = characterLine;
    else if (std::ranges::find(vehicleMarkers, number) != std::end(vehicleMarkers))
        number = vehicleLine;
    const KindId kind = findKind(lineOf(kinds, number));
    // The placeholder covers three cases: no kind of that name, one that isWritten turns down, and
    // one reserved for the game.
    return !kind || !isWritten(kind) || isGameOnly(kind) ? kindOf<objPlaceholder> : kind;
}

// Tells two gaps apart: a listed line with an empty name gives sprPlaceholder, while a number
// outside the list or a name without a sprite gives the caller's own substitute.
Sprite storedSprite(int number, const AssetOrder& sprites, Sprite missing) {
    if (number < 0 || number >= std::ssize(sprites.names))
        return missing;
    const std::string& name = sprites.names[number];
    if (name.empty())
        return sprPlaceholder;
    const Sprite sprite = findSprite(name);
    return sprite ? sprite : missing;
}

// The strict form of the lookup. In a list of 100 names 99 is accepted and 100 refuses the level,
// while -1 is let through and gives the substitute.
Sprite spriteNumbered(const LevelText& file, int line, int number, const AssetOrder& sprites, Sprite missing) {
    if (number < -1 || number >= std::ssize(sprites.names))
        throw LevelRefused(
            {.file = file.file(), .line = line, .reason = fmt::format("there is no sprite numbered {}", number)});
    return storedSprite(number, sprites, missing);
}

// Reads just the start of the header: name, last floor and author, in that order.
LevelHeader readHeaderSummary(const std::string& file, std::string_view text) {
    LevelText header(file, text);
    LevelHeader level;
    level.name = cutText(header.text(), longestLevelName);
    const std::string_view floors = header.text();
    LevelText count(file, floors);
    try {
        // Floors count from 0, so the last may be 31 when a level holds 32.
        level.lastFloor = count.whole(0, mostFloors - 1);
    } catch (const LevelRefused& refused) {
        throw LevelRefused({.file = file, .line = 2, .reason = refused.fault.reason});
    }
    level.author = cutText(header.text(), longestAuthor);
    return level;
}

// Takes the summary first and then starts again from the top with a second reader, since the first
// one is gone when the summary returns.
LevelHeader readHeader(const std::string& file, std::string_view text) {
    LevelHeader level = readHeaderSummary(file, text);
    LevelText header(file, text);
    for (int line = 1; line < 9; ++line)
        header.skip();
    LevelText song(file, header.text());
    try {
        // Read through a separate reader, so a fault is given its true line in the same way as the
        // floor count.
        level.song = song.whole(-1000000, 1000000);
    } catch (const LevelRefused& refused) {
        throw LevelRefused({.file = file, .line = 9, .reason = refused.fault.reason});
    }
    header.skip();
    header.skip();
    // Noted before the pair is read, so that a refusal names the line the size stands on.
    const int endLine = header.line();
    const auto [endX, endY] = header.numberPair();
    // Comparing with the floor catches fractions such as 640.5. It catches NaN too, which equals
    // nothing, while an infinite size fails the upper limit.
    if (endX != std::floor(endX) || endY != std::floor(endY) || endX < 1 || endY < 1 || endX > largestLevel ||
        endY > largestLevel) {
        throw LevelRefused({.file = file,
                            .line = endLine,
                            .reason = fmt::format("the level's size {} x {} should be whole numbers from 1 to {}", endX,
                                                  endY, largestLevel)});
    }
    level.endX = endX;
    level.endY = endY;
    return level;
}

// Stops after the first value, so the character can be learned without reading the floor's
// objects. The range must stay the same as in readFloorObjects, which reads that value again.
int readFloorCharacter(const std::string& file, std::string_view text) {
    LevelText floor(file, text);
    return floor.whole(-1000, 1000);
}

// The text opens with the character and one skipped line, and everything after that is records up
// to the end.
FloorObjects readFloorObjects(const std::string& file, std::string_view text, const AssetOrder& kinds,
                              const AssetOrder& sprites) {
    LevelText floor(file, text);
    FloorObjects objects;
    objects.character = floor.whole(-1000, 1000);
    floor.skip();
    std::size_t figures = 0;
    std::size_t rains = 0;
    while (!floor.atEnd()) {
        // Tested before the next record is read: a floor of exactly 20000 objects ends the loop in
        // the normal way, and only the start of another is refused.
        if (objects.records.size() == mostObjects)
            floor.refuse(fmt::format("a floor holds at most {} objects", mostObjects));
        const int line = floor.line();
        // The reference into the vector holds for this turn only, since the next emplace_back may
        // move the records.
        const ObjectRecord& record = objects.records.emplace_back(readRecord(floor, kinds, sprites));
        const auto past = [&](std::size_t& counted, std::size_t most, std::string_view what) {
            // Counts first and compares afterwards, so the 200th enemy passes and the 201st is
            // refused. The throw uses the line noted before the record, because the reader already
            // stands behind it.
            if (++counted > most)
                throw LevelRefused(
                    {.file = file, .line = line, .reason = fmt::format("a floor holds at most {} {}", most, what)});
        };
        if (isKindOf(record.kind, kindOf<objEnemy>))
            past(figures, mostFigures, "enemies");
        else if (record.layout == RecordLayout::Rain)
            past(rains, mostRains, "rains");
    }
    return objects;
}

// A tile is six values: the set's number, the source x and y, the position x and y, and the depth.
std::vector<TileRecord> readFloorTiles(const std::string& file, std::string_view text, const AssetOrder& tileSets) {
    LevelText tiles(file, text);
    std::vector<TileRecord> records;
    while (!tiles.atEnd()) {
        if (records.size() == mostTiles)
            tiles.refuse(fmt::format("a floor holds at most {} tiles", mostTiles));
        TileRecord tile;
        // The range ends at the last listed set, which is what makes the unchecked index on the
        // next line valid.
        const int number = tiles.whole(0, static_cast<int>(tileSets.names.size()) - 1);
        tile.tileSet = findSprite(tileSets.names[number]);
        if (!tile.tileSet)
            tiles.refuse(fmt::format("there is no tile set numbered {}", number));
        tile.source.x = tiles.number();
        tile.source.y = tiles.number();
        tile.position.x = tiles.number();
        tile.position.y = tiles.number();
        tile.depth = tiles.number();
        // The size is not stored but follows from the depth: -98 gives 16, while -99 and anything
        // lower gives 8.
        tile.size = tile.depth > -99 ? 16 : 8;
        records.push_back(tile);
    }
    return records;
}

namespace {

/// What stands for a byte that begins no whole character.
constexpr std::string_view replacementCharacter = "\xEF\xBF\xBD";

/// The length of the well-formed UTF-8 character at the start of `text`, or 0 if its first byte begins none: a
/// stray continuation byte, a cut-off sequence, an overlong form, a surrogate or a code point past U+10FFFF.
std::size_t wholeCharacterAt(std::string_view text) {
    // A plain char may be signed, and then bytes from 0x80 up would compare as negative numbers.
    const auto byte = [&text](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    // Reads the first byte without a test, so the text must not be empty; the loop in cutText sees
    // to that.
    const unsigned char lead = byte(0);
    if (lead < 0x80)
        return 1;
    // The least and most that the second byte may be after each lead byte, which rules out what is not allowed.
    std::size_t length = 0;
    // The usual range of a continuation byte, narrowed below for four lead bytes. Leads 0xC0 and
    // 0xC1, which could only begin overlong forms, match no branch and leave the length at 0.
    unsigned char low = 0x80, high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF)
        length = 2;
    else if (lead >= 0xE0 && lead <= 0xEF)
        length = 3, low = lead == 0xE0 ? 0xA0 : 0x80, high = lead == 0xED ? 0x9F : 0xBF;
    else if (lead >= 0xF0 && lead <= 0xF4)
        length = 4, low = lead == 0xF0 ? 0x90 : 0x80, high = lead == 0xF4 ? 0x8F : 0xBF;
    // The size is tested before the second byte is read, so a sequence cut off by the end of the
    // text is not read past it. The bytes ED A0 80, a surrogate, fail here because A0 is above 9F.
    if (length == 0 || text.size() < length || byte(1) < low || byte(1) > high)
        return 0;
    // From the third byte on only the two top bits matter, since the second byte has already ruled
    // out the forbidden ranges.
    for (std::size_t i = 2; i < length; ++i)
        if ((byte(i) & 0xC0) != 0x80)
            return 0;
    return length;
}

} // namespace

// Counts characters and not bytes. The bytes 61 FF 62 cut to two characters give the letter a and
// one replacement character.
std::string cutText(std::string_view text, std::size_t characters) {
    std::string cut;
    for (std::size_t counted = 0; !text.empty() && counted < characters; ++counted) {
        const std::size_t length = wholeCharacterAt(text);
        cut += length > 0 ? text.substr(0, length) : replacementCharacter;
        // A bad byte has length 0 but still takes one byte away, so the loop moves on and the byte
        // after it is tried as a new start.
        text.remove_prefix(std::max<std::size_t>(length, 1));
    }
    return cut;
}

// Takes off the ending only where it closes the name: "one.play" with floor 2 and ".obj" gives
// "one2.obj", and a base without the ending is used whole.
std::string floorFileName(std::string_view base, int floor, std::string_view extension) {
    constexpr std::string_view ending = ".play";
    if (base.ends_with(ending))
        base.remove_suffix(ending.size());
    return fmt::format("{}{}{}", base, floor, extension);
}

} // namespace palmora

#include "menus/level_browser.hpp"

#include "assets/fonts.hpp"
#include "assets/frame.hpp"
#include "assets/menus.hpp"
#include "editor/custom_level.hpp"
#include "editor/level_import.hpp"
#include "frame/globals.hpp"
#include "frame/sound.hpp"
#include "frame/videotape.hpp"
#include "menus/menu_overlay.hpp"
#include "runtime/assets.hpp"
#include "runtime/audio.hpp"
#include "runtime/files.hpp"
#include "runtime/system.hpp"

#include <algorithm>
#include <map>
#include <memory>

#include <fmt/format.h>

namespace palmora {
namespace {

using namespace colours;

constexpr Colour neon = Colour::unpack(11861760);
constexpr Colour dimGrey = Colour::unpack(8421504);
constexpr double rowPitch = 200;
constexpr int columns = 4;
constexpr Point firstCell{100, 100};
constexpr Point tapArea{80, 130};
constexpr double iconScale = 2.3;
constexpr double swipeSlack = 20;
constexpr Point backAt{40, 14};
constexpr double buttonSqueeze = 0.4;
constexpr int pollSteps = 5;
constexpr Box noticeBox{-300, -70, 300, 70}; ///< About the room's centre.
constexpr double noticeScale = 1.2;
constexpr int noticeLines = 4;
/// About the room's bottom centre, between the relief and the picture.
constexpr Box progressBar{-200, -170, 200, -158};
constexpr double creditsRight = 840; ///< Beside the import button, not under it.

/// The imports under way, by their job number. One that the player stopped waiting for runs on to its end unheeded,
/// and one still running when the game closes is stopped with nothing half written.
std::map<int, std::unique_ptr<LevelImport>>& imports() {
    static std::map<int, std::unique_ptr<LevelImport>> running;
    return running;
}
int nextImport = 0;

/// Drops the imports that ended unheeded, after their account has gone to the log.
void forgetEndedImports(int kept) {
    std::erase_if(imports(), [kept](auto& job) {
        if (job.first == kept || !job.second->finished())
            return false;
        job.second->take();
        return true;
    });
}

/// How the player presses the shelf's buttons: with a finger while touch is what they use, with the mouse otherwise.
std::string_view pressWord() {
    return global.xbox ? "TAP" : "CLICK";
}

/// Text from a level or an archive as the notice shows it: "#" stays a mark, and its own line breaks are spaces.
std::string shownAsItStands(std::string_view text) {
    std::string shown;
    for (const char c : text) {
        if (c == '#')
            shown += "\\#";
        else
            shown += c == '\n' || c == '\r' || c == '\t' ? ' ' : c;
    }
    return shown;
}

/// The notice's lines (given lines apart by "\n"), each broken to fit `width`, at a space where there is one, and
/// cut with "..." where more would not fit the box. Only what fits is ever measured, however long the text.
std::vector<std::string> noticeLayout(std::string_view notice, double width) {
    const auto fits = [width](const std::string& line) {
        return textWidth(shownAsItStands(line), fntEditor) * noticeScale <= width;
    };
    std::vector<std::string> lines(1);
    std::size_t lastSpace = std::string::npos; // in the line being filled
    for (std::size_t at = 0; at < notice.size() && lines.size() <= noticeLines;) {
        if (notice[at] == '\n') {
            lines.emplace_back();
            lastSpace = std::string::npos;
            ++at;
            continue;
        }
        std::size_t next = at + 1; // a whole UTF-8 sequence at a time
        while (next < notice.size() && (static_cast<unsigned char>(notice[next]) & 0xC0) == 0x80)
            ++next;
        std::string& line = lines.back();
        const std::string_view character = notice.substr(at, next - at);
        if (!line.empty() && !fits(line + std::string(character))) {
            std::string rest;
            if (lastSpace != std::string::npos) {
                rest = line.substr(lastSpace + 1);
                line.erase(lastSpace);
            }
            lines.push_back(std::move(rest));
            lastSpace = std::string::npos;
            if (character == " ") {
                at = next;
                continue;
            }
        }
        if (character == " ")
            lastSpace = lines.back().size();
        lines.back() += character;
        at = next;
    }
    if (lines.size() > noticeLines) {
        lines.resize(noticeLines);
        std::string& last = lines.back();
        while (!last.empty() && !fits(last + "..."))
            last.pop_back();
        while (!last.empty() && (static_cast<unsigned char>(last.back()) & 0xC0) == 0x80)
            last.pop_back();
        if (!last.empty() && static_cast<unsigned char>(last.back()) >= 0xC0)
            last.pop_back();
        last += "...";
    }
    return lines;
}

/// A level's own icon is drawn as the box is, unless it is larger: then it is shrunk, its shape kept, into the box's
/// place, so that no icon covers its neighbours.
double iconScaleOf(Sprite icon) {
    const SpriteInfo& box = spriteInfo(sprBox);
    const SpriteInfo& picture = spriteInfo(icon);
    if (picture.width <= 0 || picture.height <= 0)
        return iconScale;
    return std::min({iconScale, iconScale * box.width / picture.width, iconScale * box.height / picture.height});
}

/// A press that ends on the spot: the left button let go, or a finger put down.
bool tapped() {
    return wasReleased(Key::MouseLeft) || touch(0).pressed;
}

bool tappedWithin(const Box& box) {
    return tapped() && box.contains(pointerInRoom());
}

Box backButton() {
    const SpriteInfo& button = spriteInfo(Sprite17);
    return {backAt.x, backAt.y, backAt.x + button.width, backAt.y + buttonSqueeze * button.height};
}

/// Three additive copies that drift apart and together: red, red again, and the neon.
void drawPulsing(Sprite sprite, Point at, double yscale) {
    const Blending glow(Blend::Add);
    const double spread = std::abs(7 * std::sin(clockMilliseconds() / 600));
    drawSprite(sprite, 0, at - Point{spread, 0}, {.yscale = yscale, .colour = red, .alpha = 0.3});
    drawSprite(sprite, 0, at + Point{spread, 0}, {.yscale = yscale, .colour = red});
    drawSprite(sprite, 0, at, {.yscale = yscale, .colour = neon});
}

/// "IMPORTING LEVELS" in relief: twelve copies stacked upward, from the neon into black.
void drawRelief(std::string_view text, Point at) {
    for (int i = 1; i <= 12; ++i)
        drawText(text, at - Point{0, static_cast<double>(i)}, {fntButtons, HAlign::Centre, VAlign::Middle},
                 {.xscale = 2, .yscale = 2, .colour = mix(neon, black, (12 - i) / 12.0)});
}

} // namespace

/// The custom levels of the save area, as a shelf of tapes over the town at night. A tap plays one; the button at the
/// top right brings more in from a zip archive.
struct obj_levelsList : Kind<obj_levelsList> {
    static constexpr Traits traits{.depth = -99999, .persistent = true};

    struct Entry {
        std::string folder;
        Sprite icon = sprBox;
        std::string name, author;
        int floorscount = 0;
    };

    std::vector<Entry> entries; ///< In the order the save area lists its folders.
    int list = 0;
    double list_yy = 0;
    int list_count = 1;
    double first_swipe_yy_diff = -1;
    double first_yy = 0;
    bool swipe_enabled = false;
    int mew = -1; ///< The import under way, by its number in imports(); -1 for none.
    int nextJob = 0;
    double black_alpha = 1;
    int selected = 0;
    bool opening = false;
    std::string notice; ///< Why a level could not be played or brought in, until it is tapped away.
    FIELDS(list, list_yy, list_count, first_swipe_yy_diff, first_yy, swipe_enabled, mew, nextJob, black_alpha, selected,
           opening, notice)

    static constexpr std::string_view buttons[] = {"SINGLE LEVELS", "CAMPAIGNS"};

    void create() override {
        // One that has stayed from before, as it does over the editor's room, goes on in place of the room's own.
        if (count<obj_levelsList>() > 1)
            return destroy();
        global.editor = true;
        entries = met_get_info(met_get_folders());
        takeRefusal();
    }

    void roomStart() override { takeRefusal(); }

    void takeRefusal() {
        if (!global.levelrefusal.empty())
            notice = "CAN'T RUN LEVEL!\n" + std::exchange(global.levelrefusal, "");
    }

    /// The folders of the save area that hold a level's header.
    static std::vector<std::string> met_get_folders() {
        std::vector<std::string> folders;
        for (const std::string& folder : saveFolders()) {
            // A hidden folder is an import's that is not over, or never will be.
            if (!folder.starts_with('.') && saveFileExists(folder + "/level.kst"))
                folders.push_back(folder + "/");
        }
        debugLog(fmt::format("{} custom levels found", folders.size()));
        return folders;
    }

    /// What the shelf shows of each: a level whose header lacks its first lines is passed over.
    static std::vector<Entry> met_get_info(const std::vector<std::string>& folders) {
        std::vector<Entry> found;
        for (const std::string& folder : folders) {
            const std::string header = headerOf(folder);
            try {
                const LevelHeader level = readHeaderSummary(header, readSaveFile(header).value_or(""));
                const Sprite picture =
                    saveFileExists(folder + "level.png") ? loadSavePicture(folder + "level.png") : Sprite{};
                found.push_back({.folder = folder,
                                 .icon = picture ? picture : sprBox,
                                 .name = level.name,
                                 .author = level.author,
                                 .floorscount = level.lastFloor});
            } catch (const LevelRefused& refused) {
                logRefusal(header, refused.fault.reason);
            }
        }
        return found;
    }

    bool importing() const { return alarm[0] >= 0 || mew != -1; }

    void timer(int) override {
        if (mew != -1)
            return;
        const std::optional<std::string> picked = takePickedFile();
        if (!picked) {
            alarm[0] = pollSteps;
        } else if (picked->empty()) {
            alarm[0] = -1; // chosen nothing
            if (takeNoFileChooser())
                notice = "THERE IS NO FILE CHOOSER ON THIS DESKTOP.\nDROP A ZIP ARCHIVE ON THE WINDOW TO IMPORT ITS "
                         "LEVELS.";
        } else {
            startImport(*picked);
        }
    }

    /// The archive is unpacked beside the game; the shelf looks for its end once a frame.
    void startImport(const std::string& archive) {
        mew = nextJob = nextImport++;
        imports()[mew] = std::make_unique<LevelImport>(archive);
    }

    /// The import under way, for the shelf to wait on.
    LevelImport* runningImport() const {
        const auto job = imports().find(mew);
        return job == imports().end() ? nullptr : job->second.get();
    }

    void pollImport() {
        forgetEndedImports(mew);
        LevelImport* job = runningImport();
        if (!job || !job->finished())
            return;
        const ImportResult result = job->take();
        imports().erase(mew);
        importEnded(result);
    }

    void importEnded(const ImportResult& result) {
        alarm[0] = -1;
        mew = -1;
        if (!result.failure.empty()) {
            debugLog("the import failed: " + result.failure);
            notice = result.failure;
            return;
        }
        // A new shelf reads the save area again.
        destroy();
        spawn<obj_levelsList>(position());
    }

    void draw() override {
        if (opening)
            return drawCover();
        pollImport();
        if (importing())
            return drawImportScreen();
        if (!notice.empty())
            return drawNotice();
        // An archive dropped on the window, or chosen after all, is brought in as a pick is.
        if (const std::optional<std::string> arrived = takePickedFile(); arrived && !arrived->empty())
            return startImport(*arrived);
        drawBackdrop();
        if (tappedWithin(backButton()) || wasPressed(Key::Escape))
            return leave();
        drawGrid();
        scroll();
        drawForeground();
        if (tapped() && Box{roomWidth() - 110, 0, roomWidth(), 82}.contains(pointerInRoom())) {
            askForFile("*.zip", "Zip archives");
            alarm[0] = 2;
        }
        drawGrainAndCover();
    }

private:
    void drawImportScreen() {
        x = roomWidth() / 2;
        y = roomHeight() - 100;
        drawRectangle({0, 0, roomWidth(), roomHeight()}, black);
        drawSprite(Sprite2837, 0, position(), {.xscale = 3, .yscale = 3});
        drawPulsing(Sprite17, backAt, buttonSqueeze);
        if (tappedWithin(backButton()) || wasPressed(Key::Escape)) {
            alarm[0] = -1;
            mew = -1;
            black_alpha = 1;
            return;
        }
        drawRelief("IMPORTING LEVELS", {roomWidth() / 2, roomHeight() - 200});
        if (const LevelImport* job = runningImport())
            drawProgress(job->progress());
        if (mew == -1)
            drawText("CLICK FEW TIMES IF NOTHING HAPPENING", {roomWidth() / 2, roomHeight() - 160},
                     {fntEditor, HAlign::Centre, VAlign::Middle}, {.xscale = 1.2, .yscale = 1, .colour = white});
    }

    /// A bar that fills as the archive's levels are written, under the relief.
    void drawProgress(double done) {
        const Point at{roomWidth() / 2, roomHeight()};
        const Box bar{at.x + progressBar.left, at.y + progressBar.top, at.x + progressBar.right,
                      at.y + progressBar.bottom};
        drawRectangle(bar, black);
        drawRectangle({bar.left, bar.top, lerp(bar.left, bar.right, clamp(done, 0.0, 1.0)), bar.bottom},
                      Tint::horizontal(red, neon));
        drawRectangleOutline(bar, neon);
        drawText(fmt::format("{}%", static_cast<int>(std::floor(100 * clamp(done, 0.0, 1.0)))),
                 {bar.right + 8, (bar.top + bar.bottom) / 2}, {fntEditor, HAlign::Left, VAlign::Middle},
                 {.colour = white});
    }

    void drawNotice() {
        drawBackdrop();
        const Point middle{roomWidth() / 2, roomHeight() / 2};
        const Box box{middle.x + noticeBox.left, middle.y + noticeBox.top, middle.x + noticeBox.right,
                      middle.y + noticeBox.bottom};
        drawRectangle(box, black, 0.85);
        drawRectangleOutline(box, neon);
        const std::vector<std::string> lines = noticeLayout(notice, box.width() - 24);
        const double pitch = textHeight("A", fntEditor) * noticeScale;
        const double first = middle.y - 10 - pitch * (static_cast<double>(lines.size()) - 1) / 2;
        for (std::size_t i = 0; i < lines.size(); ++i)
            drawText(shownAsItStands(lines[i]), {middle.x, first + pitch * static_cast<double>(i)},
                     {fntEditor, HAlign::Centre, VAlign::Middle}, {.xscale = noticeScale, .yscale = noticeScale});
        drawText(fmt::format("{} TO GO ON", pressWord()), {middle.x, box.bottom - 14},
                 {fntEditor, HAlign::Centre, VAlign::Middle}, {.colour = dimGrey});
        if (tapped() || wasPressed(Key::Escape))
            notice.clear();
        drawGrainAndCover();
    }

    void drawBackdrop() {
        const double t = clockMilliseconds();
        drawRectangle({0, 0, roomWidth(), roomHeight()}, Tint::vertical(black, Colour{150, 0, 40}));
        {
            const Blending glow(Blend::Add);
            drawCircle({roomWidth() / 2, 180}, 90, Colour{120, 40, 60}, black, 0.6);
        }
        drawSprite(
            sprZoomMoon, 0, {roomWidth() / 2, 180},
            {.xscale = 0.3, .yscale = 0.3, .colour = Tint::vertical(Colour{255, 230, 200}, Colour{255, 120, 140})});
        for (int band = 0; band < 8; ++band) {
            const double near = band / 7.0;
            const double bob = 3 * std::sin(t / (900 + 130 * band) + band);
            const Colour tint =
                mix(mix(Colour{70, 14, 52}, Colour{10, 2, 14}, near), neon, 0.03 * (1 + std::sin(t / 1400 + band)));
            const double base = 250 + 12 * band + bob;
            drawSprite(sprSilhouette, band, {0, base}, {.colour = tint});
            drawSprite(sprSilhouette, band, {roomWidth(), base}, {.xscale = -1, .colour = tint});
        }
        for (int star = 0; star < 11; ++star) {
            const Point at{roomWidth() * std::fmod(star * 0.618 + 0.1, 1), 20 + 140 * std::fmod(star * 0.377, 1)};
            drawCircle(at, 1 + std::abs(std::sin(t / 300 + star)), white, black, 0.8);
        }
    }

    void drawGrid() {
        for (std::size_t i = 0; i < entries.size(); ++i) {
            const Entry& entry = entries[i];
            const int column = static_cast<int>(i) % columns;
            const int row = static_cast<int>(i) / columns;
            const Point cell = firstCell + Point{rowPitch * column, rowPitch * row + list_yy};
            if (!swipe_enabled && tappedWithin({cell.x, cell.y, cell.x + tapArea.x, cell.y + tapArea.y}))
                return open(entry);
            const double scale = iconScaleOf(entry.icon);
            drawSprite(entry.icon, 0, cell, {.xscale = scale, .yscale = scale});
            drawSprite(sprVHSShine, 0, cell, {.xscale = iconScale, .yscale = iconScale, .alpha = 0.3});
            const double nameFit = std::min(1.0, 80 / std::max(1.0, textWidth(entry.name, fntEditor)));
            drawText(entry.name, cell + Point{90, 0}, {fntEditor}, {.xscale = 1.2 * nameFit, .yscale = 1.4 * nameFit});
            const std::string by = fmt::format("by {}", entry.author);
            const double byFit = std::min(1.0, 170 / std::max(1.0, textWidth(by, fntEditor)));
            drawText(by, cell + Point{90, 24}, {fntEditor},
                     {.xscale = 0.6 * byFit, .yscale = 0.7 * byFit, .colour = Tint::vertical(dimGrey, white)});
        }
        list_count = entries.empty() ? 1 : (static_cast<int>(entries.size()) - 1) / columns;
    }

    void scroll() {
        if (wasPressed(Key::WheelUp))
            --list;
        if (wasPressed(Key::WheelDown))
            ++list;
        list = std::clamp(list, 0, list_count);
        const double fingerY = pointerInRoom().y;
        if (swipe_enabled) {
            list_yy = fingerY - first_yy;
            if (!isHeld(Key::MouseLeft) && !touch(0).down) {
                swipe_enabled = false;
                list = std::clamp(static_cast<int>(std::floor(std::max(0.0, -list_yy / rowPitch))), 0, list_count);
            }
        } else if (isHeld(Key::MouseLeft) || touch(0).down) {
            if (first_swipe_yy_diff == -1) {
                first_swipe_yy_diff = fingerY;
            } else if (std::abs(fingerY - first_swipe_yy_diff) > swipeSlack) {
                first_yy = fingerY + rowPitch * list;
                swipe_enabled = true;
            }
        } else {
            list_yy += (-rowPitch * list - list_yy) / 10;
            swipe_enabled = false;
            first_swipe_yy_diff = -1;
        }
    }

    void drawForeground() {
        const double pulse = 0.5 + 0.5 * std::sin(clockMilliseconds() / 250);
        {
            const Blending shade(Blend::Subtract);
            drawCircle({roomWidth() / 2, roomHeight() + 200}, 420, white, black, 0.5);
        }
        drawSprite(sprMountainGround, 0, {0, 340});
        drawSprite(sprMountainGround, 0, {roomWidth(), 340}, {.xscale = -1});
        drawText(buttons[0], {160, 500}, {fntButtons, HAlign::Left, VAlign::Bottom},
                 {.colour = mix(neon, white, pulse)});
        const double second = 160 + textWidth(buttons[0], fntButtons) + 40;
        for (const Point offset : {Point{-1, 0}, Point{1, 0}, Point{0, -1}, Point{0, 1}})
            drawText(buttons[1], Point{second, 500} + offset, {fntButtons, HAlign::Left, VAlign::Bottom},
                     {.colour = neon, .alpha = 0.6});
        drawText(buttons[1], {second, 500}, {fntButtons, HAlign::Left, VAlign::Bottom}, {.colour = black});
        // The second tab has no levels of its own yet; it says so rather than look like one that does nothing.
        drawText("NOT YET AVAILABLE", {second + textWidth(buttons[1], fntButtons) + 16, 494},
                 {fntEditor, HAlign::Left, VAlign::Bottom}, {.colour = white, .alpha = 0.7});
        drawRectangle({0, 0, roomWidth(), 90}, Tint::vertical(black, black), 0.6);
        drawPulsing(Sprite17, backAt, buttonSqueeze);
        drawPulsing(Sprite2840, {roomWidth() - 104, 2}, 1);
        if (entries.empty()) {
            drawText("NO LEVELS YET", {roomWidth() / 2, 250}, {fntButtons, HAlign::Centre, VAlign::Middle},
                     {.colour = mix(neon, white, pulse)});
            drawText(
                fmt::format("{} IMPORT AT THE TOP RIGHT TO BRING THEM IN FROM A ZIP ARCHIVE,#OR DROP THE ARCHIVE ON "
                            "THE WINDOW",
                            pressWord()),
                {roomWidth() / 2, 300}, {fntEditor, HAlign::Centre, VAlign::Middle},
                {.xscale = 1.2, .yscale = 1.2, .colour = white});
        }
    }

    void drawGrainAndCover() {
        MenuScreen::drawGrainAndVignette(0.6);
        black_alpha = inRoom(rmEditor) ? 1 : std::max(0.0, black_alpha - 0.05);
        drawRectangle({0, 0, roomWidth(), roomHeight()}, black, black_alpha);
        for (int line = 0; line < 3; ++line) {
            static constexpr std::string_view credits[] = {"KESTRUNE PALMORA", "LEVELS BY THEIR MAKERS",
                                                           "PLAY AT YOUR OWN RISK"};
            drawText(credits[line], {creditsRight, 10.0 + 10 * line}, {fntCustomLevel, HAlign::Right}, {.alpha = 0.1});
        }
    }

    void drawCover() { drawRectangle({0, 0, roomWidth(), roomHeight()}, black); }

    void leave() {
        gotoRoom(rmTitle);
        afterSteps(1, [] { global.editor = false; });
        destroy();
    }

    /// Into the editor's room for the two steps that the level takes to be handed over, under black.
    void open(const Entry& entry) {
        debugLog("LOAD");
        opening = true;
        black_alpha = 1;
        gotoRoom(rmEditor);
        afterSteps(2, [self = Ref<obj_levelsList>(*this), folder = entry.folder] {
            stopAllAudio();
            global.level = Room{};
            editor_load_file(headerOf(folder));
            if (obj_levelsList* browser = self.get())
                browser->destroy();
        });
    }
};

REGISTER_KINDS(obj_levelsList);

void importArchive(const std::string& path) {
    if (obj_levelsList* browser = first<obj_levelsList>(); browser && !browser->opening && !browser->importing())
        browser->startImport(path);
    else
        importLevels(path);
}

void stopImports() {
    imports().clear();
}

void waitForImport() {
    if (const obj_levelsList* browser = first<obj_levelsList>())
        if (LevelImport* job = browser->runningImport())
            job->wait();
}

} // namespace palmora

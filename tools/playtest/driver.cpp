/*
 * Starts a game in this process, moves it on frame by frame and keeps what a script may ask about
 * afterwards. Input is fed ahead of a step; the step then runs the frame, notes the sounds it
 * starts, passes its picture to the camera if there is one and answers a waiting file request.
 * Questions about drawing look at the last frame alone, those about sound and log at everything
 * since the driver was made.
 */
#include "playtest/driver.hpp"

#include "platform/devices.hpp"
#include "platform/mixer.hpp"
#include "platform/pacer.hpp"
#include "platform/renderer.hpp"
#include "playtest/camera.hpp"
#include "runtime/surface.hpp"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <stdexcept>
#include <utility>

#include <stdlib.h>

namespace palmora::playtest {

namespace {

std::string gameLog;
bool echoLog = false;

void recordLog(std::string_view text) {
    (gameLog += text) += '\n';
    if (echoLog)
        std::fprintf(stderr, "%.*s\n", static_cast<int>(text.size()), text.data());
}

std::string makeTemporaryFolder() {
    std::string folder = std::filesystem::temp_directory_path() / "palmora-XXXXXX";
    // mkdtemp makes the folder and writes its name over the six X's in place, so the string has to
    // be writable and holds the real path afterwards.
    if (!mkdtemp(folder.data()))
        throw std::runtime_error("cannot make a temporary save folder");
    return folder;
}

} // namespace

Driver::Driver(const GameDescription& game, Options options)
    : seed_(options.seed), saveFolder_(options.saveFolder.empty() ? makeTemporaryFolder() : options.saveFolder),
      ownsSaveFolder_(options.saveFolder.empty()) {
    static const FrameOutput nothingYet;
    // lastFrame and the questions about drawing dereference this pointer, so before the first step
    // it needs an empty output that outlives the driver.
    frame_ = &nothingYet;
    gameLog.clear();
    echoLog = options.log;
    std::error_code leftToTheGameToReport;
    std::filesystem::create_directories(saveFolder_, leftToTheGameToReport);
    const std::string dataFolder = options.dataFolder.empty() ? PALMORA_DATA_FOLDER : options.dataFolder;
    startGame(game, {dataFolder, saveFolder_, options.seed, recordLog});
    if (options.camera)
        camera_ = std::make_unique<Camera>(dataFolder);
    // What nothing will render is not built: the frames are drawn as ever, but without their vertices.
    keepGeometry(options.camera);
}

Driver::~Driver() {
    // The game stops before its save folder goes. The geometry setting lies outside the object and
    // is put back for whatever draws next.
    stopGame();
    keepGeometry(true);
    std::error_code ignored;
    if (ownsSaveFolder_)
        std::filesystem::remove_all(saveFolder_, ignored);
}

void Driver::step(int frames) {
    for (int i = 0; i < frames && !hasGameEnded(); ++i) {
        frame_ = &runFrame();
        for (const AudioCommand& command : frame_->sound)
            if (command.type == AudioCommand::Type::Play)
                played_.push_back(command.asset);
        if (camera_)
            camera_->record(frame_->picture);
        // A pick waits through frames that ask for nothing and is spent on the first that asks.
        if (!frame_->fileRequests.empty() && nextPick_)
            feed::pickedFile(*std::exchange(nextPick_, std::nullopt));
        if (settle_)
            settle_();
    }
}

// Frames run here do not pass through step, so timesPlayed does not count their sounds and the
// settle hook is not called.
void Driver::playInWindow(int slowdown) {
    using namespace platform;
    const std::string dataFolder = PALMORA_DATA_FOLDER;
    Renderer renderer(Renderer::Display::Window, dataFolder);
    Mixer mixer(dataFolder);
    Devices devices;
    Pacer pacer(Pacer::Clock::now());
    keepGeometry(true);
    const double slower = (std::max(slowdown, 1) - 1) * 1000.0 / stepsPerSecond;
    while (devices.poll() && !hasGameEnded()) {
        setWindowSize(roundToInt(renderer.size().x), roundToInt(renderer.size().y));
        frame_ = &runFrame();
        mixer.play(frame_->soundAheadOfStall());
        renderer.play(frame_->picture);
        renderer.present();
        if (!devices.waitUntil(pacer.next(Pacer::Clock::now(), frame_->stallMilliseconds + slower)))
            break;
        mixer.play(frame_->soundAfterStall());
    }
    keepGeometry(camera_ != nullptr);
}

// The condition is tested before each frame and once after the last: with 3 frames that is up to
// four tests, and a condition that already holds costs no frame.
bool Driver::stepUntil(const std::function<bool()>& condition, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        if (condition())
            return true;
        step();
    }
    return condition();
}

bool Driver::until(Room room, int maxFrames) {
    return stepUntil([room] { return currentRoom() == room; }, maxFrames);
}

void Driver::enter(Room room) {
    gotoRoom(room);
    step();
}

void Driver::press(Key key) {
    release(key);
    hold(key);
    release(key);
}

void Driver::hold(Key key) {
    feed::key(key, true);
}

void Driver::release(Key key) {
    feed::key(key, false);
}

void Driver::tap(Key key) {
    press(key);
    step();
}

void Driver::pointAt(Point inRoom) {
    // Turns the point about the view's centre, then counts from the view's corner. In an unturned
    // view 400 wide, a point 100 right of the centre gives x 300, three quarters across, which is
    // 600 in a picture from 0 to 800.
    const Point inView = rotated(inRoom - view.centre(), view.angle) + view.size() * 0.5;
    const Box picture = pictureInWindow();
    feed::mouse({lerp(picture.left, picture.right, inView.x / view.width),
                 lerp(picture.top, picture.bottom, inView.y / view.height)});
}

bool Driver::drew(Sprite sprite) const {
    return findRow(frame_->picture.sprites, &DrawnSprite::sprite, sprite) != nullptr;
}

bool Driver::drewText(std::string_view part) const {
    return std::ranges::any_of(frame_->picture.texts,
                               [part](const DrawnText& drawn) { return drawn.text.find(part) != std::string::npos; });
}

int Driver::timesPlayed(Audio audio) const {
    return static_cast<int>(std::ranges::count(played_, audio.id));
}

bool Driver::logged(std::string_view part) const {
    return gameLog.find(part) != std::string::npos;
}

void Driver::shot(const std::string& pngFile) {
    camera().develop().savePng(pngFile);
}

Colour Driver::pixel(Point inWindow) {
    return camera().develop().pixel(inWindow);
}

Camera& Driver::camera() {
    if (!camera_)
        throw std::logic_error("the driver was started without a camera");
    return *camera_;
}

} // namespace palmora::playtest

/*
 * Does audio work by running SoX as a child process on files in a private temporary folder.
 * `process` and `encode` build the output arguments, `sox` writes the input file and puts the
 * command together, and `run` starts it and collects what it prints. The file names are fixed, so
 * each call overwrites the files of the one before and one `Studio` must not serve two threads at
 * once.
 */
#include "bake/audio/studio.hpp"

#include "bake/audio/levels.hpp"
#include "bake/files.hpp"
#include "bake/words.hpp"

#include <fcntl.h>
#include <fmt/format.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <span>

namespace palmora::bake {

Studio::Studio(Place source) : place(std::move(source)) {
    std::string pattern = fs::temp_directory_path() / "palmora-audio-XXXXXX";
    // `mkdtemp` replaces the X's in place, so `pattern` holds the real path afterwards.
    if (!mkdtemp(pattern.data()))
        fail(fmt::format("cannot create {}: {}", pattern, std::strerror(errno)));
    folder = pattern;
}

Studio::~Studio() {
    // The overload with an error code does not throw when removal fails, which matters in a
    // destructor.
    std::error_code ignored;
    fs::remove_all(folder, ignored);
}

std::string Studio::run(std::vector<std::string> command) const {
    std::vector<char*> arguments;
    // These pointers lead into the strings of `command`, which must stay unchanged until the child
    // has been spawned.
    for (std::string& argument : command)
        arguments.push_back(argument.data());
    arguments.push_back(nullptr);

    const std::string log = file("log");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    // This must follow the opening of the log, so that errors land there too.
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    pid_t child = 0;
    const int error = posix_spawnp(&child, arguments[0], &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0)
        fail(fmt::format("cannot run {} (see scripts/packages.txt): {}", command[0], std::strerror(error)));

    int status = 0;
    // A status other than 0 covers both a failing exit code and death by a signal.
    if (waitpid(child, &status, 0) != child || status != 0)
        fail(fmt::format("{} failed: {}", command[0], readFile(log)));
    return readFile(log);
}

void Studio::sox(const Samples& samples, int channels, const std::vector<std::string>& output) const {
    // -R seeds the noise and -D turns dither off, so that every run gives the same bytes.
    auto command = words(fmt::format("sox -R -D -r {} -c {}", sampleRate, channels));
    if (!samples.empty())
        writeFile(file("in.f32"), {reinterpret_cast<const char*>(samples.data()), std::span(samples).size_bytes()});
    command.push_back(samples.empty() ? "-n" : file("in.f32"));
    command.insert(command.end(), output.begin(), output.end());
    // SoX only warns about clipping and still succeeds, so its output has to be searched.
    if (const std::string said = run(command); said.find("clipped") != std::string::npos)
        fail("clipping: " + said.substr(0, said.find('\n')));
}

Samples Studio::process(const Samples& samples, int channels, std::string_view effects) const {
    auto output = words(effects);
    output.insert(output.begin(), file("out.f32"));
    sox(samples, channels, output);
    return readSamples("out.f32");
}

std::string Studio::encode(const Samples& samples, int channels, std::string_view type) const {
    const std::string encoded = file(fmt::format("out.{}", type));
    auto output = words(type == "ogg" ? "-C 3" : "-b 16");
    output.push_back(encoded);
    sox(samples, channels, output);
    // Lossy encoding can push peaks above those of the source, so the file is decoded again and
    // measured.
    run({"sox", encoded, file("decoded.f32")});
    if (peakOf(readSamples("decoded.f32")) > 1 - silence)
        fail("clipping: the encoded file reaches full scale");
    return readFile(encoded);
}

Samples Studio::readSamples(std::string_view name) const {
    const std::string bytes = readFile(file(name));
    Samples samples(bytes.size() / sizeof(float));
    // The raw file has no header, so its bytes are the samples. An incomplete float at the end is
    // dropped.
    std::copy_n(bytes.data(), samples.size() * sizeof(float), reinterpret_cast<char*>(samples.data()));
    return samples;
}

} // namespace palmora::bake

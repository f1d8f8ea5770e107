#include "bake/audio/audio.hpp"

#include "bake/audio/song.hpp"
#include "bake/audio/sound.hpp"
#include "bake/files.hpp"
#include "bake/parallel.hpp"
#include "bake/words.hpp"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace palmora::bake {
namespace {

/// Audio is too slow to redo whenever the baker is rebuilt. Raise this when a change to the rendering should be heard.
constexpr std::string_view renderingVersion = "audio 3";
constexpr double shortestSongSeconds = 60;

struct Medium {
    const char* folder; ///< Also the name of its header and of its list in audio.json.
    const char* type;
    const char* extension;
    int channels;
};

constexpr Medium soundMedium{"sounds", "Sound", "wav", 1};
constexpr Medium songMedium{"songs", "Song", "ogg", 2};

/// One file to make.
struct Take {
    const Medium* medium;
    std::string name;
    Place place;
    std::string source; ///< All that the result depends on.
    std::function<Samples(const Studio&)> render;
    double seconds = 0;

    std::string file() const { return fmt::format("{}/{}.{}", medium->folder, name, medium->extension); }
};

Take songTake(const fs::path& file, const toml::table& band) {
    const Score score = readScore(file);
    const double seconds = score.seconds();
    if (seconds < shortestSongSeconds)
        throw ContentError(score.place, fmt::format("the song lasts {:.1f} s, less than a minute", seconds));
    const Arrangement arrangement = arrange(score, band);
    return {&songMedium, file.stem(), score.place, arrangement.abc + arrangement.chain,
            [=](const Studio& studio) { return renderSong(arrangement, seconds, studio); }};
}

Take soundTake(std::string_view name, const SoundRecipe& recipe) {
    return {&soundMedium, std::string(name), recipe.place,
            fmt::format("{}\n{}\n{} {}", fmt::join(recipe.layers, "\n"), recipe.finish, recipe.peak, recipe.loop),
            [=](const Studio& studio) { return renderSound(recipe, studio); }};
}

/// Songs come first, so that the quick sounds fill the gaps at the end of a parallel run.
std::vector<Take> listTakes(Context& context) {
    std::vector<Take> takes;
    Diagnostics& diagnostics = context.diagnostics;
    for (const fs::path& file : filesBelow(context.content / "songs", ".abc"))
        diagnostics.attempt([&] { takes.push_back(songTake(file, loadToml(context.content / "songs/band.toml"))); });
    for (const fs::path& file : filesBelow(context.content / "sounds", ".toml"))
        diagnostics.attempt([&] {
            const toml::table sounds = loadToml(file);
            for (const auto& [name, sound] : sounds)
                takes.push_back(soundTake(name.str(), readSoundRecipe(tableOf(sound), sounds)));
        });
    return takes;
}

/// The cache holds the length in frames on a line of its own, then the file.
void record(Take& take, Context& context) {
    const std::string stored = context.cache.fetch(Key().add(renderingVersion).add(take.source), [&take] {
        const Studio studio(take.place);
        const Samples samples = take.render(studio);
        const int channels = take.medium->channels;
        return fmt::format("{}\n{}", std::ssize(samples) / channels,
                           studio.encode(samples, channels, take.medium->extension));
    });
    take.seconds = static_cast<double>(std::stol(stored)) / sampleRate;
    context.output.data(take.file(), stored.substr(stored.find('\n') + 1));
}

} // namespace

void bakeAudio(Context& context) {
    std::vector<Take> takes = listTakes(context);
    parallelFor(takes.size(),
                [&](std::size_t at) { context.diagnostics.attempt([&] { record(takes[at], context); }); });

    nlohmann::json index;
    for (const Medium& medium : {soundMedium, songMedium}) {
        index[medium.folder] = nlohmann::json::object();
        context.output.header(medium.folder);
    }
    for (const Take& take : takes) {
        if (!isIdentifier(take.name) || context.output.declares(take.name))
            context.diagnostics.error(take.place, fmt::format("'{}' is taken or cannot be a name", take.name));
        context.output.declare(take.medium->folder, take.medium->type, take.name);
        index[take.medium->folder][take.name] = {{"file", take.file()}, {"seconds", take.seconds}};
    }
    context.output.data("audio.json", index.dump());
}

} // namespace palmora::bake

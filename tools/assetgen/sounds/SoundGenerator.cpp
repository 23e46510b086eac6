/*
 * Turns sound recipes into audio files and remakes only those whose inputs changed. generateSounds
 * collects the sticker names from the asset XML, gathers the app's own recipes, and adds sticker
 * recipes for the names those do not cover. Each recipe is then looked up in a hash store by a
 * text of its settings plus the whole synthesis source; a stale one is rendered, scaled to its
 * peak and written. A job is remembered only after its file was written, so a failed sound is not
 * marked as done.
 */
#include "tools/assetgen/sounds/SoundGenerator.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <regex>
#include <set>
#include <sstream>
#include <vector>

#include "tools/assetgen/HashStore.h"
#include "tools/assetgen/sounds/AudioFile.h"
#include "tools/assetgen/sounds/SoundFamilies.h"

namespace assetgen {
namespace {

// A file that cannot be opened gives an empty string, not an error.
std::string readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The synthesis code is the recipe: any change to it remakes the sounds.
std::string synthesisSource(const std::filesystem::path& repoRoot) {
    // The set sorts the paths, because directory_iterator visits entries in no fixed order.
    // Without it the joined text could differ between runs with no edit, and the sounds would be
    // remade.
    std::set<std::filesystem::path> files;
    std::error_code ignored;
    for (const auto& entry :
         std::filesystem::directory_iterator(repoRoot / "tools/assetgen/sounds", ignored)) {
        const std::string extension = entry.path().extension().string();
        if (extension == ".cpp" || extension == ".h")
            files.insert(entry.path());
    }
    std::string text;
    for (const auto& file : files)
        text += readFile(file);
    return text;
}

// Accepts "boing.mp3" but refuses "a/boing.mp3", "..", and an empty name, so a name from the XML
// cannot lead to another folder.
bool isPlainFileName(const std::string& name) {
    return !name.empty() && name.find('/') == std::string::npos && name.find('\\') == std::string::npos &&
           name != "." && name != "..";
}

// Sound names of the sticker pieces, in document order, each once.
bool stickerSoundNames(const std::filesystem::path& repoRoot, std::vector<std::string>& names,
                       std::string& error) {
    const std::string document = readFile(repoRoot / "assets/imageData.xml");
    // The XML is searched as plain text, not parsed. The pattern also matches an empty value,
    // which the name check below then reports as an error.
    const std::regex attribute("soundname=\"([^\"]*)\"");
    std::set<std::string> seen;
    for (auto match = std::sregex_iterator(document.begin(), document.end(), attribute);
         match != std::sregex_iterator(); ++match) {
        const std::string name = (*match)[1];
        if (!isPlainFileName(name)) {
            error = "imageData.xml: sticker sound \"" + name + "\" is not a plain file name";
            return false;
        }
        if (seen.insert(name).second)
            names.push_back(name);
    }
    return true;
}

// Played at a fifth, a tune's 0.75 becomes 0.15 in the mix; two effects at 0.21 each bring the sum
// to 0.57.
constexpr float kTunePeak = 0.75f;
constexpr float kEffectPeak = 0.21f;  // -13.5 dBFS, 3 dB above the music at its loudest in the mix

// The make function cannot be written out as text, so the synthesis source stands for it; the
// other fields are listed because they too change the result.
std::string recipeText(const SoundRecipe& recipe, const std::string& source) {
    std::ostringstream text;
    text << recipe.file << ' ' << recipe.loudness << ' ' << recipe.kbps << ' '
         << static_cast<int>(recipe.format) << ' ' << recipe.music << '\n'
         << source;
    return text.str();
}

bool render(const SoundRecipe& recipe, const std::filesystem::path& outDir, std::string& error) {
    dsp::Samples samples = recipe.make();
    if (samples.empty()) {
        error = recipe.file + ": recipe made no sound";
        return false;
    }
    // A loudness of 0 skips only this step; the peak scaling below still applies.
    if (recipe.loudness > 0)
        dsp::level(samples, recipe.loudness, 0.89);
    // The app plays music at a fifth of full scale and effects at full: tunes reach near full scale, effects
    // peak near the music's level (within 6 dB), so music and two effects at once stay under full scale.
    const float top = dsp::peak(samples);
    // Tunes are scaled up or down to exactly 0.75, while effects are only ever lowered: a peak of
    // 0.42 is halved to 0.21, and one of 0.1 stays.
    const float wanted = recipe.music ? kTunePeak : std::min(top, kEffectPeak);
    // A silent buffer has peak 0 and is left as it is, which avoids dividing by zero.
    if (top > 0)
        for (float& sample : samples)
            sample *= wanted / top;
    const std::filesystem::path path = outDir / recipe.file;
    return recipe.format == SoundRecipe::Format::Wav ? writeWav(path, samples, error)
                                                     : writeMp3(path, samples, recipe.kbps, error);
}

}  // namespace

bool generateSounds(const std::filesystem::path& repoRoot, const std::filesystem::path& outDir,
                    std::string& error) {
    std::vector<std::string> stickerNames;
    if (!stickerSoundNames(repoRoot, stickerNames, error))
        return false;
    std::vector<SoundRecipe> recipes;
    addInterfaceEffects(recipes);
    addGameEffects(recipes);
    addMusicInstruments(recipes);
    addTunes(recipes);
    // A piece may reuse one of the app's sounds; it is made once.
    std::set<std::string> named;
    for (const SoundRecipe& recipe : recipes)
        named.insert(recipe.file);
    // Has to happen before addStickerSounds, or a shared name could get two recipes writing to the
    // same file.
    stickerNames.erase(std::remove_if(stickerNames.begin(), stickerNames.end(),
                                      [&named](const std::string& name) { return named.count(name) > 0; }),
                       stickerNames.end());
    addStickerSounds(stickerNames, recipes);

    const std::string source = synthesisSource(repoRoot);
    const HashStore hashes(outDir);
    int made = 0, skipped = 0;
    for (const SoundRecipe& recipe : recipes) {
        const std::string job = "sound-" + recipe.file;
        const std::string text = recipeText(recipe, source);
        if (hashes.isCurrent(job, text, {recipe.file})) {
            ++skipped;
            continue;
        }
        if (!render(recipe, outDir, error))
            return false;
        hashes.remember(job, text);
        ++made;
    }
    std::printf("assetgen: sounds %d made, %d up to date\n", made, skipped);
    return true;
}

}  // namespace assetgen

// The clips the build renders: each decodes as the 16-bit WAV its recipe describes, at the
// mixer's output rate, is audible, stays clear of full scale, loops without a click where
// it loops, and comes out byte for byte the same whether rendered alone or with the whole table.
#include "engine/audio/AudioDevice.h"
#include "sounds/Recipes.h"
#include "support/TempDir.h"

#include <SDL.h>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

namespace sounds {

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Recipe;
// a failing case then prints the clip's id instead of a dump of the struct's bytes.
void PrintTo(const Recipe& recipe, std::ostream* os) {
    *os << recipe.Id;
}

} // namespace sounds

namespace {

namespace fs = std::filesystem;

// The same "Audio/<id>.wav" layout that the SoundGenerator tests expect under the directory they
// hand to the generator.
fs::path GeneratedClip(std::string_view id) {
    return fs::path(TAGALONG_GENERATED_DIR) / "Audio" / (std::string(id) + ".wav");
}

// One decoded clip. Channels stays 0 when decoding fails, and that is the value SetUp tests.
struct Decoded {
    int Rate = 0;
    int Channels = 0;
    SDL_AudioFormat Format = 0;
    std::vector<std::int16_t> Samples; // interleaved

    // A frame is one sample for each channel: 2000 stereo samples are 1000 frames. With no
    // channels the answer is 0 rather than a division by zero.
    std::size_t Frames() const { return Channels > 0 ? Samples.size() / Channels : 0; }
    // No bounds check: the caller keeps frame below Frames() and channel below Channels. In
    // stereo, frame 3 of channel 1 is Samples[7].
    std::int16_t At(std::size_t frame, int channel) const { return Samples[frame * Channels + channel]; }
};

// The file as SDL reads it; no channels when it does not decode.
Decoded Decode(const fs::path& file) {
    SDL_AudioSpec spec{};
    Uint8* buffer = nullptr;
    Uint32 bytes = 0;
    Decoded decoded;
    if (!SDL_LoadWAV(file.string().c_str(), &spec, &buffer, &bytes)) {
        return decoded;
    }
    decoded.Rate = spec.freq;
    decoded.Channels = spec.channels;
    decoded.Format = spec.format;
    // Takes two bytes per sample whatever the file's format, so the samples mean something only
    // for 16-bit audio. Format is kept for the recipe test to check.
    decoded.Samples.resize(bytes / 2);
    // Copied byte by byte through Uint8 pointers, which leaves the order of the bytes as SDL
    // delivered it.
    std::copy_n(buffer, decoded.Samples.size() * 2, reinterpret_cast<Uint8*>(decoded.Samples.data()));
    // The buffer belongs to SDL and must go back through SDL_FreeWAV, after the copy and not
    // before.
    SDL_FreeWAV(buffer);
    return decoded;
}

// Level relative to 16-bit full scale: 32768 gives 0 dB, and a tenth of that gives -20 dB. The
// floor of 1e-12 keeps silence away from the logarithm of zero.
double Decibels(double level) {
    return 20.0 * std::log10(std::max(level, 1e-12) / 32768.0);
}

// Binary mode prevents newline translation on platforms that have it. A file that cannot be opened
// yields an empty string, so callers must rule out emptiness before they take equality as proof.
std::string Bytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// GoogleTest accepts only letters, digits and underscores in these names and wants them unique, so
// each recipe id has to meet both rules.
std::string RecipeName(const testing::TestParamInfo<sounds::Recipe>& info) {
    return std::string(info.param.Id);
}

class GeneratedSound : public testing::TestWithParam<sounds::Recipe> {
protected:
    // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests can use m_clip
    // without checking again that it decoded.
    void SetUp() override {
        m_clip = Decode(GeneratedClip(GetParam().Id));
        ASSERT_GT(m_clip.Channels, 0)
            << GeneratedClip(GetParam().Id) << " does not decode: " << SDL_GetError();
    }

    Decoded m_clip;
};

TEST_P(GeneratedSound, IsTheSixteenBitWavOfItsRecipe) {
    const sounds::Recipe& recipe = GetParam();
    EXPECT_EQ(m_clip.Format, AUDIO_S16LSB);
    EXPECT_EQ(m_clip.Rate, engine::AudioDevice::Frequency) << "the game would resample it at every start-up";
    EXPECT_EQ(m_clip.Channels, recipe.Channels);
    // Length is compared in seconds with 3 ms of slack, since a recipe's duration need not be a
    // whole number of frames.
    EXPECT_NEAR(static_cast<double>(m_clip.Frames()) / m_clip.Rate, recipe.Seconds, 0.003);
}

TEST_P(GeneratedSound, IsAudibleAndNeverReachesFullScale) {
    double sum = 0.0;
    int peak = 0;
    for (const std::int16_t sample : m_clip.Samples) {
        // Squares are summed in double: a long clip's total would soon overflow an int.
        sum += static_cast<double>(sample) * sample;
        peak = std::max(peak, std::abs(static_cast<int>(sample)));
    }
    // The root mean square stands for loudness over the whole clip. The -40 dB limit below is a
    // level of about 328, and the -1 dB limit allows peaks up to 29204.
    const double rms = std::sqrt(sum / static_cast<double>(m_clip.Samples.size()));
    EXPECT_GT(Decibels(rms), -40.0) << "too quiet to hear";
    EXPECT_LE(Decibels(peak), -1.0) << "peaks at " << peak;
}

// The range is built from two calls to Recipes(), so both must refer to the same table.
INSTANTIATE_TEST_SUITE_P(EveryClip, GeneratedSound,
                         testing::ValuesIn(sounds::Recipes().begin(), sounds::Recipes().end()), RecipeName);

// Returns its own vector, so callers must take begin and end from one result and not from two
// calls.
std::vector<sounds::Recipe> LoopingRecipes() {
    std::vector<sounds::Recipe> loops;
    std::copy_if(sounds::Recipes().begin(), sounds::Recipes().end(), std::back_inserter(loops),
                 [](const sounds::Recipe& recipe) { return recipe.Loop; });
    return loops;
}

// A suite of its own, so that it can be instantiated with the looping recipes alone; decoding and
// its check come from the base class.
class LoopingSound : public GeneratedSound {};

// Across the seam the wave moves no more than it usually does from one sample to the
// next: a click would be a jump far beyond that.
TEST_P(LoopingSound, EndRunsOnIntoTheStart) {
    const std::size_t frames = m_clip.Frames();
    for (int channel = 0; channel < m_clip.Channels; ++channel) {
        double steps = 0.0;
        for (std::size_t i = 1; i < frames; ++i) {
            // Both operands are promoted to int before the subtraction, so a swing from -32768 to
            // 32767 does not overflow.
            const double step = m_clip.At(i, channel) - m_clip.At(i - 1, channel);
            steps += step * step;
        }
        // Root mean square of the frames - 1 steps inside the clip; the clip needs at least two
        // frames for this to be defined.
        const double usual = std::sqrt(steps / static_cast<double>(frames - 1));
        const double seam = std::abs(m_clip.At(0, channel) - m_clip.At(frames - 1, channel));
        // With a usual step of 200 the seam may jump by up to 816. The constant 16 leaves room for
        // very quiet channels, where four times the usual step would be almost nothing.
        EXPECT_LE(seam, 4.0 * usual + 16.0) << "channel " << channel << ": the usual step is " << usual;
    }
}

INSTANTIATE_TEST_SUITE_P(Loops, LoopingSound, testing::ValuesIn(LoopingRecipes()), RecipeName);

// Three clips are rendered twice into separate directories, then compared with each other and with
// the build's own output. This catches state carried over from other clips as well as differences
// between runs.
TEST(SoundGenerator, RendersTheSameBytesAloneAndOnEveryRun) {
    const std::vector<std::string> ids{"UIMain", "Environment4", "Coin"};
    TempDir first;
    TempDir second;
    for (const TempDir* dir : {&first, &second}) {
        // The single quotes keep a path with spaces as one shell argument; the ids follow as
        // separate arguments.
        std::string command = std::string("'") + TAGALONG_SOUNDS_BINARY + "' '" + dir->Path().string() + "'";
        for (const std::string& id : ids) {
            command += " " + id;
        }
        ASSERT_EQ(std::system(command.c_str()), 0) << command;
    }
    for (const std::string& id : ids) {
        SCOPED_TRACE(id);
        const std::string bytes = Bytes(first.Path() / "Audio" / (id + ".wav"));
        // Without this, two missing files would compare as equal.
        ASSERT_FALSE(bytes.empty());
        // EXPECT_TRUE over == rather than EXPECT_EQ, so that a mismatch does not print two whole
        // binary files.
        EXPECT_TRUE(bytes == Bytes(second.Path() / "Audio" / (id + ".wav"))) << "differs between runs";
        EXPECT_TRUE(bytes == Bytes(GeneratedClip(id)))
            << "differs from the clip the build rendered with the rest";
    }
}

// Refusal has two sides: a non-zero exit status, and no file left behind under the unknown name.
// The redirect keeps the expected complaint out of the test log.
TEST(SoundGenerator, RefusesAnUnknownClip) {
    TempDir dir;
    const std::string command =
        std::string("'") + TAGALONG_SOUNDS_BINARY + "' '" + dir.Path().string() + "' NoSuchClip 2>/dev/null";
    EXPECT_NE(std::system(command.c_str()), 0);
    EXPECT_FALSE(fs::exists(dir.Path() / "Audio" / "NoSuchClip.wav"));
}

} // namespace

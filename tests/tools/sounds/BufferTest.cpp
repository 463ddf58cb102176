// What makes the loops seamless: a circular buffer wraps what is written past its end
// round to its start and runs effects over it as over a sound repeating for ever, while a
// one-shot's buffer lets the overflow go. And what the writer puts in the file.
#include "sounds/Buffer.h"

#include "sounds/Effects.h"
#include "sounds/Wav.h"
#include "support/TempDir.h"

#include <SDL.h>
#include <algorithm>
#include <cstdint>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using sounds::Buffer;

constexpr int Rate = 1000;

TEST(SoundBuffer, ACircularBufferWrapsWhatRunsPastItsEnd) {
    const struct {
        bool Circular;
        float AtStart;
    } cases[] = {{true, 1.0f}, {false, 0.0f}};
    for (const auto& c : cases) {
        Buffer buffer(Rate, 100, c.Circular);
        buffer.Write(0.099, 0.002, 0.0, [](double) { return 1.0; });
        EXPECT_FLOAT_EQ(buffer.Left()[99], 1.0f);
        EXPECT_FLOAT_EQ(buffer.Left()[0], c.AtStart) << (c.Circular ? "circular" : "one-shot");
    }
    Buffer loop(Rate, 100, true);
    loop.Write(-0.001, 0.001, 0.0, [](double) { return 1.0; });
    EXPECT_FLOAT_EQ(loop.Left()[99], 1.0f) << "a time before the start counts back from the end";
}

TEST(SoundBuffer, AnEchoNearALoopsEndRepeatsAtItsStart) {
    for (const bool circular : {true, false}) {
        Buffer buffer(Rate, 100, circular);
        buffer.Left()[90] = buffer.Right()[90] = 1.0f;
        sounds::Echo(buffer, 0.02, 0.0, 1.0, false);
        // The repeat 20 frames on lands 10 frames into the next round of the loop.
        const float repeat = buffer.Left()[10];
        if (circular) {
            EXPECT_GT(repeat, 0.05f);
        } else {
            EXPECT_FLOAT_EQ(repeat, 0.0f);
        }
        EXPECT_FLOAT_EQ(buffer.Left()[90], 1.0f) << "the dry sound stays";
    }
}

TEST(SoundBuffer, TheWriterStoresSixteenBitSamplesMonoAsTheSidesMean) {
    Buffer buffer(22050, 4, false);
    buffer.Left() = {0.5f, -0.25f, 1.0f, 0.0f};
    buffer.Right() = {0.5f, 0.25f, 1.0f, -1.0f};
    const struct {
        int Channels;
        std::vector<std::int16_t> Samples;
    } cases[] = {{1, {16384, 0, 32767, -16384}}, {2, {16384, 16384, -8192, 8192, 32767, 32767, 0, -32767}}};
    TempDir dir;
    for (const auto& c : cases) {
        const auto file = dir.Path() / ("clip" + std::to_string(c.Channels) + ".wav");
        sounds::WriteWav(file, buffer, c.Channels);
        SDL_AudioSpec spec{};
        Uint8* data = nullptr;
        Uint32 bytes = 0;
        ASSERT_NE(SDL_LoadWAV(file.string().c_str(), &spec, &data, &bytes), nullptr) << SDL_GetError();
        EXPECT_EQ(spec.freq, 22050);
        EXPECT_EQ(spec.channels, c.Channels);
        EXPECT_EQ(spec.format, AUDIO_S16LSB);
        std::vector<std::int16_t> samples(bytes / 2);
        std::copy_n(data, bytes, reinterpret_cast<Uint8*>(samples.data()));
        SDL_FreeWAV(data);
        EXPECT_EQ(samples, c.Samples) << c.Channels << " channels";
    }
}

} // namespace

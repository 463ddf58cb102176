// A stereo sound being made, in floats at full scale 1. A loop's buffer is circular: what
// runs past its end comes back in at its start and effects treat it as repeating for ever,
// so its end joins its start. Instruments and textures write into it; the generator saves it.
#pragma once

#include <cmath>
#include <cstddef>
#include <vector>

namespace sounds {

// Constant-power gains of a position from -1 (left) to 1 (right).
struct Pan {
    float Left = 0.0f;
    float Right = 0.0f;

    explicit Pan(double position);
};

class Buffer {
public:
    Buffer(int rate, std::size_t frames, bool circular);

    // An empty buffer of the same rate, length and kind, for one part of a mix.
    Buffer Blank() const { return Buffer(m_rate, m_frames, m_circular); }

    int Rate() const { return m_rate; }
    std::size_t Frames() const { return m_frames; }
    bool Circular() const { return m_circular; }
    double Seconds() const { return static_cast<double>(m_frames) / m_rate; }
    std::size_t FrameAt(double seconds) const;

    // Adds to the frame, which may lie past the end: a circular buffer wraps it round,
    // another drops it.
    void Add(std::size_t frame, float left, float right);

    // Writes `sample(t)` for t from 0 to `seconds`, starting at `time`, placed by `pan`.
    // In a circular buffer a time before the start counts back from the end.
    template <class Sample>
    void Write(double time, double seconds, double pan, Sample&& sample) {
        const Pan gains(pan);
        const std::size_t start = StartFrame(time);
        // Rounded so that a sound as long as the buffer fills it exactly once.
        const auto count = static_cast<std::size_t>(std::ceil(seconds * m_rate - 1e-6));
        for (std::size_t n = 0; n < count; ++n) {
            const auto value = static_cast<float>(sample(static_cast<double>(n) / m_rate));
            Add(start + n, value * gains.Left, value * gains.Right);
        }
    }

    // Runs `effect(frame, left, right)` over every frame in order, changing the samples
    // in place. Over a circular buffer it runs twice and only the second round is kept,
    // so the effect's state at the start is the one the end left.
    template <class Effect>
    void Process(Effect&& effect) {
        if (m_circular) {
            for (std::size_t i = 0; i < m_frames; ++i) {
                float left = m_left[i];
                float right = m_right[i];
                effect(i, left, right);
            }
        }
        for (std::size_t i = 0; i < m_frames; ++i) {
            effect(i, m_left[i], m_right[i]);
        }
    }

    std::vector<float>& Left() { return m_left; }
    std::vector<float>& Right() { return m_right; }
    const std::vector<float>& Left() const { return m_left; }
    const std::vector<float>& Right() const { return m_right; }

    void Mix(const Buffer& other, float gain);
    void Scale(float gain);
    float Peak() const;

private:
    std::size_t StartFrame(double time) const;

    int m_rate;
    std::size_t m_frames;
    bool m_circular;
    std::vector<float> m_left;
    std::vector<float> m_right;
};

} // namespace sounds

/*
 * Implements placing, wrapping and summing for stereo buffers; samples are added to what is there,
 * so overlapping sounds mix without any limit on the total.
 */
#include "Buffer.h"

#include <algorithm>
#include <numbers>
#include <stdexcept>

namespace sounds {

Pan::Pan(double position) {
    // Position -1 becomes angle 0 and 1 a quarter turn, so a hard-left voice gets about 1.41 on
    // the left and 0 on the right.
    const double angle = (std::clamp(position, -1.0, 1.0) + 1.0) * std::numbers::pi / 4.0;
    // Centre gives both sides 1, not 0.707, so a centred voice keeps its level.
    Left = static_cast<float>(std::cos(angle) * std::numbers::sqrt2);
    Right = static_cast<float>(std::sin(angle) * std::numbers::sqrt2);
}

Buffer::Buffer(int rate, std::size_t frames, bool circular)
    : m_rate(rate), m_frames(frames), m_circular(circular), m_left(frames, 0.0f), m_right(frames, 0.0f) {
    if (rate <= 0 || frames == 0) {
        throw std::invalid_argument("a sound needs a positive rate and length");
    }
}

std::size_t Buffer::FrameAt(double seconds) const {
    return static_cast<std::size_t>(std::llround(std::max(0.0, seconds) * m_rate));
}

std::size_t Buffer::StartFrame(double time) const {
    if (m_circular && time < 0.0) {
        // Adds just enough whole loops to reach zero or later: -0.5 s in an eight-second loop
        // becomes 7.5 s.
        time += std::ceil(-time / Seconds()) * Seconds();
    }
    return FrameAt(time);
}

void Buffer::Add(std::size_t frame, float left, float right) {
    if (frame >= m_frames) {
        if (!m_circular) {
            return;
        }
        // The remainder handles sounds running several loops past the end.
        frame %= m_frames;
    }
    m_left[frame] += left;
    m_right[frame] += right;
}

void Buffer::Mix(const Buffer& other, float gain) {
    // Checked before anything is added, so a mismatch leaves this buffer unchanged.
    if (other.m_frames != m_frames) {
        throw std::invalid_argument("mixed sounds differ in length");
    }
    for (std::size_t i = 0; i < m_frames; ++i) {
        m_left[i] += other.m_left[i] * gain;
        m_right[i] += other.m_right[i] * gain;
    }
}

void Buffer::Scale(float gain) {
    for (std::size_t i = 0; i < m_frames; ++i) {
        m_left[i] *= gain;
        m_right[i] *= gain;
    }
}

float Buffer::Peak() const {
    float peak = 0.0f;
    for (std::size_t i = 0; i < m_frames; ++i) {
        peak = std::max({peak, std::abs(m_left[i]), std::abs(m_right[i])});
    }
    return peak;
}

} // namespace sounds

/*
 * Rewrites a buffer in place as its reverberation, with echoes added or filtered, one stereo frame
 * at a time through Buffer::Process. Delay lines and filters live outside the callbacks and carry
 * earlier frames' state, so frames must come in time order. Each side keeps its own state; the two
 * meet only in the reverb's mono input and in ping-pong echoes.
 */
#include "Effects.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <vector>

namespace sounds {
namespace {

// A ring in which m_at marks both the oldest sample and the slot the next Push overwrites. Read
// Oldest before Push: a sample then returns exactly `length` frames later. A length of 0 becomes
// 1, so there is a slot to read.
class DelayLine {
public:
    explicit DelayLine(std::size_t length) : m_samples(std::max<std::size_t>(length, 1), 0.0f) {}

    float Oldest() const { return m_samples[m_at]; }
    void Push(float value) {
        m_samples[m_at] = value;
        m_at = m_at + 1 == m_samples.size() ? 0 : m_at + 1;
    }

private:
    std::vector<float> m_samples;
    std::size_t m_at = 0;
};

// A feedback comb with a low pass in its loop.
class Comb {
public:
    explicit Comb(std::size_t length) : m_line(length) {}

    float Process(float input, float feedback, float damping) {
        const float output = m_line.Oldest();
        // The low pass sits inside the loop, so the highs lose a little more on every trip round;
        // a damping of 0 leaves the output as it is.
        m_store = output * (1.0f - damping) + m_store * damping;
        m_line.Push(input + m_store * feedback);
        return output;
    }

private:
    DelayLine m_line;
    float m_store = 0.0f;
};

class Allpass {
public:
    explicit Allpass(std::size_t length) : m_line(length) {}

    float Process(float input) {
        const float delayed = m_line.Oldest();
        m_line.Push(input + delayed * 0.5f);
        return delayed - input;
    }

private:
    DelayLine m_line;
};

// The reflections of one side: parallel combs into allpasses in series.
class Side {
public:
    Side(double scale, std::size_t spread) {
        static constexpr std::array<std::size_t, 6> Combs{1116, 1188, 1277, 1356, 1422, 1557};
        static constexpr std::array<std::size_t, 3> Allpasses{556, 441, 341};
        for (const std::size_t length : Combs) {
            m_combs.emplace_back(static_cast<std::size_t>(static_cast<double>(length + spread) * scale));
        }
        for (const std::size_t length : Allpasses) {
            m_allpasses.emplace_back(static_cast<std::size_t>(static_cast<double>(length + spread) * scale));
        }
    }

    float Process(float input, float feedback, float damping) {
        float sum = 0.0f;
        for (Comb& comb : m_combs) {
            sum += comb.Process(input, feedback, damping);
        }
        for (Allpass& allpass : m_allpasses) {
            sum = allpass.Process(sum);
        }
        return sum;
    }

private:
    std::vector<Comb> m_combs;
    std::vector<Allpass> m_allpasses;
};

} // namespace

void Reverberate(Buffer& sound, const Room& room) {
    // The classic delays are for 44,100 frames a second.
    const double scale = room.Size * sound.Rate() / 44100.0;
    Side left(scale, 0);
    // The extra 23 frames give the right side different delays, so one mono input yields two
    // unlike tails. At 48,000 frames a second and size 1, the first comb is 1214 frames on the
    // left and 1239 on the right.
    Side right(scale, 23);
    const auto feedback = static_cast<float>(room.Feedback);
    const auto damping = static_cast<float>(room.Damping);
    sound.Process([&](std::size_t, float& l, float& r) {
        const float input = (l + r) * 0.05f;
        l = left.Process(input, feedback, damping);
        r = right.Process(input, feedback, damping);
    });
}

void Echo(Buffer& sound, double seconds, double feedback, double wet, bool pingPong) {
    const auto length = static_cast<std::size_t>(seconds * sound.Rate());
    DelayLine left(length);
    DelayLine right(length);
    OnePole dullLeft(3500.0, sound.Rate());
    OnePole dullRight(3500.0, sound.Rate());
    const auto gain = static_cast<float>(feedback);
    const auto mix = static_cast<float>(wet);
    sound.Process([&](std::size_t, float& l, float& r) {
        const float fromLeft = static_cast<float>(dullLeft.Process(left.Oldest()));
        const float fromRight = static_cast<float>(dullRight.Process(right.Oldest()));
        if (pingPong) {
            // The dry sound enters on the left; each repeat crosses over.
            left.Push((l + r) * 0.5f + fromRight * gain);
            right.Push(fromLeft * gain);
        } else {
            left.Push(l + fromLeft * gain);
            right.Push(r + fromRight * gain);
        }
        // Mixed in after the pushes, since l and r must still be dry when they enter the delay
        // lines. The first repeat has only `wet` applied: a wet of 0.22 and feedback of 0.25 give
        // 0.22, 0.055, then about 0.014, before dulling.
        l += fromLeft * mix;
        r += fromRight * mix;
    });
}

void Filter(Buffer& sound, Pass pass, double frequency, double q) {
    Biquad left(pass, frequency, q, sound.Rate());
    Biquad right(pass, frequency, q, sound.Rate());
    sound.Process([&](std::size_t, float& l, float& r) {
        l = static_cast<float>(left.Process(l));
        r = static_cast<float>(right.Process(r));
    });
}

} // namespace sounds

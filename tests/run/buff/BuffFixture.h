// The buffs' test floor: a bare game whose frames last a fixed quarter second, buff
// configurations by hand, and a recorder of the buff messages on the bus that can play the
// queue's part of setting a buff's activity at its start and clearing it at its end.
#pragma once

#include "frame/bus/EventArgs.h"
#include "frame/bus/NotificationCenter.h"
#include "frame/config/CharacterBuffConfig.h"
#include "run/CharacterBuff.h"
#include "support/BareGame.h"

#include <gtest/gtest.h>
#include <ostream>
#include <vector>

inline void PrintTo(MessageType message, std::ostream* os) {
    *os << MessageTypeNames[static_cast<std::size_t>(message)];
}

struct BuffPost {
    MessageType Message;
    BuffType Type;
    bool operator==(const BuffPost&) const = default;
    friend std::ostream& operator<<(std::ostream& os, const BuffPost& post) {
        return os << MessageTypeNames[static_cast<std::size_t>(post.Message)] << "("
                  << static_cast<int>(post.Type) << ")";
    }
};

class BuffRecorder {
public:
    explicit BuffRecorder(INotificationCenter& bus) : m_bus(bus) { Book(true); }
    ~BuffRecorder() { Book(false); }
    BuffRecorder(const BuffRecorder&) = delete;
    BuffRecorder& operator=(const BuffRecorder&) = delete;

    // The messages of one kind, in order.
    std::vector<MessageType> Of(BuffType type) const {
        std::vector<MessageType> messages;
        for (const BuffPost& post : Posts) {
            if (post.Type == type) {
                messages.push_back(post.Message);
            }
        }
        return messages;
    }

    std::vector<BuffPost> Posts;
    // The activity of `Follow` after each post, when the recorder plays the queue's part.
    std::vector<bool> ActivityAfter;
    CharacterBuff* Follow = nullptr;

private:
    template <MessageType M>
    void On(BuffCallBackEventArgs& e) {
        Posts.push_back({M, e.BuffType});
        if (Follow && e.BuffType == Follow->Type()) {
            if (M == MessageType::BuffStart) {
                Follow->Activity = true;
            } else if (M == MessageType::BuffEnd) {
                Follow->Activity = false;
            }
            ActivityAfter.push_back(Follow->Activity);
        }
    }
    template <MessageType M>
    void BookOne(bool add) {
        const EventHandler handler = EventHandler::Of<M, &BuffRecorder::On<M>>(this);
        if (add) {
            m_bus.AddEventHandler(M, handler);
        } else {
            m_bus.RemoveEventHandler(M, handler);
        }
    }
    void Book(bool add) {
        BookOne<MessageType::BuffStart>(add);
        BookOne<MessageType::BuffStartAnimatorStart>(add);
        BookOne<MessageType::BuffStartAnimatorFinish>(add);
        BookOne<MessageType::BuffStartRecovery>(add);
        BookOne<MessageType::BuffEnd>(add);
        BookOne<MessageType::BuffEndAnimatorStart>(add);
        BookOne<MessageType::BuffEndAnimatorFinish>(add);
    }

    INotificationCenter& m_bus;
};

inline CharacterBuffElementConfig BuffEntry(BuffType type, BuffStateControlType control, float firing,
                                            float keep, float recovery, bool hasRadio = false,
                                            float radio = 1.0f) {
    CharacterBuffElementConfig entry;
    entry.Type = type;
    entry.StateControlType = control;
    entry.HasRadio = hasRadio;
    entry.BuffRadio = radio;
    entry.FiringTime = firing;
    entry.KeepTime = keep;
    entry.RecoveryTime = recovery;
    return entry;
}

class BuffTest : public ::testing::Test {
protected:
    // A quarter second: the phase times below are whole numbers of frames, exactly.
    static constexpr double FrameTime = 0.25;

    BuffTest() { Game.Engine().GetTime().SetScale(1.0f); }

    // One frame of the buff: the clock moves on, then the buff's state machine runs.
    void Frame(CharacterBuff& buff) {
        Game.Engine().GetTime().BeginFrame(FrameTime);
        buff.Update();
    }
    // The posts of one frame.
    std::vector<BuffPost> FramePosts(CharacterBuff& buff) {
        const std::size_t before = Recorder.Posts.size();
        Frame(buff);
        return {Recorder.Posts.begin() + static_cast<std::ptrdiff_t>(before), Recorder.Posts.end()};
    }

    BareGame Game;
    BuffRecorder Recorder{Game.Bus()};
};

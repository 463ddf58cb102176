// The base of every pooled message payload, and the payload of messages that carry
// nothing. Payloads are made by the class factory, handed out by the bus's pool and
// given back after every handler of their post has run.
#pragma once

#include "frame/bus/MessageType.h"

class RecyclableEventArgs {
public:
    virtual ~RecyclableEventArgs() = default;
    RecyclableEventArgs(const RecyclableEventArgs&) = delete;
    RecyclableEventArgs& operator=(const RecyclableEventArgs&) = delete;

    // Restores the payload's own fields to their defaults.
    virtual void Recycle() = 0;

    // True while the pool has handed the payload out.
    bool Activity = false;
    // The message the payload was made for; the pool matches on it.
    ::MessageType MessageType;

protected:
    explicit RecyclableEventArgs(::MessageType message) : MessageType(message) {}

private:
    friend class RecyclableEventArgsPool;
    // The next idle payload of the same message while this one is idle in the pool.
    RecyclableEventArgs* m_nextIdle = nullptr;
};

class EmptyEventArgs final : public RecyclableEventArgs {
public:
    explicit EmptyEventArgs(::MessageType message) : RecyclableEventArgs(message) {}
    void Recycle() override {}
};

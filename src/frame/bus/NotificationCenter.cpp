/*
 * Changes the handler lists while posts may be walking them. A running post reads its slot through
 * a raw pointer, so adding, removing, withdrawing and resetting first call CopyPostsOf, which
 * moves the affected posts to private copies of their remaining handlers. CallFromCopy then
 * finishes such a post.
 */
#include "frame/bus/NotificationCenter.h"

#include "frame/context/GameContext.h"

#include <algorithm>
#include <string>

void INotificationCenter::ThrowOutsideTable(int message) {
    throw std::out_of_range("message " + std::to_string(message) + " is outside the bus's table");
}

void INotificationCenter::AddEventHandler(MessageType message, const EventHandler& handler) {
    AddEventHandler(static_cast<int>(message), handler);
}

void INotificationCenter::AddEventHandler(int message, const EventHandler& handler) {
    auto& slot = m_eventTable[SlotIndex(message)];
    // Both checks come before the slot is touched, so a refused handler leaves the table
    // unchanged.
    if (const auto bound = handler.BoundMessage(); bound && static_cast<int>(*bound) != message) {
        throw std::logic_error("a handler of " +
                               std::string(MessageTypeNames[static_cast<std::size_t>(*bound)]) +
                               " was added for message " + std::to_string(message));
    }
    // Must precede push_back, which may reallocate the storage that running posts still read.
    CopyPostsOf(message);
    slot.push_back(handler);
}

void INotificationCenter::RemoveEventHandler(MessageType message, const EventHandler& handler) {
    RemoveEventHandler(static_cast<int>(message), handler);
}

void INotificationCenter::RemoveEventHandler(int message, const EventHandler& handler) {
    auto& slot = m_eventTable[SlotIndex(message)];
    const auto last = std::find(slot.rbegin(), slot.rend(), handler);
    if (last != slot.rend()) {
        CopyPostsOf(message);
        // A reverse iterator's base is one past its element, hence the step. Removing A from [A,
        // B, A] finds index 2, and next().base() is index 2 again.
        slot.erase(std::next(last).base());
    }
}

void INotificationCenter::WithdrawEventHandler(int message, const EventHandler& handler) {
    // RemoveEventHandler copies only when it finds an entry; the loop below needs a copy for each
    // running post of this message regardless.
    CopyPostsOf(message);
    RemoveEventHandler(message, handler);
    for (PostUnderway* post = m_innermost; post; post = post->Outer) {
        if (post->Message != message) {
            continue;
        }
        auto& waiting = m_copies[post->Depth];
        // Next already counts the handler being called, so the search covers only later ones. A
        // match is emptied, not erased, to keep Count and the indices valid.
        const auto found =
            std::find(waiting.begin() + static_cast<std::ptrdiff_t>(post->Next), waiting.end(), handler);
        if (found != waiting.end()) {
            *found = EventHandler();
        }
    }
}

void INotificationCenter::CallFromCopy(PostUnderway& post, engine::Object* sender, RecyclableEventArgs* e) {
    // Once copied, a post's handlers stay where they are; only a withdrawal empties one.
    while (post.Next < post.Count) {
        const EventHandler& handler = post.Handlers[post.Next++];
        if (handler) {
            handler(sender, e);
        }
    }
}

void INotificationCenter::CopyPostsOf(int message) {
    for (PostUnderway* post = m_innermost; post; post = post->Outer) {
        if (post->OwnCopy || (message >= 0 && post->Message != message)) {
            continue;
        }
        if (m_copies.size() <= post->Depth) {
            // Moving the other copies keeps their storage, which their posts read.
            m_copies.resize(post->Depth + 1);
        }
        auto& copy = m_copies[post->Depth];
        // Handlers already called are dropped: with Count 5 and Next 2, the copy holds three and
        // Next restarts at 0.
        copy.assign(post->Handlers + post->Next, post->Handlers + post->Count);
        post->Handlers = copy.data();
        post->Count = copy.size();
        post->Next = 0;
        post->OwnCopy = true;
    }
}

void INotificationCenter::PostNotification(MessageType message, engine::Object* sender) {
    PostNotification(static_cast<int>(message), sender);
}

void INotificationCenter::PostNotification(int message, engine::Object* sender) {
    const std::size_t index = SlotIndex(message);
    // A payload-reading handler dereferences its argument, so posting null for such a message must
    // be refused here.
    if (MessageCarriesPayload(static_cast<MessageType>(index))) {
        throw std::logic_error(std::string(MessageTypeNames[index]) +
                               " carries a payload: post it with its post function");
    }
    Dispatch(message, sender, nullptr);
}

void INotificationCenter::Reset() {
    CopyPostsOf(-1);
    for (auto& slot : m_eventTable) {
        slot.clear();
    }
    m_eventArgsPool.Reset();
}

std::size_t INotificationCenter::HandlerCount(MessageType message) const {
    return m_eventTable[SlotIndex(static_cast<int>(message))].size();
}

INotificationCenter* NotificationCenter::GetInstance() {
    return &GameContext::Current().Bus();
}

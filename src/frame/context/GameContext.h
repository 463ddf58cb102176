// The game's state for the life of one engine: the bus, the class factory's tables and
// every game-wide object (configuration, balance, state objects, singleton slots, bundle
// table), made on first use and freed with the game, newest first. Attached to its engine,
// which frees it after the world, so nothing of one game is seen by the next.
#pragma once

#include "engine/core/AppContext.h"
#include "frame/ClassFactory.h"
#include "frame/bus/NotificationCenter.h"

#include <cstddef>
#include <memory>
#include <vector>

namespace engine {
class Engine;
}

class GameContext final : public engine::AppContext {
public:
    explicit GameContext(engine::Engine& engine);
    ~GameContext() override;
    GameContext(const GameContext&) = delete;
    GameContext& operator=(const GameContext&) = delete;

    // Makes a context and hands it to the engine; the engine owns it from then on.
    static GameContext& AttachTo(engine::Engine& engine);
    // The game of the running engine: the one narrow way game code reaches game-wide
    // state. A checked failure when no game runs.
    static GameContext& Current();
    static bool HasCurrent();

    engine::Engine& Engine() const { return m_engine; }
    NotificationCenter& Bus() { return m_bus; }
    ClassFactory& Factory() { return m_factory; }

    // The game-wide object of type T, default-made on first use.
    template <class T>
    T& Get() {
        if (T* found = Find<T>()) {
            return *found;
        }
        return Emplace<T>();
    }
    // Makes the object of type T, replacing any earlier one.
    template <class T, class... Args>
    T& Emplace(Args&&... args) {
        auto holder = std::make_unique<Holder<T>>(std::forward<Args>(args)...);
        T& made = holder->Value;
        Place(SlotOf<T>(), std::move(holder));
        return made;
    }
    template <class T>
    T* Find() const {
        const std::size_t slot = SlotOf<T>();
        return slot < m_slots.size() && m_slots[slot] ? &static_cast<Holder<T>*>(m_slots[slot])->Value
                                                      : nullptr;
    }

    // True from the start of a scene switch's sequence to its end; a switch that failed
    // half way leaves it set for the end-of-frame check to find.
    bool SceneSwitchUnderWay = false;

    // Debug builds: after each frame no post may be under way, no payload checked out and
    // no scene switch half done.
    void CheckEndOfFrame() const override;

private:
    struct Slot {
        virtual ~Slot() = default;
    };
    template <class T>
    struct Holder final : Slot {
        template <class... Args>
        explicit Holder(Args&&... args) : Value(std::forward<Args>(args)...) {}
        T Value;
    };

    // Every type stored gets one slot number for the process's life; numbers hold no state
    // of any game, so they may outlive engines.
    static std::size_t NextSlot();
    template <class T>
    static std::size_t SlotOf() {
        static const std::size_t slot = NextSlot();
        return slot;
    }
    void Place(std::size_t slot, std::unique_ptr<Slot> holder);

    engine::Engine& m_engine;
    GameContext* m_previous = nullptr;
    // The bus outlives the stored objects: observers among them leave it as they go.
    NotificationCenter m_bus;
    ClassFactory m_factory;
    // Indexed by slot number, for a lookup without a search.
    std::vector<Slot*> m_slots;
    // Owners in creation order, freed newest first.
    std::vector<std::unique_ptr<Slot>> m_owned;
};

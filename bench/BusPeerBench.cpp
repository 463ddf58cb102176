// The bus beside its peers, in one binary so that a busy machine slows all alike: a post
// with a payload to four handlers, the same four handlers as slots of a Boost.Signals2
// signal (when Boost is installed), and four plain virtual calls, the floor of any
// dispatch that picks its receivers while the game runs. Compare them from one run with
// --benchmark_repetitions=12 --benchmark_enable_random_interleaving=true, which spreads
// the machine's slow spells over all three.
#include "frame/bus/NotificationCenter.h"

#include <array>
#include <benchmark/benchmark.h>

#ifdef TAGALONG_HAVE_BOOST_SIGNALS2
#include <boost/signals2/signal.hpp>
#endif

namespace {

constexpr MessageType Message = MessageType::CheckLevelLayerUpdate;

struct Listener {
    float Seen = 0.0f;
    void OnMessage(CheckLevelLayerUpdateEventArgs& e) { Seen += e.CurCharacterControllerPositionX; }
};

void PeerBusPostToFourHandlers(benchmark::State& state) {
    NotificationCenter bus;
    std::array<Listener, 4> listeners;
    for (Listener& l : listeners) {
        bus.AddEventHandler(Message, EventHandler::Of<Message, &Listener::OnMessage>(&l));
    }
    float x = 0.0f;
    for (auto _ : state) {
        bus.Post<Message>(x);
        x += 1.0f;
    }
    benchmark::DoNotOptimize(listeners[3].Seen);
}
BENCHMARK(PeerBusPostToFourHandlers);

struct VirtualListener {
    virtual ~VirtualListener() = default;
    virtual void OnMessage(CheckLevelLayerUpdateEventArgs& e) = 0;
};

// Four classes, as a message's handlers mostly belong to different ones, so that the
// compiler cannot guess the one target and call it directly.
template <int N>
struct CountingListener final : VirtualListener {
    float Seen = 0.0f;
    void OnMessage(CheckLevelLayerUpdateEventArgs& e) override {
        Seen += e.CurCharacterControllerPositionX + N;
    }
};

void PeerFourVirtualCalls(benchmark::State& state) {
    CountingListener<0> first;
    CountingListener<1> second;
    CountingListener<2> third;
    CountingListener<3> fourth;
    std::array<VirtualListener*, 4> receivers{&first, &second, &third, &fourth};
    // The receivers are known only at run time, as a bus's are.
    benchmark::DoNotOptimize(receivers.data());
    benchmark::ClobberMemory();
    CheckLevelLayerUpdateEventArgs payload;
    float x = 0.0f;
    for (auto _ : state) {
        payload.Init(x);
        for (VirtualListener* receiver : receivers) {
            receiver->OnMessage(payload);
        }
        payload.Recycle();
        x += 1.0f;
    }
    benchmark::DoNotOptimize(fourth.Seen);
}
BENCHMARK(PeerFourVirtualCalls);

#ifdef TAGALONG_HAVE_BOOST_SIGNALS2
void PeerBoostSignals2FourSlots(benchmark::State& state) {
    boost::signals2::signal<void(CheckLevelLayerUpdateEventArgs&)> signal;
    std::array<Listener, 4> listeners;
    for (Listener& l : listeners) {
        signal.connect([&l](CheckLevelLayerUpdateEventArgs& e) { l.OnMessage(e); });
    }
    CheckLevelLayerUpdateEventArgs payload;
    float x = 0.0f;
    for (auto _ : state) {
        payload.Init(x);
        signal(payload);
        payload.Recycle();
        x += 1.0f;
    }
    benchmark::DoNotOptimize(listeners[3].Seen);
}
BENCHMARK(PeerBoostSignals2FourSlots);
#endif

} // namespace

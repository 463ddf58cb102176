// Named methods of component types, so that content (clip events, tween endings) can
// call game code by name. Game subsystems register their methods at boot with
// RegisterMethod<T>("HideLayerObj", &T::HideLayerObj); MethodBinding looks them up.
#pragma once

#include "engine/core/Component.h"

#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>

namespace engine {

enum class ArgumentKind { None, Int, Float, String };

// The one argument a content call passes: nothing, an int, a float or a string.
struct MethodArgument {
    ArgumentKind Kind = ArgumentKind::None;
    int Int = 0;
    float Float = 0.0f;
    std::string String;
};

class MethodRegistry {
public:
    using Accepts = bool (*)(const Component&);
    using Call = std::function<void(Component&, const MethodArgument&)>;

    struct Entry {
        std::string Name;
        const std::type_info* Type = nullptr;
        ArgumentKind Takes = ArgumentKind::None;
        Accepts Matches = nullptr;
        Call Invoke;
    };

    static void Add(Entry entry);
    // The method called `name` of the component's type (or of a registered base), or null.
    static const Entry* Find(const Component& component, std::string_view name);
};

namespace detail {

template <class A>
constexpr ArgumentKind KindOf() {
    using D = std::remove_cvref_t<A>;
    if constexpr (std::is_same_v<D, int> || std::is_enum_v<D>) {
        return ArgumentKind::Int;
    } else if constexpr (std::is_same_v<D, float>) {
        return ArgumentKind::Float;
    } else {
        static_assert(std::is_same_v<D, std::string> || std::is_same_v<D, std::string_view>,
                      "a named method takes nothing, an int (or enum), a float or a string");
        return ArgumentKind::String;
    }
}

template <class A>
A ArgumentAs(const MethodArgument& argument) {
    using D = std::remove_cvref_t<A>;
    if constexpr (std::is_same_v<D, int>) {
        return argument.Int;
    } else if constexpr (std::is_enum_v<D>) {
        return static_cast<D>(argument.Int);
    } else if constexpr (std::is_same_v<D, float>) {
        return argument.Float;
    } else {
        return argument.String;
    }
}

} // namespace detail

// Registers `method` of component type T (it may be declared on a base of T) under `name`.
template <class T, class C, class... A>
requires(std::is_base_of_v<C, T>&& std::is_base_of_v<Component, T> &&
         sizeof...(A) <= 1) void RegisterMethod(std::string_view name, void (C::*method)(A...)) {
    MethodRegistry::Entry entry;
    entry.Name = std::string(name);
    entry.Type = &typeid(T);
    entry.Matches = [](const Component& c) { return c.Class().Is<T>(c); };
    if constexpr (sizeof...(A) == 0) {
        entry.Invoke = [method](Component& c, const MethodArgument&) { (static_cast<T&>(c).*method)(); };
    } else {
        entry.Takes = detail::KindOf<A...>();
        entry.Invoke = [method](Component& c, const MethodArgument& argument) {
            (static_cast<T&>(c).*method)(detail::ArgumentAs<A...>(argument));
        };
    }
    MethodRegistry::Add(std::move(entry));
}

} // namespace engine

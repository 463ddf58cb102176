// Component types by name, so that scene and prefab files can name them.
// Each game subsystem registers its types at boot; a type with a
// `void Load(const FieldReader&)` member reads its fields from the file, and a type
// that cannot carry one may be registered with a loader function instead.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Component.h"

#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>

namespace engine {

class FieldReader;

class ComponentRegistry {
public:
    using Factory = std::unique_ptr<Component> (*)();
    using Loader = void (*)(Component&, const FieldReader&);

    struct Entry {
        std::string Name;
        Factory Create = nullptr;
        Loader Load = nullptr;
    };

    template <class T>
    static void Register(std::string_view name) {
        Add(
            typeid(T), name, [] { return std::unique_ptr<Component>(MakeComponent<T>()); }, LoaderOf<T>());
    }

    template <class T>
    static void Register(std::string_view name, Loader load) {
        Add(
            typeid(T), name, [] { return std::unique_ptr<Component>(MakeComponent<T>()); }, load);
    }

    static const Entry* Find(std::string_view name);
    static const Entry* Find(const std::type_info& type);

private:
    static void Add(const std::type_info& type, std::string_view name, Factory create, Loader load);

    template <class T>
    static Loader LoaderOf() {
        if constexpr (requires(T & t, const FieldReader& r) { t.Load(r); }) {
            return [](Component& c, const FieldReader& r) { static_cast<T&>(c).Load(r); };
        } else {
            return nullptr;
        }
    }
};

} // namespace engine

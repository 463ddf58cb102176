// Binds a screen's parts when the screen is built: the screen asks for each part by its
// path of names under the layout's root and by the type it needs, the binder notes every
// part that is missing or lacks that type, and Check() then fails once with a ContentError
// naming the layout and every such path. The screens and the widgets they build use it.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace engine {

// A place in a layout, its root or a part below it, under which parts are found by name.
class PartScope {
public:
    // The T on the object at `path` (names separated by "/", "" for this place itself); for
    // T = GameObject or Transform, the object or its transform. A missing object, or one
    // without a T, is noted and gives null.
    template <class T>
    T* Require(std::string_view path) const {
        return Bind<T>(path, true);
    }
    // The same for a part the layout may leave out: no object there gives null and is no
    // fault; an object there without a T still is one.
    template <class T>
    T* Optional(std::string_view path) const {
        return Bind<T>(path, false);
    }
    // The place of the part at `path`, which must be there, for a widget that binds its own
    // parts. Nothing under a missing part is noted: the part itself is.
    PartScope At(std::string_view path) const;
    // The first `count` children of the part at `path`, in their order: the rows of a list.
    // A list with fewer is noted, and the rows it has are given.
    std::vector<PartScope> Rows(std::string_view path, int count) const;

    // Notes a fault of the part at `path` that only its screen can see ("has a sprite
    // without an atlas"); nothing under a missing part.
    void Fault(std::string_view path, const std::string& problem) const;

    // This place's object; null under a missing part.
    GameObject* Object() const { return m_object; }

protected:
    PartScope(GameObject* object, std::string path, std::vector<std::string>& faults);

private:
    template <class T>
    T* Bind(std::string_view path, bool required) const {
        GameObject* object = Find(path, required);
        if (!object) {
            return nullptr;
        }
        if constexpr (std::is_same_v<T, GameObject>) {
            return object;
        } else if constexpr (std::is_same_v<T, Transform>) {
            return &object->GetTransform();
        } else {
            T* part = object->GetComponent<T>();
            if (!part) {
                Fault(path, "has no " + std::string(ComponentTypeName(typeid(T))));
            }
            return part;
        }
    }
    // The object at `path`; a missing one is noted when it is required.
    GameObject* Find(std::string_view path, bool required) const;

    GameObject* m_object;
    // This place's path from the layout's root, which the faults start with.
    std::string m_path;
    std::vector<std::string>* m_faults;
};

namespace partbinder {
// The faults of one binding, made before the scope that notes into them.
struct Faults {
    std::vector<std::string> List;
};
} // namespace partbinder

class PartBinder : private partbinder::Faults, public PartScope {
public:
    // `layout` names the layout in the failure (its file and where its root is); a null
    // root is itself the fault.
    PartBinder(GameObject* root, std::string layout);
    PartBinder(const PartBinder&) = delete;
    PartBinder& operator=(const PartBinder&) = delete;

    // One ContentError naming the layout and every part noted, when any was.
    void Check() const;

private:
    std::string m_layout;
};

} // namespace engine

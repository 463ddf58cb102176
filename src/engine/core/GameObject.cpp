/*
 * Keeps a game object's components and the state that follows from its place in the hierarchy.
 * Effective activity is cached on each object and worked out from its own flag and its parent's
 * cached one, so a change runs from the top down: watchers hear first, then the world, then the
 * children. Components come in through Attach, which fills in their back pointers before the
 * component or the world is told.
 */
#include "engine/core/GameObject.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/World.h"

#include <unordered_set>

namespace engine {
namespace {

// The one kept copy of each tag ever set; copies live as long as the process.
const std::string* KeptTag(std::string_view tag) {
    static std::unordered_set<std::string> tags;
    // A set never moves its elements when it grows, so the pointer stays good; a tag set before
    // yields the copy already there.
    return &*tags.emplace(tag).first;
}

const std::string* Untagged() {
    static const std::string* const untagged = KeptTag("Untagged");
    return untagged;
}

} // namespace

// Most objects carry their transform and one more component.
GameObject::GameObject(World& world, std::string name)
    : m_world(&world), m_name(std::move(name)), m_tag(Untagged()) {
    m_components.reserve(2);
}

// Components go first, children's transforms let go of this one in ~Transform.
GameObject::~GameObject() {
    // Last attached goes first. The transform is passed over so that the other destructors can
    // still reach it, and each reset leaves a null entry, which Live skips.
    for (auto it = m_components.rbegin(); it != m_components.rend(); ++it) {
        if (it->get() != m_transform) {
            it->reset();
        }
    }
    m_components.clear();
}

Scene* GameObject::GetScene() const {
    const GameObject* root = this;
    // Only the root's scene pointer counts; one held by a child is never read here.
    while (root->m_transform->Parent()) {
        root = root->m_transform->Parent()->GetGameObject();
    }
    return root->m_scene;
}

void GameObject::SetTag(std::string_view tag) {
    m_tag = KeptTag(tag);
}

void GameObject::SetLayer(int layer) {
    if (m_layer == layer) {
        return;
    }
    m_layer = layer;
    NotifyWatchers();
}

void GameObject::SetHideFlags(HideFlags flags) {
    m_hideFlags = flags;
    if (flags == HideFlags::HideAndDontSave) {
        m_scene = nullptr;
    }
}

void GameObject::SetActive(bool active) {
    if (m_activeSelf == active) {
        return;
    }
    // Under an inactive parent only this flag changes: the refresh gets the same effective value
    // and stops.
    m_activeSelf = active;
    RefreshActiveInHierarchy(true);
}

void GameObject::RefreshActiveInHierarchy(bool wake) {
    const Transform* parent = m_transform->Parent();
    const bool active = m_activeSelf && (!parent || parent->GetGameObject()->m_activeInHierarchy);
    // Children depend on this object only through the cached flag, so if it stays the same the
    // whole subtree does too.
    if (active == m_activeInHierarchy) {
        return;
    }
    m_activeInHierarchy = active;
    NotifyWatchers();
    if (wake) {
        m_world->OnActiveChanged(*this, active);
    }
    // The child list and its size are read afresh at each step, so no iterator is left stale if
    // the list changes during the walk.
    for (std::size_t i = 0; i < m_transform->Children().size(); ++i) {
        m_transform->Children()[i]->GetGameObject()->RefreshActiveInHierarchy(wake);
    }
}

void GameObject::OnParentChanged() {
    RefreshActiveInHierarchy(true);
}

void GameObject::Attach(std::unique_ptr<Component> component, std::string_view typeName) {
    Component& c = *component;
    c.m_gameObject = this;
    c.m_transform = m_transform;
    c.m_typeName = typeName;
    if (!c.m_class) {
        c.m_class = &ComponentClass::Of(typeid(c));
    }
    // Stored before OnAttached runs, so the component can already be found on its object from
    // there. Moving the pointer does not move the component, so c stays valid.
    m_components.push_back(std::move(component));
    c.OnAttached();
    m_world->OnAttached(*this, c);
}

Component* GameObject::AddComponent(std::unique_ptr<Component> component, std::string_view typeName) {
    Component* raw = component.get();
    Attach(std::move(component), typeName);
    return raw;
}

void GameObject::AddWatcher(GameObjectWatcher& watcher) {
    // The link lives in the watcher itself, so a watcher can be in one object's list at a time.
    watcher.m_nextWatcher = m_watchers;
    m_watchers = &watcher;
}

void GameObject::RemoveWatcher(GameObjectWatcher& watcher) {
    // Walking the links rather than the watchers lets the head be removed like any other; a
    // watcher not in the list is ignored.
    for (GameObjectWatcher** link = &m_watchers; *link; link = &(*link)->m_nextWatcher) {
        if (*link == &watcher) {
            *link = watcher.m_nextWatcher;
            watcher.m_nextWatcher = nullptr;
            return;
        }
    }
}

// Watchers only take note (they queue work for later), so none joins or leaves meanwhile.
void GameObject::NotifyWatchers() {
    for (GameObjectWatcher* w = m_watchers; w; w = w->m_nextWatcher) {
        w->OnActiveOrLayerChanged();
    }
}

GameObject* GameObject::FindChild(std::string_view path) const {
    Transform* found = m_transform->Find(path);
    return found ? found->GetGameObject() : nullptr;
}

} // namespace engine

/*
 * Owns the game objects and takes their behaviours from Awake through OnEnable, Start and the
 * frame passes to OnDisable and OnDestroy. A behaviour is activated when attached to an active
 * object, or, during loading, when the outermost load ends; its first Start waits in a queue for
 * RunStarts, which also puts it into its passes. Destroy only marks and queues, and DestroyMarked
 * frees later. Freed objects and behaviours leave null slots, so indices hold until Compact closes
 * the gaps and renumbers. Lists that are walked while hooks run mostly hold handles, since a hook
 * may free what they name.
 */
#include "engine/core/World.h"

#include "engine/core/Guard.h"
#include "engine/platform/Log.h"
#include "engine/routine/RoutineScheduler.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace engine {
namespace {

// Parent first, then its children in order.
void CollectSubtree(GameObject& root, std::vector<GameObject*>& out) {
    // FreeObject reads this order backwards to get children before parents.
    out.push_back(&root);
    for (Transform* child : root.GetTransform().Children()) {
        CollectSubtree(*child->GetGameObject(), out);
    }
}

} // namespace

// Relies on the flag OnAttached sets; before that call it can't tell a behaviour from another
// component. The component must not be null.
Behaviour* World::AsBehaviour(Component* component) {
    return component->m_isBehaviour ? static_cast<Behaviour*>(component) : nullptr;
}

World::World(const EngineServices& services)
    : m_services(services), m_activeScene(std::make_unique<Scene>("Untitled")),
      m_persistentScene(std::make_unique<Scene>("DontDestroyOnLoad")) {}

World::~World() {
    // Roots are enough, since Destroy marks the whole subtree. It runs no hooks, so the list holds
    // still during the walk.
    for (const auto& object : m_objects) {
        if (object && !object->GetTransform().Parent()) {
            Destroy(object.get());
        }
    }
    DestroyMarked();
}

GameObject* World::CreateGameObject(std::string name, Transform* parent) {
    auto object = std::unique_ptr<GameObject>(new GameObject(*this, std::move(name)));
    GameObject* raw = object.get();
    // The index is set before anything is attached, because OnAttached files the object in the
    // holder lists by it.
    raw->m_listIndex = static_cast<std::uint32_t>(m_objects.size());
    raw->m_scene = m_activeScene.get();
    m_objects.push_back(std::move(object));
    // The transform is the object's before it is attached, so that it knows itself.
    auto transform = MakeComponent<Transform>();
    raw->m_transform = transform.get();
    raw->Attach(std::move(transform), GameObject::TypeNameOf<Transform>());
    if (parent) {
        // With false the local pose stays at its defaults, so the new object sits at its parent's
        // origin.
        raw->m_transform->SetParent(parent, false);
    }
    raw->m_activeInHierarchy = raw->m_activeSelf && (!parent || parent->GetGameObject()->ActiveInHierarchy());
    if (m_loadingDepth > 0) {
        m_loading.push_back(raw);
    }
    return raw;
}

void World::OnAttached(GameObject& object, Component& component) {
    // Runs for every component, behaviour or not, and ahead of the early returns below, so the
    // holder lists also cover dying objects.
    for (std::size_t i = 0; i < m_holders.size(); ++i) {
        if (m_holders[i].Holds(component)) {
            AddHolder(i, object);
        }
    }
    auto* behaviour = ComponentClass::As<Behaviour>(&component);
    component.m_isBehaviour = behaviour != nullptr;
    if (behaviour && behaviour->m_receivesContacts) {
        object.m_contactReceivers.push_back(behaviour);
    }
    // A component added to a dying object (from its OnDestroy, say) goes with it unwoken.
    if (object.m_destroyRequested) {
        component.m_destroyRequested = true;
        return;
    }
    if (!behaviour) {
        return;
    }
    // Serials only grow, and they order both the starts and the passes, whatever order behaviours
    // are enabled in.
    behaviour->m_serial = m_nextSerial++;
    behaviour->m_listIndex = static_cast<std::uint32_t>(m_behaviours.size());
    m_behaviours.push_back(behaviour);
    // Balanced by the Release in ForgetBehaviour. Both go by m_hooks, which must stay the same in
    // between or a list's member count drifts.
    ForPassesOf(*behaviour, [](PhaseList& pass) { pass.Admit(); });
    // Every behaviour may wait for its Start at once: a frame that wakes many never grows
    // the queue. (The list RunStarts walks takes the same room before its walk, as a Start
    // may make behaviours.)
    if (m_pendingStart.capacity() < m_behaviours.size()) {
        // Taking the capacity rather than the size makes the queue grow as rarely as the behaviour
        // list does.
        m_pendingStart.reserve(m_behaviours.capacity());
    }
    // Otherwise the wake-up is left to EndLoading or, on an inactive object, to OnActiveChanged.
    if (m_loadingDepth == 0 && object.ActiveInHierarchy()) {
        Activate(*behaviour);
    }
}

void World::BeginLoading() {
    // Loads nest, and each call needs one matching EndLoading or DiscardLoading; until the depth
    // is back to 0, nothing attached wakes.
    ++m_loadingDepth;
}

void World::EndLoading() {
    if (--m_loadingDepth > 0) {
        return;
    }
    std::vector<GameObject*> loaded;
    // An Awake below may create objects or begin a load of its own, which fills m_loading again,
    // so the walk uses a list of its own.
    loaded.swap(m_loading);
    std::vector<Handle<Behaviour>> toWake;
    for (GameObject* object : loaded) {
        for (const auto& component : object->Components()) {
            if (Behaviour* b = AsBehaviour(component.get())) {
                toWake.emplace_back(b);
            }
        }
    }
    // The first Awake runs only after the whole load is built, so it can find the load's other
    // objects and components.
    for (const Handle<Behaviour>& handle : toWake) {
        Behaviour* b = handle.Get();
        // An earlier Awake may have freed this behaviour, activated it already or switched its
        // object off.
        if (b && !b->m_awoken && b->GetGameObject()->ActiveInHierarchy()) {
            Activate(*b);
        }
    }
}

// Frees only what the failed build made, children before parents, and leaves the
// frame's other destructions to the cleanup phase.
void World::DiscardLoading() {
    --m_loadingDepth;
    std::vector<Handle<GameObject>> built(m_loading.begin(), m_loading.end());
    m_loading.clear();
    // Freeing an object takes its whole subtree along, so later handles may be empty by the time
    // they are reached.
    for (auto it = built.rbegin(); it != built.rend(); ++it) {
        if (GameObject* object = it->Get()) {
            object->m_destroyRequested = true;
            FreeObject(*object);
        }
    }
}

// Awake (once, whether enabled or not), then OnEnable when enabled.
void World::Activate(Behaviour& behaviour) {
    if (behaviour.IsDestroyRequested()) {
        return;
    }
    if (!behaviour.m_awoken) {
        // Set before the call, so an Awake that leads back here doesn't run twice.
        behaviour.m_awoken = true;
        Guard::Call(&behaviour, "Awake", [&] { behaviour.Awake(); });
    }
    // Checked after Awake, which may itself have disabled the behaviour, deactivated its object or
    // asked for its destruction.
    if (behaviour.m_enabled && behaviour.GetGameObject()->ActiveInHierarchy() &&
        !behaviour.IsDestroyRequested()) {
        Enable(behaviour);
    }
}

void World::Enable(Behaviour& behaviour) {
    // The flag pairs the hooks: each OnEnable is followed by at most one OnDisable, and repeated
    // calls do nothing.
    if (behaviour.m_enableNotified) {
        return;
    }
    behaviour.m_enableNotified = true;
    // Only a behaviour that had its Start rejoins here; a new one joins in RunStarts, so no update
    // comes before its Start.
    if (behaviour.m_started) {
        JoinPasses(behaviour);
    }
    Guard::Call(&behaviour, "OnEnable", [&] { behaviour.OnEnable(); });
    // Enabling, disabling and enabling again within one frame still leaves a single entry in the
    // queue.
    if (!behaviour.m_started && !behaviour.m_startPending) {
        behaviour.m_startPending = true;
        m_pendingStart.emplace_back(&behaviour);
    }
}

void World::Disable(Behaviour& behaviour) {
    if (!behaviour.m_enableNotified) {
        return;
    }
    behaviour.m_enableNotified = false;
    // Out of the passes before the hook runs, so a pass under way no longer reaches it.
    LeavePasses(behaviour);
    Guard::Call(&behaviour, "OnDisable", [&] { behaviour.OnDisable(); });
}

void World::OnActiveChanged(GameObject& object, bool active) {
    // Walked by index with the size read each time, because a hook may add components and move the
    // list. Those added are visited too, which is harmless as Activate does nothing twice.
    for (std::size_t i = 0; i < object.Components().size(); ++i) {
        Behaviour* b = AsBehaviour(object.Components()[i].get());
        if (!b) {
            continue;
        }
        if (active) {
            Activate(*b);
        } else if (b->m_awoken) {
            Disable(*b);
            // Deactivating the object stops routines; Disable alone leaves them running.
            m_services.Routines.StopAll(*b);
        }
    }
}

void World::Destroy(GameObject* object) {
    if (!object || object->m_destroyRequested) {
        return;
    }
    std::vector<GameObject*> subtree;
    CollectSubtree(*object, subtree);
    for (GameObject* o : subtree) {
        // Marking hides the subtree from Find at once, yet its behaviours stay in their passes
        // until DestroyMarked.
        o->m_destroyRequested = true;
        for (const auto& c : o->Components()) {
            c->m_destroyRequested = true;
        }
    }
    // Only the top is queued, as FreeObject collects the subtree again.
    m_destroyObjects.emplace_back(object);
}

void World::Destroy(Component* component) {
    if (!component || component->m_destroyRequested) {
        return;
    }
    if (component == &component->GetGameObject()->GetTransform()) {
        Log::Error("a Transform cannot be destroyed on its own; destroy '" +
                   component->GetGameObject()->Name() + "' instead");
        return;
    }
    component->m_destroyRequested = true;
    m_destroyComponents.emplace_back(component);
}

void World::Destroy(GameObject* object, double seconds) {
    if (object) {
        // Counts from the time last given to MarkDueDestructions: at 10, a delay of 2 makes the
        // object due in the first call with 12 or more.
        m_timedDestroys.emplace_back(object, m_gameTime + seconds);
    }
}

void World::MarkDueDestructions(double gameTime) {
    m_gameTime = gameTime;
    std::erase_if(m_timedDestroys, [&](const auto& timed) {
        GameObject* object = timed.first.Get();
        // Entries whose object is already gone are dropped early; Destroy ignores the null. It
        // only queues, so this list isn't changed while being filtered.
        if (object && timed.second > gameTime) {
            return false;
        }
        Destroy(object);
        return true;
    });
}

void World::DontDestroyOnLoad(GameObject* object) {
    if (!object) {
        return;
    }
    // The root's scene decides for the whole tree, because ReplaceActiveScene looks at roots
    // alone. A root without a scene is left without one.
    GameObject* root = object->GetTransform().Root()->GetGameObject();
    if (root->m_scene) {
        root->m_scene = m_persistentScene.get();
    }
}

// Destruction waits for the end of the frame so that a callback or message handler
// that destroys its own object (or anything else) returns into live objects.
// OnDestroy may destroy more, so the queues are drained until empty.
void World::DestroyMarked() {
    std::vector<Handle<GameObject>> objects;
    std::vector<Handle<Component>> components;
    while (!m_destroyObjects.empty() || !m_destroyComponents.empty()) {
        // Hooks queue further destructions into the emptied members while these lists are walked;
        // the next round picks them up.
        objects.swap(m_destroyObjects);
        components.swap(m_destroyComponents);
        for (const Handle<Component>& handle : components) {
            if (Component* c = handle.Get()) {
                FreeComponent(*c);
            }
        }
        for (const Handle<GameObject>& handle : objects) {
            if (GameObject* o = handle.Get()) {
                FreeObject(*o);
            }
        }
        // Emptied but not released, so the next swap hands the queues clean lists that keep their
        // storage.
        objects.clear();
        components.clear();
    }
    Compact();
}

void World::FreeComponent(Component& component) {
    if (Behaviour* b = AsBehaviour(&component)) {
        if (b->GetGameObject()->ActiveInHierarchy()) {
            Disable(*b);
        }
        // A behaviour that never woke gets no OnDestroy.
        if (b->m_awoken) {
            Guard::Call(b, "OnDestroy", [b] { b->OnDestroy(); });
        }
        // Stopped after OnDestroy, so that routines started in that hook end as well.
        m_services.Routines.StopAll(*b);
        ForgetBehaviour(*b);
        std::erase(component.GetGameObject()->m_contactReceivers, b);
    }
    auto& list = component.GetGameObject()->m_components;
    // Looked up only now, since the hooks may have added components and shifted the list. The
    // erase frees the component, so the reference is dead afterwards.
    list.erase(std::find_if(list.begin(), list.end(), [&](const auto& c) { return c.get() == &component; }));
}

void World::FreeObject(GameObject& root) {
    std::vector<GameObject*> subtree;
    CollectSubtree(root, subtree);
    std::vector<Behaviour*> behaviours;
    for (GameObject* o : subtree) {
        for (const auto& c : o->Components()) {
            if (Behaviour* b = AsBehaviour(c.get())) {
                behaviours.push_back(b);
            }
        }
    }
    // Every OnDisable of the tree comes before its first OnDestroy, and all of its objects still
    // exist during both rounds.
    for (Behaviour* b : behaviours) {
        Disable(*b);
    }
    for (Behaviour* b : behaviours) {
        if (b->m_awoken) {
            Guard::Call(b, "OnDestroy", [b] { b->OnDestroy(); });
        }
        m_services.Routines.StopAll(*b);
        ForgetBehaviour(*b);
    }
    // Must come before the objects are freed: the lookup needs their indices, and the holder lists
    // would otherwise keep dangling pointers.
    for (GameObject* o : subtree) {
        ForgetHolder(*o);
    }
    // Detached without the activation path: nothing of a dying tree wakes.
    root.GetTransform().DetachFromParent();
    // Children go before their parents.
    for (auto it = subtree.rbegin(); it != subtree.rend(); ++it) {
        // The slot stays as null, which keeps the other objects' indices valid until Compact.
        m_objects[(*it)->m_listIndex].reset();
    }
    m_needsCompact = true;
}

void World::ForgetBehaviour(Behaviour& behaviour) {
    // Harmless when Disable has already taken it out, as the lists ignore a serial they don't
    // hold.
    LeavePasses(behaviour);
    ForPassesOf(behaviour, [](PhaseList& pass) { pass.Release(); });
    m_behaviours[behaviour.m_listIndex] = nullptr;
    m_needsCompact = true;
}

template <class Act>
void World::ForPassesOf(const Behaviour& behaviour, Act act) {
    // m_hooks is a set of bits: a behaviour with Update and LateUpdate gets two calls of `act`,
    // one without frame hooks gets none.
    if (behaviour.m_hooks & FrameHook::FixedUpdate) {
        act(m_fixedPass);
    }
    if (behaviour.m_hooks & FrameHook::Update) {
        act(m_updatePass);
    }
    if (behaviour.m_hooks & FrameHook::LateUpdate) {
        act(m_latePass);
    }
}

void World::JoinPasses(Behaviour& behaviour) {
    ForPassesOf(behaviour, [&](PhaseList& pass) { pass.Add(behaviour, behaviour.m_serial); });
}

void World::LeavePasses(Behaviour& behaviour) {
    ForPassesOf(behaviour, [&](PhaseList& pass) { pass.Remove(behaviour.m_serial); });
}

void World::Compact() {
    // The passes come before the early return because merely disabling a behaviour leaves gaps in
    // them without setting m_needsCompact.
    m_fixedPass.Compact();
    m_updatePass.Compact();
    m_latePass.Compact();
    if (!m_needsCompact) {
        return;
    }
    m_needsCompact = false;
    std::erase(m_objects, nullptr);
    for (std::size_t i = 0; i < m_objects.size(); ++i) {
        m_objects[i]->m_listIndex = static_cast<std::uint32_t>(i);
    }
    // Must follow the renumbering, whose new indices it copies. With A, a gap and C, C moves from
    // 2 to 1 and its holder entries follow.
    CompactHolders();
    std::erase(m_behaviours, nullptr);
    for (std::size_t i = 0; i < m_behaviours.size(); ++i) {
        m_behaviours[i]->m_listIndex = static_cast<std::uint32_t>(i);
    }
}

void World::KeepHolders(const void* key, bool (*holds)(const Component&)) {
    // Asking again with a known key changes nothing; the new `holds` is ignored.
    if (HoldersOf(key)) {
        return;
    }
    if (m_holders.size() == MaxHolderLists) {
        throw std::logic_error("the world keeps at most " + std::to_string(MaxHolderLists) +
                               " lists of holders");
    }
    m_holders.push_back(HolderList{key, holds, {}});
    // Catches up on objects that exist already; OnAttached files later ones.
    for (const auto& object : m_objects) {
        if (object && std::ranges::any_of(object->Components(), [&](const auto& c) { return holds(*c); })) {
            AddHolder(m_holders.size() - 1, *object);
        }
    }
}

const World::HolderList* World::HoldersOf(const void* key) const {
    for (const HolderList& list : m_holders) {
        if (list.Key == key) {
            return &list;
        }
    }
    return nullptr;
}

// Objects keep their creation order in the world's list, and so the order of their indices.
void World::AddHolder(std::size_t list, GameObject& object) {
    const auto bit = static_cast<std::uint16_t>(1u << list);
    // One entry per object, however many of its components match. List 3 uses bit 8 of m_heldIn.
    if (object.m_heldIn & bit) {
        return;
    }
    object.m_heldIn |= bit;
    std::vector<Holder>& holders = m_holders[list].Holders;
    // An old object may gain its component late: with 2 and 7 listed, index 5 goes between them.
    const auto at = std::ranges::lower_bound(holders, object.m_listIndex, {}, &Holder::Index);
    holders.insert(at, Holder{object.m_listIndex, &object});
}

// The object's entries stay, empty, until the lists are compacted with the world's list.
void World::ForgetHolder(GameObject& object) {
    // Ends once the last bit is cleared, without looking at the lists after it.
    for (std::size_t list = 0; object.m_heldIn != 0; ++list) {
        const auto bit = static_cast<std::uint16_t>(1u << list);
        if (!(object.m_heldIn & bit)) {
            continue;
        }
        object.m_heldIn &= static_cast<std::uint16_t>(~bit);
        std::vector<Holder>& holders = m_holders[list].Holders;
        const auto at = std::ranges::lower_bound(holders, object.m_listIndex, {}, &Holder::Index);
        // The entry is sure to be found, because a set bit means it was inserted and Compact
        // changes both indices together.
        at->Object = nullptr;
    }
}

void World::CompactHolders() {
    for (HolderList& list : m_holders) {
        std::erase_if(list.Holders, [](const Holder& h) { return h.Object == nullptr; });
        for (Holder& holder : list.Holders) {
            holder.Index = holder.Object->m_listIndex;
        }
    }
}

std::optional<std::string> World::TakePendingSceneLoad() {
    // Hands the request over once; a second call gets nothing until another load is asked for.
    return std::exchange(m_pendingScene, std::nullopt);
}

void World::ReplaceActiveScene(std::string name) {
    for (const auto& object : m_objects) {
        if (object && !object->GetTransform().Parent() && object->m_scene == m_activeScene.get()) {
            Destroy(object.get());
        }
    }
    // Objects point at their scene, so the old one must outlive their OnDestroy hooks and is
    // replaced only afterwards.
    DestroyMarked();
    m_activeScene = std::make_unique<Scene>(std::move(name));
}

bool World::Findable(const GameObject* object, bool includeInactive, bool includeHidden) const {
    // Turns away empty slots and objects marked for destruction, though the latter live on until
    // the cleanup. Hidden objects are those without a scene.
    return object && !object->m_destroyRequested && (includeHidden || object->GetScene() != nullptr) &&
           (includeInactive || object->ActiveInHierarchy());
}

GameObject* World::Find(std::string_view name) const {
    // Among equal names the oldest active object wins, as the list is in creation order.
    for (const auto& object : m_objects) {
        if (Findable(object.get(), false, false) && object->Name() == name) {
            return object.get();
        }
    }
    return nullptr;
}

GameObject* World::FindWithTag(std::string_view tag) const {
    for (const auto& object : m_objects) {
        if (Findable(object.get(), false, false) && object->CompareTag(tag)) {
            return object.get();
        }
    }
    return nullptr;
}

std::size_t World::ObjectCount() const {
    // Counts objects marked for destruction until they are freed.
    return static_cast<std::size_t>(
        std::count_if(m_objects.begin(), m_objects.end(), [](const auto& o) { return o != nullptr; }));
}

// Start runs once, before a behaviour's first update, for everything enabled since the
// last frame, in creation order.
void World::RunStarts() {
    m_startBuffer.clear();
    m_startBuffer.reserve(m_pendingStart.capacity());
    // The queue takes over the emptied buffer with its room, so behaviours enabled by a Start wait
    // for the next call.
    m_startBuffer.swap(m_pendingStart);
    std::sort(m_startBuffer.begin(), m_startBuffer.end(), [](const auto& a, const auto& b) {
        const Behaviour* x = a.Get();
        const Behaviour* y = b.Get();
        // Freed behaviours count as serial 0, which gives the sort a consistent order; the loop
        // skips them.
        return (x ? x->m_serial : 0) < (y ? y->m_serial : 0);
    });
    for (const Handle<Behaviour>& handle : m_startBuffer) {
        Behaviour* b = handle.Get();
        if (!b) {
            continue;
        }
        // Cleared even if the behaviour was disabled meanwhile, so that enabling it later queues
        // it again.
        b->m_startPending = false;
        if (b->m_started || !b->m_enableNotified) {
            continue;
        }
        b->m_started = true;
        // Joins before Start runs: if Start disables the behaviour, Disable takes it out again,
        // whereas joining afterwards would put a disabled one back.
        JoinPasses(*b);
        Guard::Call(b, "Start", [b] { b->Start(); });
    }
}

// Each pass visits the started, enabled behaviours whose class overrides its hook, in
// creation order. One enabled during the pass is visited when its place is still ahead;
// one added during the pass waits for its Start.
void World::RunFixedUpdate() {
    m_fixedPass.Run<&Behaviour::FixedUpdate>("FixedUpdate");
}

void World::RunUpdate() {
    m_updatePass.Run<&Behaviour::Update>("Update");
}

void World::RunLateUpdate() {
    m_latePass.Run<&Behaviour::LateUpdate>("LateUpdate");
}

std::size_t World::PassSize(std::uint8_t hook) const {
    // Takes exactly one hook bit; a combination of hooks matches no case and throws.
    switch (hook) {
    case FrameHook::FixedUpdate:
        return m_fixedPass.Count();
    case FrameHook::Update:
        return m_updatePass.Count();
    case FrameHook::LateUpdate:
        return m_latePass.Count();
    default:
        throw std::invalid_argument("PassSize takes one frame hook, not " + std::to_string(hook));
    }
}

void World::SendApplicationFocus(bool hasFocus) {
    // The count is fixed beforehand, so behaviours made by a hook are not told. The index walk
    // survives growth of the list, and freed ones show up as null.
    const std::size_t count = m_behaviours.size();
    for (std::size_t i = 0; i < count; ++i) {
        Behaviour* b = m_behaviours[i];
        if (b && b->m_awoken && b->m_enableNotified) {
            Guard::Call(b, "OnApplicationFocus", [&] { b->OnApplicationFocus(hasFocus); });
        }
    }
}

} // namespace engine

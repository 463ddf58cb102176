// The behaviour of one pooled copy, made by the class factory from the copy's tag when
// its element is made. The pool tells it when the copy was rebuilt from a new template,
// spawned, or returned.
#pragma once

struct PrefabElement;

class PrefabPackage {
public:
    explicit PrefabPackage(PrefabElement* element) : m_element(element) {}
    virtual ~PrefabPackage() = default;
    PrefabPackage(const PrefabPackage&) = delete;
    PrefabPackage& operator=(const PrefabPackage&) = delete;

    // The element's index in its pool.
    int Id() const;

    // The element's copy was rebuilt from a new template; rebind to it.
    virtual void UpdatePackage(PrefabElement* newElement) = 0;
    // The element was just spawned and its copy activated.
    virtual void UsePackage() = 0;
    // The element was just returned: its copy deactivated and back under the pool.
    virtual void ResetPackage() = 0;

protected:
    PrefabElement* m_element;
};

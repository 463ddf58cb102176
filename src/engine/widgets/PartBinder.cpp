/*
 * Looks up parts under a layout root and gathers the faults as text, so that one failure can name
 * them all. A PartBinder owns the list; its own scope and the scopes made from it by At and Rows
 * hold a pointer into it, so the binder must outlive them. Check comes last, after the parts have
 * been asked for, since it throws on what has been noted so far.
 */
#include "engine/widgets/PartBinder.h"

#include "engine/assets/ContentError.h"

#include <algorithm>

namespace engine {
namespace {

std::string Joined(const std::string& place, std::string_view path) {
    if (path.empty()) {
        return place;
    }
    return place.empty() ? std::string(path) : place + "/" + std::string(path);
}

} // namespace

PartScope::PartScope(GameObject* object, std::string path, std::vector<std::string>& faults)
    : m_object(object), m_path(std::move(path)), m_faults(&faults) {}

PartScope PartScope::At(std::string_view path) const {
    // Under a missing part the new scope holds null, and Find and Fault then return early: one
    // missing parent gives one fault, not one more for each part below it.
    return PartScope(Find(path, true), Joined(m_path, path), *m_faults);
}

std::vector<PartScope> PartScope::Rows(std::string_view path, int count) const {
    std::vector<PartScope> rows;
    const GameObject* list = Find(path, true);
    if (!list) {
        return rows;
    }
    const Transform& transform = list->GetTransform();
    const int have = std::min(count, transform.ChildCount());
    if (have < count) {
        Fault(path, "has " + std::to_string(have) + " of its " + std::to_string(count) + " rows");
    }
    const std::string place = Joined(m_path, path);
    rows.reserve(static_cast<std::size_t>(have));
    for (int i = 0; i < have; ++i) {
        GameObject* row = transform.GetChild(i)->GetGameObject();
        rows.push_back(PartScope(row, Joined(place, row->Name()), *m_faults));
    }
    return rows;
}

GameObject* PartScope::Find(std::string_view path, bool required) const {
    if (!m_object) {
        return nullptr;
    }
    GameObject* found = path.empty() ? m_object : m_object->FindChild(path);
    if (!found && required) {
        Fault(path, "is missing");
    }
    return found;
}

void PartScope::Fault(std::string_view path, const std::string& problem) const {
    if (!m_object) {
        return;
    }
    std::string fault = "'" + Joined(m_path, path) + "' " + problem;
    // A part asked for twice is listed once.
    if (std::find(m_faults->begin(), m_faults->end(), fault) == m_faults->end()) {
        m_faults->push_back(std::move(fault));
    }
}

PartBinder::PartBinder(GameObject* root, std::string layout)
    : PartScope(root, root ? root->Name() : std::string(), partbinder::Faults::List),
      m_layout(std::move(layout)) {
    // Fault stays silent on a null object, so this one goes into the list directly.
    if (!root) {
        List.push_back("its root is missing");
    }
}

void PartBinder::Check() const {
    if (List.empty()) {
        return;
    }
    std::string text = m_layout + ": the layout's parts are not all there: ";
    for (std::size_t i = 0; i < List.size(); ++i) {
        text += (i == 0 ? "" : ", ") + List[i];
    }
    throw ContentError(text);
}

} // namespace engine

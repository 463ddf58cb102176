// A loaded scene: its name and the root objects that belong to it. The world holds
// the active scene and the scene of objects that survive scene loads.
#pragma once

#include <string>

namespace engine {

class Scene {
public:
    explicit Scene(std::string name) : m_name(std::move(name)) {}
    const std::string& Name() const { return m_name; }

private:
    std::string m_name;
};

} // namespace engine

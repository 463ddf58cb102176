// The tables behind the class factory: creators of one family's classes, by a small key
// (an enumeration value) or by a name tried in the order the names were added. The
// subsystem that owns a class registers it at boot; the family's base and the creators'
// arguments may be known here by name only.
#pragma once

#include <cstddef>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

template <class Base, class... Args>
class CreatorTable {
public:
    using Creator = std::unique_ptr<Base> (*)(Args...);

    // A second class for one key is a programming error.
    template <class Concrete>
    void Register(int key) {
        Put(key, [](Args... args) -> std::unique_ptr<Base> {
            return std::make_unique<Concrete>(std::forward<Args>(args)...);
        });
    }
    // The class for keys that have none of their own.
    template <class Concrete>
    void RegisterFallback() {
        m_fallback = [](Args... args) -> std::unique_ptr<Base> {
            return std::make_unique<Concrete>(std::forward<Args>(args)...);
        };
    }
    // The key's creator, else the fallback, else null.
    Creator Find(int key) const {
        if (key >= 0 && static_cast<std::size_t>(key) < m_creators.size() && m_creators[key]) {
            return m_creators[key];
        }
        return m_fallback;
    }

private:
    void Put(int key, Creator creator) {
        if (key < 0) {
            throw std::out_of_range("a class registered for key " + std::to_string(key));
        }
        if (static_cast<std::size_t>(key) >= m_creators.size()) {
            m_creators.resize(static_cast<std::size_t>(key) + 1, nullptr);
        }
        if (m_creators[key]) {
            throw std::logic_error("two classes registered for key " + std::to_string(key));
        }
        m_creators[key] = creator;
    }

    std::vector<Creator> m_creators;
    Creator m_fallback = nullptr;
};

template <class Base, class... Args>
class NamedCreatorList {
public:
    using Creator = std::unique_ptr<Base> (*)(Args...);

    template <class Concrete>
    void Register(std::string name) {
        m_entries.emplace_back(std::move(name), [](Args... args) -> std::unique_ptr<Base> {
            return std::make_unique<Concrete>(std::forward<Args>(args)...);
        });
    }
    template <class Concrete>
    void RegisterFallback() {
        m_fallback = [](Args... args) -> std::unique_ptr<Base> {
            return std::make_unique<Concrete>(std::forward<Args>(args)...);
        };
    }
    // The first entry of that name, else the fallback, else null.
    Creator Find(std::string_view name) const {
        for (const auto& [entryName, creator] : m_entries) {
            if (entryName == name) {
                return creator;
            }
        }
        return m_fallback;
    }

private:
    std::vector<std::pair<std::string, Creator>> m_entries;
    Creator m_fallback = nullptr;
};

// The broad phase's tree answers every box query with exactly the items whose bounds meet
// the box, however the items came and went: in order along a line, scattered, removed and
// put back elsewhere.
#include "engine/physics/BoundsTree.h"

#include <algorithm>
#include <array>
#include <gtest/gtest.h>
#include <random>
#include <vector>

namespace {

// The tree only hands items back; these stand-ins are never used as colliders.
std::array<char, 600> g_marks;

// The address of mark i serves as the item's identity. i must stay below the 600 marks; the
// largest case uses 500.
engine::Collider* Item(std::size_t i) {
    return static_cast<engine::Collider*>(static_cast<void*>(&g_marks[i]));
}

enum class Order { AlongALine, Scattered };

struct TreeCase {
    const char* Name;
    Order Placing;
    std::size_t Count;
};

class TreeWorld {
public:
    explicit TreeWorld(unsigned seed) : m_random(seed) {}

    // Boxes are 0.2 to 1.2 wide in x and y and 0.2 to 2.2 long in z. On the line their corners are
    // only 0.6 apart, so neighbours often overlap. Each call advances the shared generator, so a
    // box depends on the calls made before it.
    engine::Bounds RandomBox(Order order, std::size_t i) {
        std::uniform_real_distribution<float> unit(0.0f, 1.0f);
        const glm::vec3 size{0.2f + unit(m_random), 0.2f + unit(m_random), 0.2f + 2.0f * unit(m_random)};
        const glm::vec3 corner = order == Order::AlongALine
                                     ? glm::vec3(0.0f, 0.0f, static_cast<float>(i) * 0.6f)
                                     : glm::vec3(unit(m_random), unit(m_random), unit(m_random)) * 50.0f;
        return {corner, corner + size};
    }

    // Item i must not be in the tree already: its old proxy would be overwritten and that entry
    // could no longer be removed.
    void Put(std::size_t i, const engine::Bounds& box) {
        m_boxes.resize(std::max(m_boxes.size(), i + 1));
        m_proxies.resize(m_boxes.size(), engine::BoundsTree::None);
        m_boxes[i] = box;
        m_proxies[i] = m_tree.Insert(box, Item(i));
    }

    // The box stays in m_boxes, but the cleared proxy makes Holds false, which keeps the item out
    // of the expected results.
    void Take(std::size_t i) {
        m_tree.Remove(m_proxies[i]);
        m_proxies[i] = engine::BoundsTree::None;
    }

    bool Holds(std::size_t i) const {
        return i < m_proxies.size() && m_proxies[i] != engine::BoundsTree::None;
    }

    // What the tree finds against what a look at every item finds.
    void ExpectQueriesMatch(Order order) {
        for (int q = 0; q < 40; ++q) {
            // Steps of 13 spread the queries along the line, up to index 390 at z = 234, then
            // wrap: q = 31 gives 403 % 400 = 3.
            const engine::Bounds box = RandomBox(order, static_cast<std::size_t>(q) * 13 % 400);
            std::vector<engine::Collider*> found;
            m_tree.Query(box, [&](engine::Collider* item) { found.push_back(item); });
            std::vector<engine::Collider*> expected;
            for (std::size_t i = 0; i < m_boxes.size(); ++i) {
                if (Holds(i) && m_boxes[i].Intersects(box)) {
                    expected.push_back(Item(i));
                }
            }
            // The tree may report items in any order, so both lists are sorted. An item reported
            // twice still fails, as sorting keeps duplicates.
            std::sort(found.begin(), found.end());
            std::sort(expected.begin(), expected.end());
            ASSERT_EQ(found, expected) << "query " << q;
        }
    }

private:
    std::mt19937 m_random;
    engine::BoundsTree m_tree;
    std::vector<engine::Bounds> m_boxes;
    std::vector<std::int32_t> m_proxies;
};

TEST(BoundsTree, QueriesFindExactlyTheItemsTheyMeet) {
    const TreeCase cases[] = {
        {"one item", Order::Scattered, 1},
        {"two items", Order::AlongALine, 2},
        {"a track along z", Order::AlongALine, 500},
        {"a scattered crowd", Order::Scattered, 500},
    };
    for (const TreeCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TreeWorld world(7);
        for (std::size_t i = 0; i < c.Count; ++i) {
            world.Put(i, world.RandomBox(c.Placing, i));
        }
        world.ExpectQueriesMatch(c.Placing);
        for (std::size_t i = 0; i < c.Count; i += 3) {
            world.Take(i);
        }
        world.ExpectQueriesMatch(c.Placing);
        // The removed third comes back scattered even in the line cases, so the tree then holds
        // both kinds of placing.
        for (std::size_t i = 0; i < c.Count; i += 3) {
            world.Put(i, world.RandomBox(Order::Scattered, i));
        }
        for (std::size_t i = 1; i < c.Count; i += 2) {
            world.Take(i);
            // Another index gives another place on the line: of 500 items, item 1 moves to index
            // 7, from z = 0.6 to z = 4.2.
            world.Put(i, world.RandomBox(c.Placing, (i * 7) % c.Count));
        }
        world.ExpectQueriesMatch(c.Placing);
        // Every item is held again by now, so this empties the tree and the last queries must find
        // nothing.
        for (std::size_t i = 0; i < c.Count; ++i) {
            world.Take(i);
        }
        world.ExpectQueriesMatch(c.Placing);
    }
}

} // namespace

#include "engine/physics/BoundsTree.h"

#include <algorithm>

namespace engine {
namespace {

float Area(const Bounds& b) {
    const glm::vec3 d = b.Size();
    return 2.0f * (d.x * d.y + d.y * d.z + d.z * d.x);
}

} // namespace

std::int32_t BoundsTree::Allocate() {
    if (m_free == None) {
        m_nodes.emplace_back();
        return static_cast<std::int32_t>(m_nodes.size() - 1);
    }
    const std::int32_t index = m_free;
    m_free = At(index).Parent;
    At(index) = Node{};
    return index;
}

void BoundsTree::Free(std::int32_t index) {
    At(index).Parent = m_free;
    At(index).Height = -1;
    m_free = index;
}

void BoundsTree::Reserve(std::size_t leaves) {
    // A tree of n leaves has n - 1 branches, and a query's stack never holds more than all.
    // Grown by doubling, so that a scene's colliders joining one by one copy little.
    const std::size_t nodes = 2 * leaves;
    if (m_nodes.capacity() < nodes) {
        m_nodes.reserve(std::max(nodes, 2 * m_nodes.capacity()));
    }
    if (m_stack.capacity() < nodes) {
        m_stack.reserve(std::max(nodes, 2 * m_stack.capacity()));
    }
}

std::int32_t BoundsTree::Insert(const Bounds& fat, Collider* item) {
    const std::int32_t leaf = Allocate();
    At(leaf).Box = fat;
    At(leaf).Item = item;
    InsertLeaf(leaf);
    return leaf;
}

void BoundsTree::Remove(std::int32_t proxy) {
    RemoveLeaf(proxy);
    Free(proxy);
}

// Goes down towards the sibling whose bounds grow least, pairs the leaf with it under a
// new parent and refits the way back up.
void BoundsTree::InsertLeaf(std::int32_t leaf) {
    if (m_root == None) {
        m_root = leaf;
        At(leaf).Parent = None;
        return;
    }
    const Bounds box = At(leaf).Box;
    std::int32_t index = m_root;
    while (At(index).Left != None) {
        const Node& node = At(index);
        const float area = Area(node.Box);
        const float combined = Area(node.Box.Merged(box));
        const float here = 2.0f * combined;
        const float inherited = 2.0f * (combined - area);
        const auto descend = [&](std::int32_t child) {
            const Node& c = At(child);
            const float grown = Area(c.Box.Merged(box));
            return (c.Left == None ? grown : grown - Area(c.Box)) + inherited;
        };
        const float left = descend(node.Left);
        const float right = descend(node.Right);
        if (here < left && here < right) {
            break;
        }
        index = left < right ? node.Left : node.Right;
    }
    const std::int32_t sibling = index;
    const std::int32_t oldParent = At(sibling).Parent;
    const std::int32_t parent = Allocate();
    Node& p = At(parent);
    p.Parent = oldParent;
    p.Box = At(sibling).Box.Merged(box);
    p.Height = At(sibling).Height + 1;
    p.Left = sibling;
    p.Right = leaf;
    if (oldParent == None) {
        m_root = parent;
    } else if (At(oldParent).Left == sibling) {
        At(oldParent).Left = parent;
    } else {
        At(oldParent).Right = parent;
    }
    At(sibling).Parent = parent;
    At(leaf).Parent = parent;
    Refit(parent);
}

void BoundsTree::RemoveLeaf(std::int32_t leaf) {
    if (leaf == m_root) {
        m_root = None;
        return;
    }
    const std::int32_t parent = At(leaf).Parent;
    const std::int32_t grand = At(parent).Parent;
    const std::int32_t sibling = At(parent).Left == leaf ? At(parent).Right : At(parent).Left;
    Free(parent);
    At(sibling).Parent = grand;
    if (grand == None) {
        m_root = sibling;
        return;
    }
    if (At(grand).Left == parent) {
        At(grand).Left = sibling;
    } else {
        At(grand).Right = sibling;
    }
    Refit(grand);
}

void BoundsTree::Refit(std::int32_t index) {
    while (index != None) {
        index = Balance(index);
        Node& node = At(index);
        node.Height = 1 + std::max(At(node.Left).Height, At(node.Right).Height);
        node.Box = At(node.Left).Box.Merged(At(node.Right).Box);
        index = node.Parent;
    }
}

// When one child is more than one level taller than the other, lifts it above its parent.
std::int32_t BoundsTree::Balance(std::int32_t index) {
    const Node& node = At(index);
    if (node.Left == None || node.Height < 2) {
        return index;
    }
    const std::int32_t lean = At(node.Right).Height - At(node.Left).Height;
    if (lean > 1) {
        return Rotate(index, node.Right, true);
    }
    if (lean < -1) {
        return Rotate(index, node.Left, false);
    }
    return index;
}

// `up`, a child of `top`, takes its place; `top` keeps its other child and takes the lower
// of up's children, up keeps the taller one. Returns the node now in top's place.
std::int32_t BoundsTree::Rotate(std::int32_t top, std::int32_t up, bool upIsRight) {
    Node& a = At(top);
    Node& b = At(up);
    const std::int32_t first = b.Left;
    const std::int32_t second = b.Right;
    b.Parent = a.Parent;
    a.Parent = up;
    if (b.Parent == None) {
        m_root = up;
    } else if (At(b.Parent).Left == top) {
        At(b.Parent).Left = up;
    } else {
        At(b.Parent).Right = up;
    }
    const bool firstTaller = At(first).Height > At(second).Height;
    const std::int32_t kept = firstTaller ? first : second;
    const std::int32_t given = firstTaller ? second : first;
    b.Left = top;
    b.Right = kept;
    (upIsRight ? a.Right : a.Left) = given;
    At(given).Parent = top;
    a.Box = At(a.Left).Box.Merged(At(a.Right).Box);
    a.Height = 1 + std::max(At(a.Left).Height, At(a.Right).Height);
    b.Box = a.Box.Merged(At(kept).Box);
    b.Height = 1 + std::max(a.Height, At(kept).Height);
    return up;
}

} // namespace engine

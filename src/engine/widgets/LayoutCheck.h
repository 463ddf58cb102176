// Checks that a screen layout (an object tree from "Layouts/<Name>") has the children
// its screen looks up, so that a broken layout stops at load with every missing path
// named instead of failing later. Screens call it right after building their layout.
#pragma once

#include <initializer_list>
#include <string_view>

namespace engine {

class GameObject;

class LayoutCheck {
public:
    // A path of child names separated by "/", where "#<n>" stands for child n
    // ("Top/CoinLabel", "#0/ThemeSelectScroll", "#2"). Inactive children count.
    static GameObject* Find(const GameObject& root, std::string_view path);

    // Throws a ContentError naming the layout file and the full path of every missing child.
    static void Require(const GameObject& root, std::string_view layoutFile,
                        std::initializer_list<std::string_view> paths);
    // The child at `path`; a ContentError naming the file and the path when it is missing.
    static GameObject& Get(const GameObject& root, std::string_view layoutFile, std::string_view path);
};

} // namespace engine

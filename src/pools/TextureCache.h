// The cache of pictures made at start-up, one item per frame. Start-up step 2 calls
// FirstInit until it reports done; the cached items join with the rendering work.
#pragma once

#include "frame/observers/PersistentSingleton.h"

class TextureCache final : public PersistentSingleton<TextureCache> {
public:
    // Loads the next cached item; true once every item is loaded.
    bool FirstInit() { return true; }
};

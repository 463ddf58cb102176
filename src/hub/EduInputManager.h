// The hub's input, made when the hub driver starts and ticked every frame while the hub
// runs: the platform's back key becomes OnClickAndroidBackButton, even while a finger is
// on the screens. The hub's swipes and taps come with the hub's world.
#pragma once

class EduInputManager {
public:
    void Update();
};

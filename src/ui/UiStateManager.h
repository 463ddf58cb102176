// The screen state that the screens share, made once at start-up by the state holder:
// a language refresh under way (true until the end of the frame that began it), the
// poster the hub screen may offer, and whether the splash has finished its animation
// (kept so that the hub, which may start listening later, still learns of it).
#pragma once

class UiStateManager {
public:
    void ChangeLanguageStart() { IsChangeingLanguage = true; }
    void ChangeLanguageEnd() { IsChangeingLanguage = false; }

    bool IsChangeingLanguage = false;
    // 0 to 4 offer that share poster; any other value offers none.
    int NextShowPosterId = -1;
    bool HasFinishShowFirstLoading = false;
};

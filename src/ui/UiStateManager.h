// The screen state shared by the screens: a language change under way and the next poster.
#pragma once

class UiStateManager {
public:
    bool IsChangeingLanguage = false;
    int NextShowPosterId = 0;
};

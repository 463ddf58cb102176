#include "data/GameData.h"

#include "engine/Engine.h"

GameData::GameData() {
    engine::PrefStore& store = engine::Engine::Current().Prefs();
    HasFinishTutorial = store.GetInt("HasFinishTutorial", 0) > 0;
    StartCharacterId = store.GetInt("StartCharacter", 0);
    StartThemeId = store.GetInt("StartTheme", 0);
}

#include "support/BareGame.h"

#include "game/GameBoot.h"

namespace {

engine::EngineSettings Settings(const TempDir& data) {
    engine::EngineSettings settings;
    settings.ContentRoot = TAGALONG_CONTENT_DIR;
    settings.GeneratedRoot = TAGALONG_GENERATED_DIR;
    settings.DataPath = data.Path();
    return settings;
}

} // namespace

BareGame::BareGame() : m_engine(Settings(m_data)), m_game(AttachGame(m_engine)) {}

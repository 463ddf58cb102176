/*
 * Builds the world with FatalGuards off, then attaches the game to it.
 */
#include "support/BareGame.h"

namespace {

TestWorld::Options Quiet() {
    TestWorld::Options options;
    options.FatalGuards = false;
    return options;
}

} // namespace

BareGame::BareGame() : m_world(Quiet()), m_game(m_world.AttachGame()) {}

// Where the player's files live: the persistent data directory.
// The game's services ask it where to keep the preference store; tests and the --data-dir
// option point it somewhere else.
#pragma once

#include <filesystem>

namespace engine {

// The override if set, else $TAGALONG_DATA_DIR if set and non-empty, else SDL's preference
// folder for Tagalong, else $HOME/.local/share/Tagalong. The directory is created if missing.
std::filesystem::path PersistentDataPath();

// Makes path the persistent data directory; an empty path clears the override.
void SetPersistentDataPath(std::filesystem::path path);

} // namespace engine

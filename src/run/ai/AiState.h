// What a shown character's AI is doing: standing shown, running ahead, shot down, running
// away, hidden, or caught into the queue. The AI and the character element read it.
#pragma once

enum class AiType { Static, Dynamics };

enum class AiState { StaticShow, Crazy, Dizzy, RunArray, Hide, Cached };

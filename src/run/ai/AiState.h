// What a shown character's AI is doing: standing shown, running ahead, shot down, running
// away, hidden, or caught into the queue, and how far along a dodge it is. The AI and the
// character element read it.
#pragma once

// Static: a found character, which only stands; Dynamics: a not-found one, which runs.
enum class AiType { Static, Dynamics };

enum class AiState { StaticShow, Crazy, Dizzy, RunArray, Hide, Cached };

// The steps of a sideways dodge while the character runs ahead of the leader.
enum class AiCrazyState { Normal, ReadyForAvoid, StartAvoid, Avoid };

// Why a character leaves the queue.
#pragma once

enum class CharacterQueueMinusType { CharacterDead, CharacterSaved };

// The phases of a buff's state machine. Start, start of recovery and end last one frame
// each; BuffStop is the resting state. The buffs and the buff manager use them.
#pragma once

enum class BuffState { BuffStart, BuffFiring, BuffKeep, BuffStartRecovery, BuffRecovery, BuffEnd, BuffStop };

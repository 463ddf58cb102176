// Whether a sound request starts a sound or stops it.
#pragma once

enum class AudioChangeType { AudioAdd, AudioRemove };

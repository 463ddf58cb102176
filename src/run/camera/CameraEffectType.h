// The full-screen effects the run camera can show; the run shows none of them today.
// CameraEffect keeps the one showing.
#pragma once

enum class CameraEffectType { NoCameraEffect, PixeEffect, CameraEffectTypeNumber };

// The game's short sounds: clicks, pick-ups, hits, the buff sparkles and voices, the
// jingles and stings, and the soft running patter that loops under a running character.
// Each renders into a buffer as long as its recipe says.
#pragma once

#include "Buffer.h"
#include "Rng.h"

namespace sounds {

void Click(Buffer& out, Rng& rng);
void CoinDing(Buffer& out, Rng& rng);
void PickUpChirp(Buffer& out, Rng& rng);
void StoneThud(Buffer& out, Rng& rng);
void KnockOutSlide(Buffer& out, Rng& rng);
void RunningPatter(Buffer& out, Rng& rng);
void GoWhoosh(Buffer& out, Rng& rng);
void PauseBlip(Buffer& out, Rng& rng);
void GameOverSting(Buffer& out, Rng& rng);
void StartFanfare(Buffer& out, Rng& rng);

void BuffStartSparkle(Buffer& out, Rng& rng);
void BuffEndSparkle(Buffer& out, Rng& rng);
void ShrinkSqueak(Buffer& out, Rng& rng);
void SpeedWhoosh(Buffer& out, Rng& rng);
void WaterBubbles(Buffer& out, Rng& rng);
void ClonePops(Buffer& out, Rng& rng);

void ReliveArpeggio(Buffer& out, Rng& rng);
void UfoWarble(Buffer& out, Rng& rng);
void LevelUpFanfare(Buffer& out, Rng& rng);
void UnlockChime(Buffer& out, Rng& rng);
void PartyJingle(Buffer& out, Rng& rng);

} // namespace sounds

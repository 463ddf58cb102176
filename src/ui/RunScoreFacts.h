// What the end-of-run screens read of the run, which lives beside the screens and out of
// their sight: the coin doubling, whether a forced relive ad failed, the record cache and
// the characters found in this run. The game points the screens at the run when it boots.
#pragma once

#include <vector>

struct RunScoreFacts {
    bool TwiceScore = false;
    // Cleared when a forced relive ad failed: the scored missions then pay nothing.
    bool WatchMustReliveAd = true;
    bool HasRecordCache = false;
    // The characters found in this run, in the order found; null before any run.
    const std::vector<int>* SaveCharacterList = nullptr;

    using Source = RunScoreFacts (*)();
    // Set by the game at boot.
    static void SetSource(Source source);
    // The facts of the current run; the defaults when no source is set.
    static RunScoreFacts Read();
};

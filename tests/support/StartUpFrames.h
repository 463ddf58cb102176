// The frames the shipped texture cache adds to start-up, for tests that step to a given
// start-up step: step 2 calls the cache once a frame, and every group start and every
// picture takes one call before the call that reports done.
#pragma once

int TextureCacheLoadingFrames();

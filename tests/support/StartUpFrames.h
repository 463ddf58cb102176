// The frames the shipped content adds to start-up, for tests that step to a given
// start-up step: step 2 calls the texture cache once a frame, and every group start and
// every picture takes one call before the call that reports done; step 10 builds one
// screen layer a call, each configured layer one call before the call that reports done.
#pragma once

int TextureCacheLoadingFrames();
int UiLayerBuildingFrames();

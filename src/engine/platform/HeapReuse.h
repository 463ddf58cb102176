// How the process's heap treats large blocks while the game draws. Mesa's software renderer
// takes a fresh block for the vertices of every draw and frees it at once; the window backend
// calls this before it makes its GL context, so that those blocks come from heap memory the
// last frame used instead of pages mapped anew (and faulted in) every frame.
#pragma once

namespace engine {

// Keeps freed large blocks in the heap for the next request; a no-op outside glibc.
void KeepLargeBlocksInHeap();

} // namespace engine

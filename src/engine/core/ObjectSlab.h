// The memory engine objects (game objects and their components) live in: cells of a few
// sizes cut from large blocks, so that objects made one after another lie side by side and
// a frame's passes walk memory in order. Object's own new and delete are the only callers.
#pragma once

#include <cstddef>

namespace engine::ObjectSlab {

// The largest object the slab holds; larger ones come from the general heap.
inline constexpr std::size_t LargestCell = 1024;

// A 16-byte aligned cell of at least `size` bytes, rounded up to a multiple of 16. A cell
// freed earlier is handed out again first, the most recently freed first.
void* Allocate(std::size_t size);
// Gives back a cell that Allocate handed out for the same `size`.
void Free(void* cell, std::size_t size) noexcept;

} // namespace engine::ObjectSlab

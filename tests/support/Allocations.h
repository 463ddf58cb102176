// Counts heap allocations made by a piece of work: the test binary replaces the global
// allocator with a counting one, so allocation-free paths can be proven.
#pragma once

#include <functional>

long AllocationsDuring(const std::function<void()>& work);

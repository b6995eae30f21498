#pragma once

#include <cstdint>

// How often this program has called `new`.
uint64_t AllocationCount();

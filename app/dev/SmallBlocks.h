#pragma once
// The blocks of a short tool run that builds a hotel and plays a level: once enabled,
// operator new takes the small ones (up to 4 KiB, nearly all of the run's) from slabs of
// one size each, and operator delete puts them back on their size's list, a few
// instructions each instead of the general allocator's search of its bins. The slabs
// lie in one range reserved at enabling, backed by huge pages as they are first used;
// blocks from before, larger ones and those past the range's end are the allocator's.

namespace Dev {

// Reserves the range and turns the slabs on for the rest of the process; false when
// the range cannot be had (blocks then stay the allocator's).
bool EnableSmallBlocks();

}  // namespace Dev

#pragma once
// SDL's memory for large blocks (a page's pixels, a decoded picture): each mapped on its
// own, and those the window's thread frees kept a while for its next ones. A page's
// texture then takes the memory its decoded pixels (freed after the page before) leave,
// already touched: the first touch of fresh memory costs a fault a small page, which on
// a virtual machine made a 4 MB page's texture take about 5 ms of the frame that made it
// (the decoding threads take fresh memory, off the frames). Smaller blocks, and any
// block SDL had before, go to SDL's own functions.

#include <cstddef>

namespace Platform::LargeBlocks {

// Installs the functions once, before the first window starts SDL's video.
void InstallForSdl();

// The functions themselves (SDL_malloc and its kin once installed).
void* Allocate(std::size_t size);
void* AllocateZeroed(std::size_t count, std::size_t size);
void* Reallocate(void* block, std::size_t size);
void Free(void* block);

// Whether a block is one of the large ones.
bool IsLarge(const void* block);

}  // namespace Platform::LargeBlocks

#pragma once
// SDL's pixel buffers of a megabyte or more made on the window's thread (an atlas
// page's texture) take the memory of such buffers freed before (the page decoded on a
// worker, freed once its texture is made) instead of fresh memory: SDL zeroes a texture
// as it makes it, and on fresh memory most of that cost was the thousand page faults of
// a 4 MB page (3-4 ms of the frame that made it, under a millisecond on memory in use).
// A few freed buffers are kept; every block stays the C library's, so SDL frees blocks
// made before and after alike.

namespace Platform {

// Installs SDL's memory functions once, the calling thread being the window's; later
// calls do nothing.
void ReuseLargeSdlBuffers();

}  // namespace Platform

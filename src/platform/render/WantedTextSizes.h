#pragma once
// The sizes a popup read ahead will draw its texts at, named as its template is kept,
// so that the window opens each face at its size (and shapes a first text with it) at
// the end of a frame with room, instead of inside the popup's first frame: a face's
// first text at a size costs a few tenths of a millisecond, its later ones little.

#include <string>
#include <vector>

namespace Platform {

struct WantedTextSize {
    std::string fontFile;  // the face's file
    float em = 1;          // the face's ascent plus descent, in ems
    int pixelHeight = 0;   // the quad's height on screen, as the window draws it
    std::string sample;    // a text it will show (may be empty)
};

// The face size whose ascent-to-descent height (em) fills a text quad pixelHeight high.
int FaceSizeFor(int pixelHeight, float em);

// Queues a face's size; one queued already (the same file and height) is skipped.
void WantTextSize(WantedTextSize wanted);
// The sizes wanted since the last call, in the order wanted.
std::vector<WantedTextSize> TakeWantedTextSizes();

}  // namespace Platform

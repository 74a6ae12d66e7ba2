#pragma once
// What the drawing subcommands share: frames run at a fixed step, kept as draw
// lists and, when a picture is asked for, drawn in an offscreen software window.

#include <memory>
#include <string>
#include <vector>

#include "platform/render/RenderPhase.h"

namespace Platform {
class Window;
class RecordingRenderBackend;
}  // namespace Platform

namespace Dev {

class OffscreenFrames {
public:
    // Sets the screen size and takes the render phase; `withWindow` opens the window
    // that the picture is saved from.
    OffscreenFrames(int width, int height, bool withWindow);
    ~OffscreenFrames();

    // Runs `count` frames of 1/30 s.
    void Run(int count);
    // Saves the last frame to `picture` (when given) and writes the last draw list to
    // `drawList` ("-", or no picture and no file: standard output); 1 when the list
    // cannot be written.
    int Write(const std::string& picture, const std::string& drawList);

    std::size_t quads() const;

private:
    std::unique_ptr<Platform::Window> window;
    std::unique_ptr<Platform::RecordingRenderBackend> recorder;
};

}  // namespace Dev

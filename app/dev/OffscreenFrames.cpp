/*
 * Runs the game's frames with a recorder as the render phase's backend, so the last draw list can
 * be counted or written out. With a window, the recorder also gets the window's backend, and the
 * picture is saved from that window. The constructor sets this up, Run advances the frames, and
 * Write and quads read what the last one left.
 */
#include "dev/OffscreenFrames.h"

#include <cstdio>
#include <fstream>

#include "platform/camera/Screen.h"
#include "platform/render/DrawList.h"
#include "platform/render/RecordingRenderBackend.h"
#include "platform/time/FrameLoop.h"
#include "platform/window/Window.h"

namespace Dev {

OffscreenFrames::OffscreenFrames(int width, int height, bool withWindow) {
    Platform::Screen::SetSize(width, height);
    if (withWindow) {
        Platform::WindowOptions options;
        options.width = width;
        options.height = height;
        options.vsync = false;
        options.software = true;
        window = std::make_unique<Platform::Window>(options);
    }
    recorder = std::make_unique<Platform::RecordingRenderBackend>(window ? &window->backend() : nullptr);
    Platform::RenderPhase::SetBackend(recorder.get());
}

// Detached first, because the recorder is destroyed right after this body and the render phase
// would keep a pointer to it.
OffscreenFrames::~OffscreenFrames() { Platform::RenderPhase::SetBackend(nullptr); }

void OffscreenFrames::Run(int count) {
    for (int frame = 1; frame <= count; ++frame) {
        if (window) window->PollEvents();
        Platform::FrameLoop::RunFrame(1.0f / 30);
    }
}

std::size_t OffscreenFrames::quads() const { return recorder->last.size(); }

int OffscreenFrames::Write(const std::string& picture, const std::string& drawList) {
    if (window) window->SaveScreenshot(picture);
    const std::string text = Platform::DrawListText(recorder->last);
    // A picture with an empty list path takes neither branch, so the list is not written at all.
    if (!drawList.empty() && drawList != "-") {
        std::ofstream out(drawList, std::ios::binary);
        out << text;
        if (!out) {
            std::fprintf(stderr, "hotel-dev: cannot write %s\n", drawList.c_str());
            return 1;
        }
    } else if (drawList == "-" || picture.empty()) {
        std::fwrite(text.data(), 1, text.size(), stdout);
    }
    return 0;
}

}  // namespace Dev

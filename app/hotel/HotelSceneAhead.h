#pragma once
// The hotel's scene as the start-up loads it over the loading screen's frames: its file
// read and parsed on a worker thread, the files its objects name read and the atlas
// pages they draw from decoded aside, and only then built, at the end of a frame (the
// build is the frame thread's). No frame of the loading screen then reads, parses or
// decodes the scene's files itself, and the scene's first frame finds its pages made.
// A file that cannot be read ahead is read by the load itself, which reports it as
// before. The template of the view made over the scene (`viewTemplate`, none when
// empty) is read with it and its pages decoded with the scene's.

#include <cstdint>
#include <string>

#include "platform/async/Task.h"

namespace HotelApp {

Platform::Task<void> LoadHotelSceneAhead(int32_t hotelId, std::string viewTemplate);

}  // namespace HotelApp

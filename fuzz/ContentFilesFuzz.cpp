// The readers of definitions that come from a content server or the game's
// resources: the first byte picks the reader, the rest is the text.
//   0 the live-event definitions as the game builds them, 1 as the server serves
//   them (dates expanded), 2 an interface template (scene file text), 3 its
//   prepared binary form
#include <cstddef>
#include <cstdint>
#include <string>

#include "data/player/happenings/HappeningMeta.h"
#include "data/player/happenings/HappeningsMetaDto.h"
#include "foundation/core/json/JsonHelper.h"
#include "platform/Log.h"
#include "platform/scene/SceneFile.h"
#include "platform/scene/SceneFileBinary.h"
#include "server/HappeningsHandler.h"

namespace {

template <typename F>
void Guarded(F&& read) {
    try {
        read();
    } catch (const std::exception&) {
    }
}

// As the game's live-event module builds the definitions: event by event.
void BuildEvents(const std::string& text) {
    const nlohmann::json file = Core::Utils::JsonHelper::Parse(text);
    Core::Utils::JsonHelper::ExpectObject(file, "HappeningsMetaDto");
    const auto events = file.find("events");
    if (events == file.end() || !events->is_array()) return;
    for (const auto& event : *events) {
        Guarded([&] {
            const Model::Happenings::HappeningMeta meta(event.get<Model::Happenings::HappeningMetaDto>());
            (void)meta.ToString();
        });
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = (Platform::SetConsoleLogEnabled(false), true);
    (void)quiet;
    if (size == 0) return 0;
    const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
    switch (data[0] % 4) {
        case 0: Guarded([&] { BuildEvents(text); }); break;
        case 1: Guarded([&] { (void)Server::HappeningsHandler::Expand(text, 1'798'761'600); }); break;
        case 2: Guarded([&] { (void)Platform::SceneFile::Parse(text, "fuzzed.json"); }); break;
        default: Guarded([&] { (void)Platform::SceneFileBinary::Read(text, 0, "fuzzed.json.scene"); }); break;
    }
    return 0;
}

#pragma once
// Edits of the content server's definitions file: list its events, put one in
// (replacing the event of the same id), take one out, and check that each event
// can be read by the game. The file keeps its relative dates.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Server {

class HappeningsFile {
public:
    // One line per event: "ID KIND NAME START .. END".
    static std::vector<std::string> List(const std::string& path);
    // An argument error when the text is not an event object with an integer id.
    static void Put(const std::string& path, const std::string& eventJson);
    // False when there is no event of that id.
    static bool Remove(const std::string& path, int32_t id);
    // The events the game would skip, each with its reason, once the dates are
    // written out from startDay (Unix s at 00:00 UTC). An argument error when the
    // file itself cannot be read.
    static std::vector<std::string> Problems(const std::string& path, int64_t startDay);
    // The group size of the marathon of that id; none when the file cannot be read or
    // has no such marathon with a size.
    static std::optional<int32_t> MarathonGroupSize(const std::string& path, int32_t id);
};

}  // namespace Server

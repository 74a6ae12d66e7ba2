#pragma once
// The content server's live-event definitions: the file the game downloads,
// served from a file on disk. Dates in the file may be written relative to the
// day the server started, as "day+3" or "day-1T18:30" (UTC); they are served as
// full date-times with offset. The file is read at each request, so an edit
// shows at the game's next start.

#include <cstdint>
#include <string>

#include "server/GameServer.h"

namespace Server {

class HappeningsHandler {
public:
    // startDay: Unix s of the server's first day at 00:00 UTC.
    HappeningsHandler(std::string filePath, int64_t startDay) : filePath(std::move(filePath)), startDay(startDay) {}

    // Whether the path is one the game downloads the definitions from.
    static bool Serves(const std::string& path);
    // 200 with the definitions, or 500 when the file cannot be read.
    Reply Get(const std::string& path) const;

    // The text with its relative dates written out; an argument error for text
    // that is not a definitions file or a relative date that does not read.
    static std::string Expand(const std::string& text, int64_t startDay);
    // The day of a Unix time, at 00:00 UTC.
    static int64_t DayOf(int64_t unixSeconds) { return unixSeconds - ((unixSeconds % 86400) + 86400) % 86400; }

private:
    std::string filePath;
    int64_t startDay;
};

}  // namespace Server

#pragma once
// The two calls of the game server's marathon score tables, as the sync layer above
// makes them: the body {auth, groupId} posted to the path, the reply's text back. A
// failure (no answer, an error status) ends the task with an exception.

#include <string>

#include "platform/async/Task.h"

namespace Core::AppModule::Happenings::Marathon::Service {

struct MarathonPaths {
    static constexpr const char* scores = "/api/v1/marathon_group-scores";
    static constexpr const char* players = "/api/v1/marathon_group-players";
};

class MarathonGroupClient {
public:
    virtual ~MarathonGroupClient() = default;
    virtual Platform::Task<std::string> Post(std::string path, std::string groupId) = 0;
};

}  // namespace Core::AppModule::Happenings::Marathon::Service

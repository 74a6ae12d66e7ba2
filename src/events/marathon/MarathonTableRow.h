#pragma once
// One row of a marathon group's score table: a player of the group as the game
// server reports it (or the fake table file keeps it).

#include <cstdint>
#include <optional>
#include <string>

namespace Core::AppModule::Happenings::Marathon::Service {

class MarathonTableRow {
public:
    std::string userId;  // the key
    std::optional<std::string> fbUserId;
    std::string nick;  // from outside: shown as plain text
    std::optional<int32_t> avatarEmbedded;
    bool cheater = false;
    int32_t score = 0;
    bool hasGoldenTicket = false;

    bool operator==(const MarathonTableRow&) const = default;
};

}  // namespace Core::AppModule::Happenings::Marathon::Service

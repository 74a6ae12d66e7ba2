#pragma once
// What a planned action's run recorded: the ticks Zev stood idle meanwhile. The
// plan generator prefers the action with the least idle time.

#include <cstdint>
#include <string>

namespace Model::Director {

struct ActResult {
    int32_t zevIdleTime = 0;

    std::string ToString() const { return "AR[" + std::to_string(zevIdleTime) + "]"; }

    bool operator==(const ActResult&) const = default;
};

}  // namespace Model::Director

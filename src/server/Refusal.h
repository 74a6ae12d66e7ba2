#pragma once
// A request the server refuses: the status it answers and the reason, which the
// handler logs with the path only and sends as the reply's error.

#include <string>

namespace Server {

struct Refusal {
    int status;
    std::string reason;
};

}  // namespace Server

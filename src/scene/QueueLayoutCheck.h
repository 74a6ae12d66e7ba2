#pragma once
// A hotel scene check: every queue kind is served by one layout only. With two, the
// level's plan would line guests up at the later layout's head while the running
// level sends them to the earlier layout.

#include <string>
#include <vector>

namespace World::Hotel::Hotels {
class HotelObj;
}

namespace World::Hotel {

// One line per kind served twice: "guestQueueInfos[{1}] serves {0}, which guestQueueInfos[{2}] serves already".
std::vector<std::string> QueueLayoutProblems(const Hotels::HotelObj& hotel);

}  // namespace World::Hotel

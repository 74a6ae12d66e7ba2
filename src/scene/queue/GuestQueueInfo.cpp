/*
 * Works out where guests stand in line, either by stepping from a head point along one axis or by
 * reading authored steps. Both kinds answer the same two questions: the place for one index, and
 * the list of moves after a guest has left. MoveGuestsInQueue in the base class walks that list,
 * so an index left out here means that guest is not told to move.
 */
#include <algorithm>

#include <fmt/format.h>

#include "platform/scene/Transform.h"
#include "scene/queue/GuestAdvancedQueueInfo.h"
#include "scene/queue/GuestSimpleQueueInfo.h"

namespace World::Hotel::Queue {

namespace {
std::string StepName(const std::string& prefix, int step) { return fmt::format("{0}.step[{1}]", prefix, step); }
}  // namespace

// With the head at x = 5 and dir left, step 2 lands at x = 3.
Platform::Vector3 GuestSimpleQueueInfo::StepPos(int step) const {
    return GetHeadPos() + stepDirVector() * float(step);
}

GuestQueuePlace GuestSimpleQueueInfo::GetPos(int index) const {
    // A limit of 3 sends index 7 to step 2, the last place; 0 skips the clamp and the line grows
    // without end.
    if (maxPhysicalLength != 0) index = std::min(index, maxPhysicalLength - 1);
    return {StepPos(index), guestDir(), Characters::GuestPose::standing};
}

void GuestSimpleQueueInfo::ValidateHotelPaths(const std::string& namePrefix, const PathValidator& validator) const {
    validator(GetHeadPos(), [&] { return namePrefix + ".headPos"; });
    // An unlimited line has no last place, so the head and four steps stand in for it; a limit of
    // 1 checks the head alone.
    const int lastStep = maxPhysicalLength != 0 ? maxPhysicalLength - 1 : 4;
    for (int step = 1; step <= lastStep; ++step) {
        validator(StepPos(step), [&] { return StepName(namePrefix, step); });
    }
}

// Guests beyond the last place already stand on it.
std::vector<std::pair<int, GuestQueuePlace>> GuestSimpleQueueInfo::MovesInQueue(int lineLength, int fromIndex) const {
    const int count = maxPhysicalLength != 0 ? std::min(lineLength, maxPhysicalLength) : lineLength;
    std::vector<std::pair<int, GuestQueuePlace>> moves;
    for (int i = std::max(fromIndex, 0); i < count; ++i) moves.emplace_back(i, GuestQueuePlace{StepPos(i), guestDir(), Characters::GuestPose::standing});
    return moves;
}

Platform::Vector3 GuestAdvancedQueueInfo::GetHeadPos() const { return steps.at(0)->transform().position(); }

GuestQueuePlace GuestAdvancedQueueInfo::GetPos(int index) const {
    // An index below 0 gives the head and one past the end gives the last step. An empty list
    // makes at() throw.
    const GuestQueueStepInfo& step = *steps.at(std::min<size_t>(size_t(std::max(index, 0)), steps.size() - 1));
    return {step.transform().position(), step.dir, step.pose};
}

std::vector<std::pair<int, GuestQueuePlace>> GuestAdvancedQueueInfo::MovesInQueue(int lineLength, int fromIndex) const {
    // The last step is left out because whoever now has that index already stood there. With 4
    // steps and 6 guests left, leaving index 0 moves indices 0 to 2; index 3 was index 4, which
    // shared the last place.
    const int count = std::min(int(steps.size()) - 1, lineLength);
    std::vector<std::pair<int, GuestQueuePlace>> moves;
    for (int i = std::max(fromIndex, 0); i < count; ++i) moves.emplace_back(i, GetPos(i));
    return moves;
}

void GuestAdvancedQueueInfo::ValidateHotelPaths(const std::string& namePrefix, const PathValidator& validator) const {
    for (size_t i = 0; i < steps.size(); ++i) {
        validator(steps[i]->transform().position(), [&] { return StepName(namePrefix, int(i)); });
    }
}

}  // namespace World::Hotel::Queue

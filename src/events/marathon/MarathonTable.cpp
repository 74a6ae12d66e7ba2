/*
 * Keeps the rows sorted with the player's current score written into his own row. Both update
 * paths store the score and run the same resort, which finds the own row by user id, sorts, and
 * leaves the sorted place in myNewIdx_ and the drawn place in myIdx_. While the two differ, the
 * own row stands out of score order until the swaps have closed the gap.
 */
#include "events/marathon/MarathonTable.h"

#include <algorithm>

#include <fmt/format.h>

#include "foundation/core/log/Log.h"

namespace Core::AppModule::Happenings::Marathon {
namespace {

const Core::Utils::Log& tableLog() {
    static const Core::Utils::Log logger("MarathonTable");
    return logger;
}

}  // namespace

bool MarathonTable::Before(const Row& x, const Row& y, const std::string& myId) {
    if (x.score != y.score) return x.score > y.score;
    // The second test keeps the order strict: the own row compared with itself gives false, as
    // std::sort requires.
    return x.userId == myId && y.userId != myId;
}

std::optional<MarathonTable::Row> MarathonTable::GetMy() const {
    if (!myIdx_ || *myIdx_ < 0 || *myIdx_ >= RowCount()) return std::nullopt;
    return rows[static_cast<size_t>(*myIdx_)];
}

void MarathonTable::Clear() {
    rows.clear();
    myIdx_.reset();
    myNewIdx_ = 0;
    myScore_ = 0;
}

void MarathonTable::UpdateRows(const std::vector<Row>& received, int32_t myNewScore) {
    rows = received;
    if (rows.empty() || !HasInternetConnection()) return;
    myScore_ = myNewScore;
    ResortDataRowsForBubbleAnim();
}

void MarathonTable::UpdateScoreAndResortRows(int32_t myNewScore, bool resetMyIdx) {
    if (!HasInternetConnection()) return;
    myScore_ = myNewScore;
    if (resetMyIdx) myIdx_.reset();
    ResortDataRowsForBubbleAnim();
}

std::optional<int32_t> MarathonTable::FindMine() const {
    const std::string me = myUserId ? myUserId() : std::string();
    for (size_t i = 0; i < rows.size(); ++i)
        if (rows[i].userId == me) return static_cast<int32_t>(i);
    return std::nullopt;
}

void MarathonTable::ResortDataRowsForBubbleAnim() {
    const std::string me = myUserId ? myUserId() : std::string();
    if (const auto mine = FindMine()) rows[static_cast<size_t>(*mine)].score = myScore_;
    else tableLog().warn(fmt::format("No self userId: {0} in rows[{1}] table", me, rows.size()));
    // Not a stable sort: other players with equal scores may come out in any order.
    std::sort(rows.begin(), rows.end(), [&me](const Row& x, const Row& y) { return Before(x, y, me); });
    const auto found = FindMine();
    // -1 stands for a table without the own row; myIdx_ then stays as it was.
    myNewIdx_ = found ? *found : -1;
    if (!found) return;
    if (!myIdx_) {
        myIdx_ = myNewIdx_;
        return;
    }
    // Drawn at its old place first; the leaderboard walks it home.
    const int32_t target = std::clamp(*myIdx_, 0, RowCount() - 1);
    myIdx_ = target;
    // Sorted to index 2 and last drawn at 5, the row goes down by the swaps 2-3, 3-4, 4-5, and the
    // rows it passes keep their order.
    BubbleSortOneRow(myNewIdx_, target);
}

void MarathonTable::SwapMyRowWith(int32_t swapWithIdx) {
    if (myIdx_) SwapRows(*myIdx_, swapWithIdx);
    else tableLog().warn(fmt::format("Cannot SwapMyRowWith {0}: myIdx is null", swapWithIdx));
    myIdx_ = swapWithIdx;
}

void MarathonTable::SwapRows(int32_t idx1, int32_t idx2) {
    if (idx1 < 0 || idx2 < 0 || idx1 >= RowCount() || idx2 >= RowCount()) return;
    std::swap(rows[static_cast<size_t>(idx1)], rows[static_cast<size_t>(idx2)]);
}

void MarathonTable::BubbleSortOneRow(int32_t movingIdx, int32_t targetIdx) {
    for (int32_t i = movingIdx; i < targetIdx; ++i) SwapRows(i, i + 1);
    for (int32_t i = movingIdx; i > targetIdx; --i) SwapRows(i, i - 1);
}

std::vector<std::string> MarathonTable::GetSortedUserIds() const {
    std::vector<std::string> ids;
    for (const auto& row : rows)
        if (!row.cheater) ids.push_back(row.userId);
    std::sort(ids.begin(), ids.end());
    return ids;
}

void MarathonTable::SetMyIdxToSomeAnimation() {
    // Only the index changes; the next resort puts the row there. Index 3 of 10 rows gives 7, of 5
    // rows 4.
    if (const auto mine = FindMine()) myIdx_ = std::min(RowCount() - 1, *mine + 4);
}

}  // namespace Core::AppModule::Happenings::Marathon

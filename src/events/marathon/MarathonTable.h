#pragma once
// The local copy of the player's marathon group table as the screens show it: the
// rows a score service delivered, the player's own current score put into the
// player's row, sorted by score with the player first among equals. After a sort the
// player's row still stands where it stood before (myIdx), so that the leaderboard
// can walk it to its new place (myNewIdx) one swap at a time.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "events/marathon/MarathonTableRow.h"

namespace Core::AppModule::Happenings::Marathon {

class MarathonTable {
public:
    using Row = Service::MarathonTableRow;

    // The player's user id and whether the network is reachable, read at each call.
    MarathonTable(std::function<std::string()> myUserId, std::function<bool()> hasInternet)
        : myUserId(std::move(myUserId)), hasInternet(std::move(hasInternet)) {}

    const std::optional<int32_t>& myIdx() const { return myIdx_; }
    void SetMyIdx(std::optional<int32_t> value) { myIdx_ = value; }
    int32_t myNewIdx() const { return myNewIdx_; }
    int32_t myScore() const { return myScore_; }

    int32_t RowCount() const { return static_cast<int32_t>(rows.size()); }
    std::optional<int32_t> MyPlaceNum() const { return myIdx_ ? std::optional<int32_t>(*myIdx_ + 1) : std::nullopt; }
    int32_t MyNewPlaceNum() const { return myNewIdx_ + 1; }
    Row Get(int32_t idx) const { return rows.at(static_cast<size_t>(idx)); }
    std::optional<Row> GetMy() const;
    const std::vector<Row>& Rows() const { return rows; }
    bool HasInternetConnection() const { return hasInternet && hasInternet(); }

    void Clear();
    // A table from a score service; sorted with the own score only when online and
    // not empty, else kept in the service's order with the own index unchanged.
    void UpdateRows(const std::vector<Row>& received, int32_t myNewScore);
    // Nothing while offline.
    void UpdateScoreAndResortRows(int32_t myNewScore, bool resetMyIdx);
    void ResortDataRowsForBubbleAnim();
    // One step of the leaderboard's walk: the own row trades places with that row.
    void SwapMyRowWith(int32_t swapWithIdx);
    // Nothing when either index is outside the rows.
    void SwapRows(int32_t idx1, int32_t idx2);
    void BubbleSortOneRow(int32_t movingIdx, int32_t targetIdx);
    // The ids of the rows not marked as cheaters, ascending.
    std::vector<std::string> GetSortedUserIds() const;
    // The own row drawn up to four places lower, so that the next opening walks it up.
    void SetMyIdxToSomeAnimation();

    // Higher score first; the own row first among equals.
    static bool Before(const Row& x, const Row& y, const std::string& myId);

private:
    std::optional<int32_t> FindMine() const;

    std::function<std::string()> myUserId;
    std::function<bool()> hasInternet;
    std::vector<Row> rows;
    std::optional<int32_t> myIdx_;
    int32_t myNewIdx_ = 0;
    int32_t myScore_ = 0;
};

}  // namespace Core::AppModule::Happenings::Marathon

#pragma once
// The main popup's leaderboard: the group table in a scroll view whose rows exist only
// while in view (one more above the first visible), the league's promotion and drop
// zones on the backgrounds of the leagues they lead to, the own row's copy pinned to the top or the bottom edge
// while the own row is out of view, and the animations of a refresh: the own row walking
// one place at a time to its new place, the view following it, and the own score
// counting up in 2 s. Ends centred on the own row.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/async/Task.h"
#include "platform/reactive/Subscription.h"
#include "platform/scene/Ref.h"
#include "ui/popups/marathon/LeaderboardLayout.h"

namespace Core {
class App;
}
namespace Core::AppModule::Happenings::Marathon {
class MarathonCtl;
class MarathonTable;
}  // namespace Core::AppModule::Happenings::Marathon
namespace Core::AppModule::PlayerInfos {
class AvatarCache;
}
namespace Platform {
class GameObject;
class RectTransform;
class ScrollRect;
class Transform;
}  // namespace Platform

namespace View::Popups::Marathon {

class MarathonBgLeague;
class MarathonPlayerRow;

class MarathonLeaderboard {
public:
    // Portraits of the leaderboards of the run, the last 100.
    static std::shared_ptr<Core::AppModule::PlayerInfos::AvatarCache> SharedAvatarCache();

    MarathonLeaderboard(Core::App& app, Core::AppModule::Happenings::Marathon::MarathonCtl& ctl,
                        Platform::ScrollRect* scrollRect, Platform::RectTransform* content,
                        Platform::Transform* topStickyContainer = nullptr, Platform::Transform* bottomStickyContainer = nullptr);
    ~MarathonLeaderboard();

    // The table's rows anew (after a refresh).
    void AfterRowsUpdated();
    void UpdateVisibleRows();
    void ScrollToSelf();
    // The walk and the count-up of a refresh; ends when both have.
    Platform::Task<void> RunLeaderboardAnimations();
    bool isAnimatingNow() const { return swapping || counting; }
    int32_t createdRowCount() const;
    const LeaderboardLayout& layout() const { return lay; }

private:
    MarathonPlayerRow* RowAt(int32_t idx);
    void PlaceRow(MarathonPlayerRow& row, int32_t idx);
    void DestroyRow(int32_t idx);
    void DestroyBackgrounds();
    void DestroyStickyRows();
    void UpdateStickyRows(const LeaderboardLayout::Window& window);
    // The own table row and its pinned copies.
    void UpdateMyRows(const std::function<void(MarathonPlayerRow&)>& action);
    void UpdateBackgrounds(const LeaderboardLayout::Window& window);
    float ViewportHeight() const;
    Platform::Task<void> SwapAllRowsAnim();
    Platform::Task<void> UpdateScoreDoAnim();
    void ShowOwnScore(int32_t score);
    // A row's score as it is shown: the own row's is the one counted so far, while a
    // count-up runs or is due.
    int32_t ShownScore(int32_t score, bool own) const;

    Core::App& app;
    Core::AppModule::Happenings::Marathon::MarathonCtl& ctl;
    Platform::Ref<Platform::ScrollRect> scrollRect;
    Platform::Ref<Platform::RectTransform> content;
    LeaderboardLayout lay;
    int32_t leagueNum = 0;
    Platform::Ref<MarathonBgLeague> bgLeagueUp, bgLeagueDown;
    Platform::Ref<Platform::Transform> topStickyContainer, bottomStickyContainer;
    Platform::Ref<MarathonPlayerRow> topStickyRow, bottomStickyRow;
    // Off while the own table row itself travels to its new place.
    bool stickyEnabled = true;
    std::vector<MarathonPlayerRow*> rows;
    bool swapping = false;
    bool counting = false;
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
    std::optional<Platform::Subscription> scrollSubscription;
};

}  // namespace View::Popups::Marathon

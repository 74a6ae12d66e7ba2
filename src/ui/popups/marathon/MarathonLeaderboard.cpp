/*
 * Shows the controller's table as rows in a scroll view, building only those the layout's window
 * asks for. AfterRowsUpdated drops everything built, copies the row count and zones into the
 * layout and calls UpdateVisibleRows, which also answers each scroll event and brings rows, zone
 * backgrounds and pinned copies in line with the window. RunLeaderboardAnimations then walks the
 * own row to its new index and counts its score up, changing the table and the visual score in the
 * controller as it goes. The coroutines hold a weak pointer to alive and test it after each wait,
 * before touching the board again.
 */
#include "ui/popups/marathon/MarathonLeaderboard.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "common/App.h"
#include "data/player/Player.h"
#include "events/marathon/MarathonCtl.h"
#include "events/marathon/MarathonTable.h"
#include "foundation/core/log/Log.h"
#include "platform/async/Waits.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "platform/time/Time.h"
#include "platform/ui/ScrollRect.h"
#include "services/playerinfo/AvatarCache.h"
#include "services/playerinfo/PlayerInfoManager.h"
#include "ui/popups/marathon/MarathonBgLeague.h"
#include "ui/popups/marathon/MarathonPlayerRow.h"

namespace View::Popups::Marathon {
namespace {

const Core::Utils::Log& boardLog() {
    static const Core::Utils::Log logger("MarathonLeaderboard");
    return logger;
}

// Slow at both ends: 0 gives 0, 0.25 about 0.15, 0.5 gives 0.5 and 1 gives 1, so a row lands
// exactly on its target.
float InOutSine(float t) { return -(std::cos(3.14159265f * t) - 1) / 2; }

// Merges what the player info manager knows with what the table row carries. The own row is
// recognised by user id and taken from GetMe; without a manager the name comes from the row's nick
// alone.
Core::AppModule::PlayerInfos::PlayerInfo InfoOf(Core::App& app, const Core::AppModule::Happenings::Marathon::MarathonTable::Row& row) {
    using namespace Core::AppModule::PlayerInfos;
    const Model::Players::Player* player = app.player();
    const bool me = player && player->userId && *player->userId == row.userId;
    PlayerInfo info;
    if (app.playerInfoManager) {
        if (me) {
            info = app.playerInfoManager->GetMe();
        } else {
            info = app.playerInfoManager->GetForCompetition(CompetitionRow{row.userId, row.nick, row.fbUserId, row.hasGoldenTicket});
            // The group's own nick when it has one; a "<" in it opens no tag.
            if (!row.nick.empty()) info.name = ShownName(row.nick);
        }
    } else {
        info.name = ShownName(row.nick);
    }
    if (info.name.empty()) info.name = ShownName(row.nick);
    // A built-in portrait for a row that names one and no social picture.
    const bool social = row.fbUserId && PlayerInfoManager::CheckedSocialId(*row.fbUserId);
    // For other players the row's portrait replaces whatever avatar the manager gave; the own row
    // takes it only when it has no avatar yet. A social id that passes the check rules it out for
    // both.
    if (row.avatarEmbedded && !social && (!me || !info.avatar)) info.avatar = PlayerInfoManager::GetAvatarPic(*row.avatarEmbedded);
    // Written last, so the table row decides these fields whatever the manager filled in.
    info.playerId = row.userId;
    info.isMe = me;
    info.hasGoldenTicket = row.hasGoldenTicket;
    return info;
}

}  // namespace

std::shared_ptr<Core::AppModule::PlayerInfos::AvatarCache> MarathonLeaderboard::SharedAvatarCache() {
    static auto cache = std::make_shared<Core::AppModule::PlayerInfos::AvatarCache>(100);
    return cache;
}

// app and ctl are kept as references and must outlive the board. The sticky containers may be
// null, which turns pinning off for that edge.
MarathonLeaderboard::MarathonLeaderboard(Core::App& app, Core::AppModule::Happenings::Marathon::MarathonCtl& ctl,
                                         Platform::ScrollRect* scroll, Platform::RectTransform* contentRect,
                                         Platform::Transform* topSticky, Platform::Transform* bottomSticky)
    : app(app), ctl(ctl), scrollRect(scroll), content(contentRect), topStickyContainer(topSticky),
      bottomStickyContainer(bottomSticky) {
    // Hidden until UpdateStickyRows has a copy to show in them.
    for (auto* container : {topSticky, bottomSticky})
        if (container) container->gameObject().SetActive(false);
    if (auto* view = scrollRect.Get()) {
        // alive is the only lasting owner of its flag, so lock() fails once the board is gone and
        // the callback then leaves this alone.
        std::weak_ptr<bool> living = alive;
        scrollSubscription = view->onValueChanged.Subscribe([this, living](const Platform::Vector2&) {
            if (living.lock()) UpdateVisibleRows();
        });
    }
}

MarathonLeaderboard::~MarathonLeaderboard() { *alive = false; }

float MarathonLeaderboard::ViewportHeight() const {
    auto* view = scrollRect.Get();
    return view ? view->viewRect().rect().height : 0;
}

int32_t MarathonLeaderboard::createdRowCount() const {
    return static_cast<int32_t>(std::count_if(rows.begin(), rows.end(), [](const auto* row) { return row != nullptr; }));
}

// Must run whenever the table's rows change, because rows, layout and backgrounds are all derived
// from it here.
void MarathonLeaderboard::AfterRowsUpdated() {
    // Before rows is reassigned: it holds the only pointers to the row objects, which would
    // otherwise stay in the scene.
    for (int32_t i = 0; i < static_cast<int32_t>(rows.size()); ++i) DestroyRow(i);
    DestroyBackgrounds();
    DestroyStickyRows();
    auto& table = ctl.table();
    lay.rowCount = table.RowCount();
    const auto* league = ctl.league();
    // Without a league there are no zones, and UpdateBackgrounds draws nothing.
    leagueNum = league ? league->num : 0;
    lay.placeUp = league ? league->placeUp : std::nullopt;
    lay.placeDown = league ? league->placeDown : std::nullopt;
    // A zone that doesn't fit the group is dropped. With 10 rows, a placeUp of 10 would promote
    // everyone and goes, while 9 stays; a placeDown of 11 lies past the last place and goes, while
    // 10 stays.
    if (lay.placeUp && *lay.placeUp >= lay.rowCount) lay.placeUp.reset();
    if (lay.placeDown && *lay.placeDown > lay.rowCount) lay.placeDown.reset();
    // Empty slots only; RowAt fills them as they come into view.
    rows.assign(static_cast<size_t>(lay.rowCount), nullptr);
    if (auto* rect = content.Get()) rect->SetSizeDelta({rect->sizeDelta().x, lay.ContentHeight()});
    // Comes before UpdateVisibleRows, whose new rows ask the same manager for their players.
    if (app.playerInfoManager) app.playerInfoManager->PreGenerateCompetitorsInfo(table.GetSortedUserIds());
    UpdateVisibleRows();
}

void MarathonLeaderboard::PlaceRow(MarathonPlayerRow& row, int32_t idx) {
    // RowY counts down from the top of the content, hence the minus.
    if (auto* rect = row.gameObject().GetComponent<Platform::RectTransform>()) rect->SetAnchoredPosition({0, -lay.RowY(idx)});
}

// Returns the row at a 0-based index, building it on first use. Null for an index out of range, or
// when the content or the marathon's target is missing, so callers have to check.
MarathonPlayerRow* MarathonLeaderboard::RowAt(int32_t idx) {
    if (idx < 0 || idx >= static_cast<int32_t>(rows.size())) return nullptr;
    if (rows[static_cast<size_t>(idx)]) return rows[static_cast<size_t>(idx)];
    auto* parent = content.Get();
    const auto target = ctl.maybeTarget();
    if (!parent || !target) return nullptr;
    auto& row = MarathonPlayerRow::Create(*parent, *target);
    const auto data = ctl.table().Get(idx);
    row.Init(data.userId, InfoOf(app, data), SharedAvatarCache());
    // Places count from 1: index 0 is place 1.
    row.UpdatePlace(idx + 1, ctl.league());
    const bool me = app.player() && app.player()->userId == data.userId;
    row.UpdateScore(ShownScore(data.score, me));
    PlaceRow(row, idx);
    rows[static_cast<size_t>(idx)] = &row;
    return &row;
}

void MarathonLeaderboard::DestroyRow(int32_t idx) {
    // A reference to the slot, so that clearing it below empties the table entry too. The index
    // must be in range; it isn't checked here.
    auto*& row = rows[static_cast<size_t>(idx)];
    if (!row) return;
    Platform::GameObject::Destroy(&row->gameObject());
    row = nullptr;
}

void MarathonLeaderboard::UpdateVisibleRows() {
    auto* view = scrollRect.Get();
    if (!view || rows.empty()) return;
    // The own index goes in as well, as the window also says whether the own row needs pinning at
    // the top or the bottom.
    const auto window = lay.VisibleRows(view->verticalNormalizedPosition(), ViewportHeight(), ctl.table().myIdx());
    for (int32_t i = 0; i < static_cast<int32_t>(rows.size()); ++i) {
        if (i >= window.topIdx && i <= window.bottomIdx) RowAt(i);
        else if (!swapping) DestroyRow(i);
    }
    UpdateBackgrounds(window);
    UpdateStickyRows(window);
}

void MarathonLeaderboard::DestroyStickyRows() {
    for (auto* row : {&topStickyRow, &bottomStickyRow}) {
        if (auto* made = row->Get()) Platform::GameObject::Destroy(&made->gameObject());
        *row = nullptr;
    }
}

// Pins a copy of the own row to the edge the window names. A copy is built once and then only
// hidden with its container; its place and score are renewed each time it is to show.
void MarathonLeaderboard::UpdateStickyRows(const LeaderboardLayout::Window& window) {
    const auto& mine = ctl.table().myIdx();
    auto pin = [&](Platform::Ref<MarathonPlayerRow>& row, Platform::Ref<Platform::Transform>& container, bool show,
                   const char* missing) {
        auto* parent = container.Get();
        if (!parent) return;
        if (show && mine) {
            const auto own = ctl.table().GetMy();
            const auto target = ctl.maybeTarget();
            if (!own) {
                boardLog().error(missing);
            } else if (target) {
                if (!row.Get()) {
                    auto& made = MarathonPlayerRow::Create(*parent, *target);
                    made.Init(own->userId, InfoOf(app, *own), SharedAvatarCache());
                    row = &made;
                }
                row->UpdatePlace(*mine + 1, ctl.league());
                row->UpdateScore(ShownScore(own->score, true));
            }
        }
        // Needs a built row, so an empty container never shows.
        parent->gameObject().SetActive(stickyEnabled && show && row.Get());
    };
    pin(topStickyRow, topStickyContainer, window.showTopSticky, "table.GetMy() is null for topSticky pane");
    pin(bottomStickyRow, bottomStickyContainer, window.showBottomSticky, "table.GetMy() is null for bottomSticky pane");
    // The table can be ahead of rows until AfterRowsUpdated runs, so the own index is checked
    // against what is laid out.
    if (!mine || *mine >= static_cast<int32_t>(rows.size())) return;
    if (auto* own = rows[static_cast<size_t>(*mine)]) {
        const bool pinned = (window.showTopSticky && topStickyContainer.Get()) ||
                            (window.showBottomSticky && bottomStickyContainer.Get());
        // The real row hides while its copy is pinned, so that the player isn't seen twice. With
        // pinning switched off it stays visible.
        own->gameObject().SetActive(!pinned || !stickyEnabled);
    }
}

// Runs the action on the own row and on both copies, as far as they are built, so that place and
// score can't differ between them.
void MarathonLeaderboard::UpdateMyRows(const std::function<void(MarathonPlayerRow&)>& action) {
    const auto& mine = ctl.table().myIdx();
    if (!mine) return;
    if (*mine < static_cast<int32_t>(rows.size()))
        if (auto* row = rows[static_cast<size_t>(*mine)]) action(*row);
    for (auto* sticky : {topStickyRow.Get(), bottomStickyRow.Get()})
        if (sticky) action(*sticky);
}

void MarathonLeaderboard::DestroyBackgrounds() {
    for (auto* bg : {&bgLeagueUp, &bgLeagueDown}) {
        // Cleared so that UpdateBackgrounds builds a new one for the new league and zone.
        if (auto* made = bg->Get()) Platform::GameObject::Destroy(&made->gameObject());
        *bg = nullptr;
    }
}

// The promotion zone's background (the league above) stands over the promoted rows, the
// drop zone's (the league below) over the dropped ones; each is made as it first comes
// into view, behind every row, and shown while in view.
void MarathonLeaderboard::UpdateBackgrounds(const LeaderboardLayout::Window& window) {
    auto* parent = content.Get();
    if (!parent) return;
    if (lay.placeUp) {
        // With placeUp 10 the zone covers rows 0 to 9 and counts as in view up to a topIdx of 10,
        // one row past its end.
        const bool inView = *lay.placeUp >= window.topIdx;
        if (inView && !bgLeagueUp.Get())
            if (auto* bg = MarathonBgLeague::Create(parent->transform(), leagueNum + 1))
                bgLeagueUp = &bg->Init(true, 0, LeaderboardLayout::rowPitch * static_cast<float>(std::min(lay.rowCount, *lay.placeUp)));
        if (auto* bg = bgLeagueUp.Get()) bg->gameObject().SetActive(inView);
    }
    if (lay.placeDown) {
        const int32_t d = *lay.placeDown;
        // placeDown is a place, so the first dropped row is d - 1; the zone appears one row before
        // that.
        const bool inView = window.bottomIdx >= d - 2;
        if (inView && !bgLeagueDown.Get()) {
            // Starts below the rows that stay and the drop zone's own label gap, plus the
            // promotion label's gap if there is one. With 20 rows and d = 18, top is 17 row
            // pitches plus the gaps, and the height is 3 pitches for places 18 to 20.
            float top = LeaderboardLayout::rowPitch * static_cast<float>(d - 1) + LeaderboardLayout::leagueLabelHeight;
            if (lay.placeUp) top += LeaderboardLayout::leagueLabelHeight;
            const float height = LeaderboardLayout::rowPitch * static_cast<float>(std::min(lay.rowCount, lay.rowCount - d + 1));
            if (auto* bg = MarathonBgLeague::Create(parent->transform(), leagueNum - 1)) bgLeagueDown = &bg->Init(false, top, height);
        }
        if (auto* bg = bgLeagueDown.Get()) bg->gameObject().SetActive(inView);
    }
}

void MarathonLeaderboard::ScrollToSelf() {
    const auto& mine = ctl.table().myIdx();
    auto* view = scrollRect.Get();
    if (!mine || !view) return;
    // Ends any running scroll motion, which would carry the view away from the position set next.
    view->StopMovement();
    view->SetVerticalNormalizedPosition(lay.ScrollPosForIdx(*mine, ViewportHeight()));
    UpdateVisibleRows();
}

int32_t MarathonLeaderboard::ShownScore(int32_t score, bool own) const {
    // The popup is drawn from its opening on, before the count-up of the opening starts:
    // the own row shows the score the count starts from, not the one it ends at.
    if (own && (counting || ctl.mainVisualScore() != ctl.table().myScore())) return ctl.mainVisualScore();
    return score;
}

void MarathonLeaderboard::ShowOwnScore(int32_t score) {
    UpdateMyRows([score](MarathonPlayerRow& row) { row.UpdateScore(score); });
}

// Counts the visual score in the controller from its present value to the table's. Rows built or
// pinned meanwhile read it through ShownScore and so join at the current number.
Platform::Task<void> MarathonLeaderboard::UpdateScoreDoAnim() {
    std::weak_ptr<bool> living = alive;
    counting = true;
    const auto from = static_cast<float>(ctl.mainVisualScore());
    const auto to = static_cast<float>(ctl.table().myScore());
    for (float t = 0; t < LeaderboardLayout::scoreAnimDuration;) {
        co_await Platform::NextFrame();
        if (!living.lock()) co_return;
        t += Platform::Time::deltaTime();
        const float k = std::min(1.0f, t / LeaderboardLayout::scoreAnimDuration);
        // From 100 to 140, a quarter of the time gives 110. In the last frame k is 1, so the count
        // ends exactly on the target.
        ctl.SetMainVisualScore(static_cast<int32_t>(std::lround(from + (to - from) * k)));
        ShowOwnScore(ctl.mainVisualScore());
    }
    counting = false;
}

// Moves the own row one neighbour at a time: from index 7 to 4 it trades places with 6, 5 and 4.
// Each step slides two rows past each other and then swaps them in rows and in the table, which
// moves myIdx and brings the loop nearer its end.
Platform::Task<void> MarathonLeaderboard::SwapAllRowsAnim() {
    std::weak_ptr<bool> living = alive;
    auto& table = ctl.table();
    if (!table.myIdx()) {
        boardLog().warn("Cannot SwapAllRowsAnim while table.myIdx is null");
        co_return;
    }
    if (*table.myIdx() == table.myNewIdx()) co_return;
    const int32_t steps = std::abs(*table.myIdx() - table.myNewIdx());
    const float d = LeaderboardLayout::SwapStepDuration(steps);
    boardLog().info(fmt::format("SwapAllRowsAnim current: {0}, new: {1}, swapDuration: {2}", *table.myIdx(), table.myNewIdx(), d));
    swapping = true;
    // The view follows the walk, so the player can't scroll until it is over.
    if (auto* view = scrollRect.Get()) view->vertical = false;
    while (table.myIdx() && *table.myIdx() != table.myNewIdx()) {
        const int32_t m = *table.myIdx();
        const int32_t next = m < table.myNewIdx() ? m + 1 : m - 1;
        MarathonPlayerRow* mine = RowAt(m);
        MarathonPlayerRow* other = RowAt(next);
        // Ends the walk early when a row can't be built; the lines after the loop still give
        // scrolling back.
        if (!mine || !other) break;
        // Drawn last, so that it passes over its neighbour and not under it.
        mine->gameObject().transform().SetAsLastSibling();
        UpdateMyRows([&](MarathonPlayerRow& row) { row.UpdatePlace(next + 1, ctl.league()); });
        other->UpdatePlace(m + 1, ctl.league());
        auto* view = scrollRect.Get();
        const float viewFrom = view ? view->verticalNormalizedPosition() : 0;
        const float viewTo = lay.ScrollPosForIdx(next, ViewportHeight());
        const float yMine = lay.RowY(m), yOther = lay.RowY(next);
        auto* mineRect = mine->gameObject().GetComponent<Platform::RectTransform>();
        auto* otherRect = other->gameObject().GetComponent<Platform::RectTransform>();
        for (float t = 0; t < d;) {
            co_await Platform::NextFrame();
            if (!living.lock()) co_return;
            t += Platform::Time::deltaTime();
            const float k = std::min(1.0f, t / d);
            const float eased = InOutSine(k);
            if (mineRect) mineRect->SetAnchoredPosition({0, -(yMine + (yOther - yMine) * eased)});
            if (otherRect) otherRect->SetAnchoredPosition({0, -(yOther + (yMine - yOther) * eased)});
            // The view moves linearly in k and the rows by the eased value, so scrolling runs
            // evenly over the steps.
            if (auto* scroll = scrollRect.Get()) scroll->SetVerticalNormalizedPosition(viewFrom + (viewTo - viewFrom) * k);
        }
        // Both rows already stand in each other's position, so only the bookkeeping is left. rows
        // and the table must change together before UpdateVisibleRows, which matches one to the
        // other by index.
        std::swap(rows[static_cast<size_t>(m)], rows[static_cast<size_t>(next)]);
        table.SwapMyRowWith(next);
        UpdateVisibleRows();
    }
    swapping = false;
    if (auto* view = scrollRect.Get()) view->vertical = true;
    // With swapping off, this destroys the rows that were kept during the walk and now lie outside
    // the window.
    UpdateVisibleRows();
}

Platform::Task<void> MarathonLeaderboard::RunLeaderboardAnimations() {
    std::weak_ptr<bool> living = alive;
    // A second walk would move the same rows and table entries as the first.
    if (swapping) co_return;
    auto& table = ctl.table();
    std::optional<Platform::Task<void>> count;
    // The task is kept, so the walk can go on without waiting for the count; it is awaited further
    // down.
    if (ctl.mainVisualScore() != table.myScore()) count = UpdateScoreDoAnim();
    if (table.myIdx() && *table.myIdx() != table.myNewIdx()) {
        co_await Platform::NextFrame();
        if (!living.lock()) co_return;
        stickyEnabled = false;  // the own table row itself travels
        // Comes after pinning is switched off: the refresh inside it then hides the copies and
        // shows the real row before the walk starts.
        ScrollToSelf();
        co_await SwapAllRowsAnim();
        if (!living.lock()) co_return;
        stickyEnabled = true;
        UpdateVisibleRows();
    }
    if (count) co_await *count;
    // The board may have gone during either wait, so this is tested before the final centring.
    if (!living.lock()) co_return;
    ScrollToSelf();
}

}  // namespace View::Popups::Marathon

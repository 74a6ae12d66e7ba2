/*
 * Opens a season pass view over made-up pass data and runs frames so that it can be drawn.
 * OpenSeasonPassScreenSample checks the state name, finds or adds the pass's record on the preview
 * player, has SetUp fill the controller, then asks the factory for the task of the view named last
 * in the path. IsSeasonPassScreenSample tells whether a path names such a view. The preview,
 * controller and factory are statics, so they outlive the call that made them.
 */
#include "dev/SeasonPassSample.h"

#include <cstdio>
#include <memory>

#include "common/App.h"
#include "data/player/Player.h"
#include "data/player/happenings/HappeningMeta.h"
#include "data/player/happenings/PlayerHappening.h"
#include "data/tables/DesignTables.h"
#include "dev/OffscreenFrames.h"
#include "foundation/core/ServerTime.h"
#include "ui/popups/seasonpass/screen/SeasonPassPopupFactory.h"
#include "ui/popups/seasonpass/screen/SeasonPassPreviewCtl.h"
#include "ui/popups/seasonpass/screen/SeasonPassScreen.h"
#include "ui/screens/PreviewMain.h"

namespace Dev {
namespace {

using View::Popups::SeasonPass::SeasonPassPopupFactory;
using View::Popups::SeasonPass::SeasonPassPreviewCtl;

// Writes the pass values for one state. The live values are where the pass stands now and the
// snapshot is where the progress animation starts, so the equal pair in "safe" leaves no progress
// between them.
void SetUp(SeasonPassPreviewCtl& ctl, const std::string& state, int64_t now) {
    auto& live = ctl.live();
    live.values.collectedLevels = std::vector<int32_t>{-1, 0, 1};
    if (state == "safe") {
        live.values.level = 20;
        live.values.tokens = 60;
        live.values.hasGoldenTicket = true;
        live.values.collectedLevels2 = std::vector<int32_t>{0, 1, 2};
        ctl.snapshot = live;
        return;
    }
    live.values.level = 3;
    live.values.tokens = 4;
    live.values.hasGoldenTicket = state == "ticket";
    // The clock is in seconds and the field in milliseconds, hence the factor: with now =
    // 1,000,000 the start is 1,000,000 - 169,200 = 830,800 s, stored as 830,800,000.
    live.values.discountLastStartDate = (now - 47 * 3600) * 1000;
    live.values.doubleWinLastStartDate = (now - 20 * 3600) * 1000;
    ctl.snapshot = live;
    // These two lines must follow the whole assignment, which would overwrite them. Level 2 in the
    // snapshot against level 3 live gives the animation a level to cross.
    ctl.snapshot.values.level = 2;
    ctl.snapshot.values.tokens = 5;
    ctl.saleValue = "-50%";
    ctl.fullPrice = "$ 11.99";
}

}  // namespace

bool IsSeasonPassScreenSample(const std::string& path) {
    static const char* const views[] = {"SeasonPassScreen", "SeasonPassLevelColumn", "SeasonPassGoldScreen",
                                        "SeasonPassDiscountPopup", "SeasonPassDoubleWinPopup", "SeasonPassOfferPopup",
                                        "SeasonPassPurchaseDoneScreen"};
    if (!path.starts_with("SeasonPass/")) return false;
    // The prefix test above guarantees a slash, so rfind finds one:
    // "SeasonPass/CabaretSeason/SeasonPassScreen" gives "SeasonPassScreen", which must then match
    // a listed name whole.
    const std::string view = path.substr(path.rfind('/') + 1);
    for (const char* v : views)
        if (view == v) return true;
    return false;
}

int OpenSeasonPassScreenSample(const std::string& path, const std::string& state, OffscreenFrames& frames) {
    // An empty state passes and gets the same values as "progress", since SetUp tests only for
    // "safe" and "ticket".
    if (!state.empty() && state != "progress" && state != "ticket" && state != "safe") {
        std::fprintf(stderr, "hotel-dev: ui render: the season pass's states are progress, ticket, safe\n");
        return 2;
    }
    Model::GameData::DesignTables::Init();
    static View::Screen::PreviewMain preview(1, 30);
    const int64_t now = Core::Utils::ServerTime::GetTimeUnixSeconds();
    // A path without "Cabaret" falls to halloween, whatever else it names.
    const auto skin = path.find("Cabaret") != std::string::npos ? Model::Happenings::SeasonPassSkin::cabaret
                                                                 : Model::Happenings::SeasonPassSkin::halloween;
    // Kept for the run: the screens read them while they show.
    static std::shared_ptr<SeasonPassPreviewCtl> ctl;
    static std::shared_ptr<SeasonPassPopupFactory> factory;
    // The player's own record of the pass, so that taps on the screen run their commands.
    auto meta = SeasonPassPreviewCtl::SamplePass(skin, now);
    auto& happenings = preview.app().player()->happenings;
    // The preview is static, so a later call with the same pass id can find the record added
    // before and use it again.
    auto record = happenings.GetOrNull(meta->id);
    if (!record) {
        record = std::make_shared<Model::Players::SubStates::PlayerHappening>(
            meta->id, Core::Utils::DateTimeOffset{(now - 24 * 3600) * 1000, 0});
        happenings.Add(record);
    }
    ctl = std::make_shared<SeasonPassPreviewCtl>(meta, record);
    SetUp(*ctl, state, now);
    factory = std::make_shared<SeasonPassPopupFactory>(preview.app(), *ctl, View::Popups::SeasonPass::SeasonPassScreenParts{});
    const std::string view = path.substr(path.rfind('/') + 1);
    Core::UI::UITaskPtr task;
    // Asking for the level column opens the whole screen.
    if (view == "SeasonPassScreen" || view == "SeasonPassLevelColumn") {
        if (auto* screen = factory->CreateScreen()) task = screen->task();
    } else if (view == "SeasonPassGoldScreen") {
        task = factory->CreateGoldScreen("dev");
    } else if (view == "SeasonPassDiscountPopup") {
        task = factory->CreateDiscountPopup("dev");
    } else if (view == "SeasonPassDoubleWinPopup") {
        task = factory->CreateDoubleWinPopup("dev");
    } else if (view == "SeasonPassOfferPopup") {
        task = factory->CreateOfferScreen(false);
    } else if (view == "SeasonPassPurchaseDoneScreen") {
        task = factory->CreatePurchaseDoneScreen();
    }
    // Null when no branch matched the view and also when the factory gave no screen or task.
    if (!task) {
        std::fprintf(stderr, "hotel-dev: ui render: no season pass sample for %s\n", path.c_str());
        return 2;
    }
    task->StartTask();
    // The show, then the progress animation's two steps.
    frames.Run(30 * 3);
    return 0;
}

}  // namespace Dev

/*
 * Fills one of the season pass's smaller views, found as a component on the given object, with a
 * sample pass that is already running. OpenSeasonPassSample picks the view and checks its state,
 * then sets up an app whose happening module answers with the pass from SamplePass, and a
 * controller over that app. The popup screens are then started and run by RunUntilShown until they
 * report themselves shown. The icon and the tag are only initialized, under a canvas made for
 * them.
 */
#include "dev/SeasonPassSamples.h"

#include <cstdio>
#include <memory>

#include "common/App.h"
#include "common/AppProxy.h"
#include "data/player/Player.h"
#include "data/player/happenings/HappeningsMetaDto.h"
#include "data/player/happenings/PlayerHappening.h"
#include "data/tables/DesignTables.h"
#include "dev/OffscreenFrames.h"
#include "events/HappeningModule.h"
#include "events/seasonpass/SeasonPassCtlImpl.h"
#include "foundation/core/ServerTime.h"
#include "foundation/core/json/JsonHelper.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "ui/popups/seasonpass/icon/SeasonPassIconBtn.h"
#include "ui/popups/seasonpass/notices/SeasonPassNoticeScreens.h"
#include "ui/popups/seasonpass/notices/TagSaleTimer.h"

namespace Dev {
namespace {

using namespace Core::AppModule::Happenings::SeasonPass;
using Model::Happenings::ActiveHappening;
namespace PassView = Core::AppModule::Happenings::SeasonPass::View;

// Kept in 64 bits because Unix milliseconds need them; even 25 days, 2,160,000,000 ms, are past a
// signed 32-bit integer.
constexpr int64_t dayMillis = 86'400'000;

// The one running pass, known to the module and activated ten days ago.
class SampleHappenings final : public Core::AppModule::Happenings::HappeningModule {
public:
    // The pass must carry a meta, since GetHappeningMeta reads its id without a null test.
    explicit SampleHappenings(ActiveHappening pass) : pass(std::move(pass)) {}
    // The one lookup that can miss: an id other than the pass's own gives null.
    MetaPtr GetHappeningMeta(int32_t id) override { return id == pass.meta->id ? pass.meta : nullptr; }
    // The meta and the time are ignored here, so the pass counts as active even when asked about a
    // moment outside its dates.
    std::optional<ActiveHappening> GetActiveHappening(const MetaPtr&, int64_t) override { return pass; }
    std::optional<ActiveHappening> GetFirstActiveEventMetaByType(Model::Happenings::HappeningType, int64_t) override {
        return pass;
    }
    // The predicate is not applied: the list holds the pass whatever the caller filters by.
    std::vector<ActiveHappening> GetActiveHappenings(int64_t, const Predicate&) override { return {pass}; }
    std::optional<ActiveHappening> GetOrActivateHappening(Model::Happenings::HappeningType) override { return pass; }

private:
    ActiveHappening pass;
};

std::string DateText(int64_t unixMillis) { return Model::Happenings::FormatDateTimeOffset({unixMillis, 0}); }

// Builds the pass as JSON text and parses it into the meta, then makes the player's state for it
// by hand. The skin goes into the text unescaped, so it must be a plain word such as the ones
// SkinOfPath returns.
ActiveHappening SamplePass(const std::string& skin) {
    const int64_t now = Core::Utils::ServerTime::GetTimeUnixMillis();
    const std::string level = R"({"goal":40,"freeRewards":[{"itemId":"coin1","count":150}],)"
                              R"("goldRewards":[{"itemId":"gem","count":3}]})";
    std::string levels;
    // The comma goes before each level but the first, so 12 levels get 11 commas and the array
    // stays valid JSON.
    for (int i = 0; i < 12; ++i) levels += (i ? "," : "") + level;
    const std::string text = R"({"id":301,"tpe":"seasonPass","name":")" + skin + R"( season","start":")" +
                             DateText(now - 10 * dayMillis) + R"(","end":")" + DateText(now + 20 * dayMillis) +
                             R"(","duration":{"minutes":0,"tillEnd":true},"seasonPass":{"skin":")" + skin +
                             R"(","tokensPerLevelWin":[10,6,3],"tokensPerHardLevelWin":[20,12,6],"levels":[)" + levels +
                             R"(],"goldenSafe":{"goal":150,"rewards":[{"itemId":"gem","count":60}]}}})";
    auto dto = Core::Utils::JsonHelper::FromJson<Model::Happenings::HappeningMetaDto>(text);
    auto meta = std::make_shared<const Model::Happenings::HappeningMeta>(dto);
    // The state carries the meta's id and the same start as the season, ten days back, so the two
    // agree.
    auto state = std::make_shared<Model::Players::SubStates::PlayerHappening>(
        meta->id, Core::Utils::DateTimeOffset{now - 10 * dayMillis, 0});
    state->seasonPass.values.level = 4;
    // 25 tokens stay short of the 40 that each sample level asks for, so the level is partly
    // filled.
    state->seasonPass.values.tokens = 25;
    // A third of a day is 28,800,000 ms, so the double win began 8 hours ago.
    state->seasonPass.values.doubleWinLastStartDate = now - dayMillis / 3;
    return {meta, state};
}

// The skin of the template's folder.
std::string SkinOfPath(const std::string& path, const std::string& state) {
    // The folder wins over the state: a path with "HalloweenSeason" stays halloween even when the
    // state is "cabaret". The state counts only when the path names neither season, and then
    // anything but "halloween" gives cabaret.
    if (path.find("HalloweenSeason") != std::string::npos) return "halloween";
    if (path.find("CabaretSeason") != std::string::npos) return "cabaret";
    return state == "halloween" ? "halloween" : "cabaret";
}

// Starts the popup and runs single frames until it reports itself shown, giving up after 300
// frames, 10 s at 30 a second. Returns 0 when shown and 1 when the frames run out.
int RunUntilShown(Core::UI::Pref::BasePopup& popup, OffscreenFrames& frames) {
    bool shown = false;
    // Subscribed before StartTask, so that a popup shown within that call is noticed too; the loop
    // then runs no frame at all.
    auto subscription = popup.onShown.Subscribe([&] { shown = true; });
    popup.StartTask();
    for (int frame = 0; !shown && frame < 30 * 10; ++frame) frames.Run(1);
    if (shown) return 0;
    std::fprintf(stderr, "hotel-dev: ui render: the season-pass view did not finish showing within 10 s\n");
    return 1;
}

}  // namespace

int OpenSeasonPassSample(Platform::GameObject& root, const std::string& path, const std::string& state,
                         OffscreenFrames& frames) {
    auto* start = root.GetComponent<PassView::SeasonPassStartScreen>();
    auto* over = root.GetComponent<PassView::SeasonPassOverScreen>();
    auto* token = root.GetComponent<PassView::SeasonPassInfoTokenScreen>();
    auto* tutorial = root.GetComponent<PassView::SeasonPassTutorialScreen>();
    auto* icon = root.GetComponent<PassView::SeasonPassIconBtn>();
    auto* tag = root.GetComponent<PassView::TagSaleTimer>();
    auto* slot = root.GetComponent<PassView::SeasonPassBankSlot>();
    // Tested before anything is built, so an object with none of these views is left as it was.
    if (!start && !over && !token && !tutorial && !icon && !tag && !slot) return -1;
    if (start && !state.empty() && state != "start" && state != "over") {
        std::fprintf(stderr, "hotel-dev: ui render: the start screen's states are start, over\n");
        return 2;
    }
    // Only the start screen and the icon have their state names checked. The icon's state matters
    // when the path names no season, as SkinOfPath reads the path first.
    if (icon && !state.empty() && state != "cabaret" && state != "halloween") {
        std::fprintf(stderr, "hotel-dev: ui render: the icon's states are cabaret, halloween\n");
        return 2;
    }
    Model::GameData::DesignTables::Init();
    // Kept for the run: the views read the controller every second.
    static auto app = std::make_shared<Core::App>();
    // The proxy is given a bare pointer to the app. The app is static and never replaced, and
    // being made first it is destroyed after the proxy.
    static auto proxy = std::make_shared<Core::AppLifetime::AppProxyImpl>(app.get());
    // The app stays from call to call, but the player, the module and the controller are made
    // anew, so each call starts from the sample values.
    app->playerProxy->SetPlayer(std::make_shared<Model::Players::Player>("sample"));
    app->happeningModule = std::make_shared<SampleHappenings>(SamplePass(SkinOfPath(path, state)));
    static std::shared_ptr<SeasonPassCtlImpl> ctl;
    // The skin config comes back as an already finished task holding a default one, so there is no
    // loading to wait for.
    ctl = std::make_shared<SeasonPassCtlImpl>(proxy, SeasonPassGame{}, [](Model::Happenings::SeasonPassSkin) {
        return Platform::Task<SeasonPassSkinConfig>::FromResult(SeasonPassSkinConfig{});
    });
    // Runs once the player and the module are in place, and before a view is given the controller.
    ctl->UpdateState();

    if (start) {
        // An empty state counts as "start" here.
        start->Init(*app, *ctl, state == "over" ? StartScreenType::over : StartScreenType::start);
        return RunUntilShown(*start, frames);
    }
    if (over) {
        over->Init(*app);
        return RunUntilShown(*over, frames);
    }
    if (token) {
        token->Init(*app);
        return RunUntilShown(*token, frames);
    }
    if (tutorial) {
        tutorial->Init(*app);
        return RunUntilShown(*tutorial, frames);
    }
    // The icon, the tag and the slot live under another view's canvas: one of their own here.
    auto* canvas = Platform::GameObject::Create("Canvas", nullptr, Platform::TransformKind::rect);
    canvas->AddComponent<Platform::Canvas>();
    root.transform().SetParent(&canvas->transform(), false);
    if (icon) {
        icon->Init(*app, *ctl);
        return 0;
    }
    // The tag needs a callback, and an empty one does for the sample. The bank slot gets no Init:
    // it is only placed under the canvas.
    if (tag) tag->Init(*app, *ctl, [] {});
    return 0;
}

}  // namespace Dev

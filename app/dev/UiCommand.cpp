// hotel-dev ui render TEMPLATE: draws one interface template offscreen; a popup is
// opened the way the game opens it, inside its wrapper. ui check (UiCheck.cpp) checks
// templates.
#include <cstdio>
#include <cstdlib>
#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "dev/BankPopupSample.h"
#include "dev/DevCommand.h"
#include "dev/ExtrasPopupSamples.h"
#include "dev/GiftScreenSample.h"
#include "dev/CascadeSamples.h"
#include "dev/GoldKittySamples.h"
#include "dev/LevelPopupSamples.h"
#include "dev/MarathonSamples.h"
#include "dev/SeasonPassSample.h"
#include "dev/UpgradePopupSamples.h"
#include "dev/LevelWinSample.h"
#include "dev/SeasonPassSamples.h"
#include "dev/OffscreenFrames.h"
#include "dev/PaneShowcase.h"
#include "dev/RewardPopupSamples.h"
#include "dev/TooltipShowcase.h"
#include "dev/UiCheck.h"
#include "dev/WardrobeSamples.h"
#include "foundation/core/log/Errors.h"
#include "foundation/texts/Lang.h"
#include "foundation/texts/NLS.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneFile.h"
#include "platform/time/FrameLoop.h"
#include "platform/scene/RectTransform.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/Text.h"
#include "platform/ui/UITemplates.h"
#include "scene/SceneTemplates.h"
#include "ui/framework/WidgetComponents.h"
#include "ui/framework/popups/NotificationWrapper.h"
#include "ui/framework/popups/PopupWrapper.h"
#include "ui/popups/AppRestartPopup.h"
#include "ui/popups/AppUpdatePopup.h"
#include "shell/LoadingScreenView.h"
#include "ui/popups/ConnectionErrorPopup.h"
#include "ui/popups/DiskIsFullPopup.h"
#include "ui/popups/ErrorPopup.h"
#include "ui/popups/LoadingPopup.h"
#include "ui/popups/MessagePopups.h"
#include "ui/popups/RateUsPopup.h"
#include "ui/popups/SystemPopups.h"
#include "ui/popups/TestStorePopup.h"
#include "data/tables/DesignTables.h"
#include "data/tables/Hotels.h"
#include "ui/screens/HotelViewScreen.h"
#include "ui/popups/cascade/CascadeProgressBar.h"
#include "ui/screens/hotelview/AdvReelIconBtn.h"
#include "ui/screens/gift/GiftScreen.h"
#include "ui/screens/hotels/MyHotelsScreen.h"
#include "ui/screens/hotels/NextHotelScreen.h"
#include "tutorial/overlay/TutorialKitComponents.h"
#include "ui/screens/PreviewMain.h"
#include "dev/PopupSampleOpener.h"

namespace Dev {
namespace {

// What the command line of ui render asks for. RunUi fills it and Render reads it; OpenPopupSample
// builds one in code with just open and state set, so the defaults here must also suit a caller
// that never parsed any arguments.
struct UiOptions {
    std::string path;  // a template's resource path, or a template file
    // Empty when no picture was asked for: Render then creates the frames with their last argument
    // false and prints no line about saved quads.
    std::string out;
    std::string drawList;
    Core::Nls::Lang lang = Core::Nls::Lang::en;
    int width = 1280, height = 720;
    // Run after the template is built and any opening animation has ended, so they come on top of
    // the frames spent on showing a popup.
    int frames = 2;
    // Without it a popup is only built in its wrapper: it is neither filled from its sample nor
    // started.
    bool open = false;
    std::string state;    // a popup's named state ("" for its usual one)
    std::string message;  // the text of popups whose text the caller gives
};

using Core::UI::Pref::WrappedPopup;

// Every button of the hotel view's right column, the live events' ones from their own
// templates with sample texts, as when all of them run at once.
void ShowEverySideButton(View::Screen::HotelViewScreen& screen, bool events) {
    // One button to add: where it goes, which template it is made from and what its labels read. A
    // null slot means this copy of the screen has no place for it.
    struct Made {
        Platform::GameObject* slot;
        const char* templatePath;
        std::vector<std::pair<const char*, const char*>> texts;  // child path, text
        const char* shown;                                       // a child to show, or none
    };
    const std::vector<Made> made{
        {screen.goldKittyIconBtn.Get(), "Screen/ViewScreen/GoldKittyIconBtn", {{"Cloud/Label", "120"}, {"Timer", "2d 5h"}}, nullptr},
        {screen.seasonPassIconBtn.Get(), "Components/SeasonPass/SeasonPassIconBtn", {{"Timer", "6d 2h"}}, "Icon/Cabaret"},
        {screen.seasonPassOfferIconBtn.Get(), "Components/SeasonPass/SeasonPassOfferIconBtn", {{"Timer", "23h"}}, nullptr},
    };
    // Builds each button under its slot. A path in texts that leads to no child, or to a child
    // without a Text, is passed over silently, so renaming a child in a template costs its sample
    // text and gives no error.
    for (const Made& one : made) {
        if (!one.slot) continue;
        Platform::GameObject& icon = Platform::UITemplates::Instantiate(one.templatePath, &one.slot->transform());
        icon.SetActive(true);
        for (const auto& [path, value] : one.texts)
            if (auto* child = icon.transform().Find(path))
                if (auto* text = child->gameObject().GetComponent<Platform::Text>()) text->SetText(value);
        // The season pass icon has its picture in a child of its own, which is turned on here by
        // path; the other two entries need no such step and carry nullptr.
        if (one.shown)
            if (auto* child = icon.transform().Find(one.shown)) child->gameObject().SetActive(true);
    }
    // The cascade's bar in its place under the chapter's, filled from the sample cascade.
    if (Platform::GameObject* place = screen.cascadeProgressBar.Get(); place && events) {
        // The place is turned on as well as the bar made inside it, and the bar is filled last,
        // once it hangs in the active tree. Plain "side" skips this whole block because events is
        // false.
        place->SetActive(true);
        Platform::GameObject& made = Platform::UITemplates::Instantiate(
            View::Popups::Cascade::CascadeProgressBar::useTemplate.path, &place->transform());
        made.SetActive(true);
        if (auto* bar = made.GetComponent<View::Popups::Cascade::CascadeProgressBar>()) bar->Init(CascadeSampleApp());
    }
    // The kitty's slot serves as the way to the column: its parent is taken as the container of
    // the side buttons. Without that slot neither the showing nor the hiding below happens.
    if (Platform::GameObject* kitty = screen.goldKittyIconBtn.Get()) {
        Platform::Transform& column = *kitty->transform().parent();
        // Everything in the column goes on first and the unwanted buttons go off afterwards. In
        // the other order this loop would turn them back on.
        for (int i = 0; i < column.childCount(); ++i) column.GetChild(i)->gameObject().SetActive(true);
        // "side-events": the achievement book and the live events' buttons only, the kitty under the book.
        if (events)
            for (Platform::GameObject* other : {screen.advReelIconBtn ? &screen.advReelIconBtn->gameObject() : nullptr,
                                                screen.wardrobePromoIconBtn.Get(),
                                                screen.marathonIconBtnPack.Get()})
                if (other) other->SetActive(false);
        // Children were switched on and off just above, so the column is laid out again at once.
        // The cast is unchecked and relies on the column being a RectTransform.
        Platform::LayoutRebuilder::ForceRebuildLayoutImmediate(static_cast<Platform::RectTransform&>(column));
    }
}

// How the game fills each popup before it opens, with the named states it can be
// drawn in (the first is the usual one).
struct PopupSample {
    // Empty for a popup with a single look. A caller's state is checked against this list before
    // init sees it, so init can treat whatever is left over as the usual case.
    std::vector<std::string> states;
    std::function<void(WrappedPopup&, const std::string& state, const std::string& message)> init;
};

// The text of the key in the current language, or the key itself when the language has none, so a
// missing text shows up in the picture by its name. The language has to be set before this is
// called.
std::string TextOf(const std::string& key) {
    const auto& texts = Core::Nls::NLS::GetDataOrFail();
    auto found = texts.find(key);
    return found == texts.end() ? key : found->second;
}

// The samples by component type name, the same string IsWrappedPopup reads from the template. Each
// init casts the popup to its class without a check, so a key must name exactly the class its
// lambda casts to; a mismatch is undefined behaviour.
const std::map<std::string, PopupSample>& PopupSamples() {
    using namespace View::Popups;
    // The popups whose init may use the caller's message are listed here directly. The tables
    // merged in below have an init of two arguments that takes no message.
    static const std::map<std::string, PopupSample> samples = {
        {"ConnectionErrorPopup",
         {{}, [](WrappedPopup& p, auto&, auto&) { static_cast<ConnectionErrorPopup&>(p).Init(nullptr); }}},
        {"ErrorPopup", {{}, [](WrappedPopup& p, auto&, auto&) { static_cast<ErrorPopup&>(p).Init(nullptr); }}},
        {"DiskIsFullPopup", {{}, [](WrappedPopup& p, auto&, auto&) { static_cast<DiskIsFullPopup&>(p).Init(); }}},
        {"AppRestartPopup", {{}, [](WrappedPopup& p, auto&, auto&) { static_cast<AppRestartPopup&>(p).Init(nullptr); }}},
        {"AppUpdatePopup",
         {{"closable", "blocking"},
          [](WrappedPopup& p, const std::string& state, const std::string& message) {
              // The notice carries a text for one language only, the current one, because that is
              // the language the popup is drawn in.
              UpdateNotice notice;
              notice.localizedText = std::map<std::string, std::string>{
                  {std::string(Core::Nls::ToString(Core::Nls::NLS::currentLang())), message}};
              notice.blockApp = state == "blocking";
              static_cast<AppUpdatePopup&>(p).Init(notice);
          }}},
        {"MessagePopup",
         {{"yesno", "yes", "no"},
          [](WrappedPopup& p, const std::string& state, const std::string& message) {
              // The buttons are bit flags joined with |. "yes" and "no" give one button each;
              // anything else, "yesno" and the empty state included, gives both.
              int buttons = state == "yes" ? MessagePopup::Yes : state == "no" ? MessagePopup::No
                                                                              : MessagePopup::Yes | MessagePopup::No;
              // With no --message the popup borrows a text of the game by its key, so the box is
              // drawn with real wording in the chosen language.
              static_cast<MessagePopup&>(p).Init(message.empty() ? TextOf("ExitSecondChancePopup") : message, buttons,
                                                 nullptr);
          }}},
        {"TextMessagePopup",
         {{"continue", "yesno"},
          [](WrappedPopup& p, const std::string& state, const std::string& message) {
              // Here the single Continue button is the fallback, in line with "continue" standing
              // first in the list of states.
              int buttons = state == "yesno" ? TextMessagePopup::Yes | TextMessagePopup::No : TextMessagePopup::Continue;
              static_cast<TextMessagePopup&>(p).Init(
                  message.empty() ? TextOf("AppUpdateRewardPopup.description") : message, buttons, nullptr);
          }}},
        {"LoadingPopup", {{}, [](WrappedPopup& p, auto&, auto&) { static_cast<LoadingPopup&>(p).Init(); }}},
        {"RateUsPopup", {{}, [](WrappedPopup& p, auto&, auto&) { static_cast<RateUsPopup&>(p).Init(nullptr, nullptr); }}},
        {"TestStorePopup",
         {{}, [](WrappedPopup& p, auto&, auto&) {
              static_cast<View::Popups::TestStorePopup&>(p).Init({"qv.pack_for_10", "$ 9.99"}, nullptr);
          }}},
    };
    // Joined once, on the first call, and kept for the life of the process, so the iterators and
    // references OpenPopup takes from the map stay valid.
    static const std::map<std::string, PopupSample> withLevelPopups = [] {
        std::map<std::string, PopupSample> all = samples;
        // Each entry is wrapped to the three-argument form: the lambda holds its own copy of the
        // table's init and drops the message. emplace keeps what is already there, so for a type
        // listed twice the first one wins, the list above before these tables and an earlier table
        // before a later one.
        for (const auto* more : {&LevelPopupSamples(), &UpgradePopupSamples(), &GoldKittySamples(), &CascadeSamples(),
                                  &ExtrasPopupSamples(), &RewardPopupSamples(), &MarathonSamples()})
            for (const auto& [type, sample] : *more)
                all.emplace(type, PopupSample{sample.states, [init = sample.init](WrappedPopup& p,
                                                                                  const std::string& state,
                                                                                  const std::string&) { init(p, state); }});
        return all;
    }();
    return withLevelPopups;
}

// The wrapped popup the template's root carries, or none.
bool IsWrappedPopup(const Platform::SceneFile& file, std::string& type) {
    // Looks at the first object's components only and takes front() without a test, so callers
    // first make sure that the file holds exactly one object. Components the registry does not
    // know are skipped, which is why the popup types must be registered before this runs. type is
    // written only when the answer is true.
    auto& registry = Platform::UITemplates::registry();
    for (const auto& component : file.objects.front().components) {
        const Platform::ComponentTypeInfo* info = registry.Find(component.type);
        if (info && info->Is(typeid(WrappedPopup))) {
            type = component.type;
            return true;
        }
    }
    return false;
}

// Builds the popup in its wrapper, fills it as the game does and, with --open, starts
// it and runs its show animation to its end.
int OpenPopup(const Platform::SceneFile& file, const std::string& type, const UiOptions& options, OffscreenFrames& frames,
              WrappedPopup** made = nullptr) {
    // Returns an exit code: 0 when the popup is built and, if asked, shown; 1 when it has no
    // sample or never finished showing; 2 for a state it does not have.
    WrappedPopup& popup = Core::UI::Pref::PopupWrapper::InstantiateAndWire(file);
    // Set before the checks below, so the pointer is filled even when the result is not 0. Callers
    // have to look at the result first.
    if (made) *made = &popup;
    popup.gameObject().SetName(Core::UI::Templates::WithoutClone(popup.gameObject().name()));  // as Create does
    auto sample = PopupSamples().find(type);
    // A named empty list lets the choice below bind a reference to either list without copying. A
    // popup without a sample thus has no states, and any non-empty --state for it ends in the
    // error.
    const std::vector<std::string> none;
    const auto& states = sample == PopupSamples().end() ? none : sample->second.states;
    // Checked even without --open, so a mistyped state is reported although the popup would not
    // have been filled. For AppUpdatePopup with state "yes" the message ends in "its states:
    // closable, blocking".
    if (!options.state.empty() && std::find(states.begin(), states.end(), options.state) == states.end()) {
        std::string known;
        for (const auto& s : states) known += (known.empty() ? "" : ", ") + s;
        std::fprintf(stderr, "hotel-dev: ui render: %s has no state '%s'%s%s\n", type.c_str(), options.state.c_str(),
                     known.empty() ? "" : "; its states: ", known.c_str());
        return 2;
    }
    if (!options.open) return 0;
    if (sample == PopupSamples().end()) {
        std::fprintf(stderr, "hotel-dev: ui render: no sample to open %s with\n", type.c_str());
        return 1;
    }
    // With no state given the first one listed is used: MessagePopup gets "yesno", while
    // LoadingPopup, which lists none, gets the empty string.
    sample->second.init(popup, options.state.empty() && !states.empty() ? states.front() : options.state, options.message);
    bool shown = false;
    // Subscribed before the task starts, since a popup that finishes showing straight away would
    // otherwise be missed and the loop would run to its limit. The lambda writes to a local of
    // this call.
    auto subscription = popup.onShown.Subscribe([&] { shown = true; });
    popup.StartTask();
    // At most 300 frames, which at 1/30 s each make the 10 s named in the message. The loop stops
    // on the first frame after which the popup has reported itself shown.
    for (int frame = 0; !shown && frame < 30 * 10; ++frame) frames.Run(1);
    if (!shown) {
        std::fprintf(stderr, "hotel-dev: ui render: %s did not finish showing within 10 s\n", type.c_str());
        return 1;
    }
    return 0;
}

// Puts every animator of the copy that has the state into it (a copy of its controller
// that starts there); 2 with the states there are when none has it.
int EnterAnimatorState(Platform::GameObject& root, const UiOptions& options) {
    // Collects the state names of all the controllers met, each once and in the order found, for
    // the message when nothing matches.
    std::vector<std::string> known;
    int entered = 0;
    for (Platform::Animator* animator : root.GetComponentsInChildren<Platform::Animator>(true)) {
        const Platform::AnimatorController* controller = animator->controller();
        // An animator without a controller has no states to enter or to list.
        if (!controller) continue;
        for (const auto& state : controller->states)
            if (std::find(known.begin(), known.end(), state.name) == known.end()) known.push_back(state.name);
        if (controller->FindState(options.state) < 0) continue;
        // The controller is reached through a const pointer and may serve other animators, so the
        // starting state is changed on a copy that is then given to this animator alone.
        auto starting = std::make_shared<Platform::AnimatorController>(*controller);
        starting->defaultState = options.state;
        animator->SetController(std::move(starting));
        ++entered;
    }
    // One match is enough: animators that lack the state keep their own controller and start as
    // usual.
    if (entered) return 0;
    std::string list;
    for (const auto& s : known) list += (list.empty() ? "" : ", ") + s;
    // An empty list means that no controller was found or that none has states, which gets its own
    // wording instead of a message with an empty list.
    if (known.empty())
        std::fprintf(stderr, "hotel-dev: ui render: %s has no named states (no popup, no animator)\n", options.path.c_str());
    else
        std::fprintf(stderr, "hotel-dev: ui render: %s has no state '%s'; its animators' states: %s\n",
                     options.path.c_str(), options.state.c_str(), list.c_str());
    return 2;
}

// Draws one template from start to end and returns the exit code. The language, the text lookup
// and the component types are set up first, because building a template needs them; then one
// branch builds and fills the copy, and the shared ending runs the frames and writes the result.
int Render(const UiOptions& options) {
    Core::Nls::NLS::SetLang(options.lang);
    // Turns a text's key into words. A key the language lacks gives nullopt, not the key itself,
    // which leaves it to Text to deal with the missing entry.
    Platform::Text::SetLocalizer([](std::string_view key) -> std::optional<std::string> {
        const auto& texts = Core::Nls::NLS::GetDataOrFail();
        auto found = texts.find(key);
        if (found == texts.end()) return std::nullopt;
        return found->second;
    });
    OffscreenFrames frames(options.width, options.height, !options.out.empty());
    // The game's interface templates may hold any of its kinds, the scene's marks too.
    auto& registry = World::Hotel::SceneTemplates::registry();
    // Guarded by Find so that the type is not registered a second time when the registry already
    // has it.
    if (!registry.Find("LoadingScreenView")) Core::AppLifetime::LoadingScreenView::Register(registry);
    Core::UI::WidgetComponents::EnsureRegistered();
    RegisterTooltipShowcase(registry);
    RegisterPaneShowcase(registry);
    View::Popups::RegisterSystemPopups();
    View::Components::TutorialKit::RegisterTutorialKitComponents(Platform::UITemplates::registry());

    // These screens are recognised by path and opened by their own sample code before any template
    // is loaded here. The branch therefore repeats the ending of the function: run the frames,
    // write, then clear the frame loop and the localizer.
    if (options.open && IsSeasonPassScreenSample(options.path)) {
        if (int failed = OpenSeasonPassScreenSample(options.path, options.state, frames)) return failed;
        frames.Run(options.frames);
        if (frames.Write(options.out, options.drawList) != 0) return 1;
        Platform::FrameLoop::Reset();
        Platform::Text::SetLocalizer(nullptr);
        return 0;
    }
    // Only the ending decides: "x.json" is read as a file, while "Components/UiShowcase" is looked
    // up as a resource path.
    const bool isFile = options.path.ends_with(".json");
    std::shared_ptr<const Platform::SceneFile> file = isFile
        ? std::make_shared<const Platform::SceneFile>(Platform::SceneFile::Load(options.path))
        : Platform::UITemplates::Load(options.path);
    std::string popupType;
    // The size test comes first because IsWrappedPopup needs an object to look at. A template with
    // several root objects is never taken for a popup or a banner and goes to the general branch.
    if (file->objects.size() == 1 && IsWrappedPopup(*file, popupType)) {
        if (int failed = OpenPopup(*file, popupType, options, frames)) return failed;
    } else if (auto* banner = file->objects.size() == 1 ? StartSampleNotification(*file) : nullptr) {
        // The banner is already started, with or without --open, and gets the same 300 frames as a
        // popup. Running out of them is no error here: whatever is on screen by then is drawn.
        bool shown = false;
        auto subscription = banner->onShown.Subscribe([&] { shown = true; });
        for (int frame = 0; !shown && frame < 30 * 10; ++frame) frames.Run(1);
    } else {
        Platform::GameObject& root = Platform::UITemplates::Instantiate(*file, nullptr);
        // Set once a preview below has dealt with --state. Otherwise a state such as "12" would
        // reach EnterAnimatorState at the end and fail as the name of an unknown animator state.
        bool previewed = false;
        // The hotel view is drawn as a new player sees it (--state N: a player at level N;
        // --state side: at level 12 with every side button shown; side-events: with the
        // achievement book and the live events' buttons; marathon, marathon-qualification:
        // at level 22 with the marathon's button).
        if (auto* screen = root.GetComponent<View::Screen::HotelViewScreen>()) {
            // The design tables are loaded before the sample player is made and the screen is
            // filled from it; the other previews below keep the same order.
            Model::GameData::DesignTables::Init();
            const bool side = options.state == "side" || options.state == "side-events";
            // A test for the prefix, so it covers both "marathon" and "marathon-qualification".
            const bool marathon = options.state.rfind("marathon", 0) == 0;
            // The level comes from the state: "side" gives 12, "marathon" 22, no state 1, and "7"
            // goes through atoi to 7. The object is static so that it outlives this block, as the
            // screen is still drawn after it; its arguments count only the first time.
            static View::Screen::PreviewMain preview(
                1, side ? 12 : marathon ? 22 : options.state.empty() ? 1 : std::atoi(options.state.c_str()));
            screen->Init(preview);
            if (side) ShowEverySideButton(*screen, options.state == "side-events");
            if (marathon) ShowSampleMarathonIcon(*screen, preview.app(), options.state == "marathon-qualification");
            previewed = !options.state.empty();
        }
        // My hotels as a player in hotel 3 of region 1 sees it (--state N: in hotel N),
        // shown; the next hotel screen after hotel 1, with that hotel's rewards.
        if (auto* hotels = root.GetComponent<View::Screen::MyHotels::MyHotelsScreen>()) {
            Model::GameData::DesignTables::Init();
            // "--state 5" puts the player in hotel 5; with no state it is hotel 3. The level stays
            // at 12 either way.
            const int hotelId = options.state.empty() ? 3 : std::atoi(options.state.c_str());
            static View::Screen::PreviewMain preview(hotelId, 12);
            hotels->Init(preview.app(), false);
            // Init only fills the screen; its show animation is started by hand, with an empty
            // callback as nothing waits for its end. The frames run at the end of Render carry it
            // forward, so a small --frames catches it on its way.
            hotels->showAnim(*hotels, [] {});
            previewed = true;
        }
        if (PreviewBankPopup(root, options.state, options.lang)) previewed = true;
        if (auto* next = root.GetComponent<View::Screen::NextHotel::NextHotelScreen>()) {
            Model::GameData::DesignTables::Init();
            static View::Screen::PreviewMain preview(1, 40);
            // Read after the tables are loaded. Its completion reward is what the screen displays,
            // and the state "region" only switches the last argument of Init.
            const auto& hotel = Model::GameData::Hotels::GetOrFail(1);
            next->Init(preview.app(), hotel.HotelCompletedReward(), 1, options.state == "region");
            next->showAnim(*next, [] {});
            previewed = true;
        }
        // The wardrobe and its offer's promo over a sample player, shown (--state: their samples).
        if (int failed = 0; PreviewWardrobeSample(root, options.state, failed)) {
            // A non-zero failed is the exit code to end with: the template was recognised but its
            // sample could not be shown.
            if (failed) return failed;
            previewed = true;
        }
        // The result has three meanings: below 0 the template is no season pass sample and the
        // next branches get their turn, 0 means it is ready to draw, and above 0 is an exit code.
        if (int shown = OpenSeasonPassSample(root, options.path, options.state, frames); shown >= 0) {
            if (shown) return shown;
        } else if (options.open && root.GetComponent<View::Screen::Gift::GiftScreen>()) {
            if (int failed = OpenGiftScreenSample(root, options.state, frames)) return failed;
        } else if (options.open) {
            // The last resort for --open on something that is not a popup. Code 2 with no state
            // given is reported as a template that cannot be opened; with a state given, the code
            // is passed on without this message.
            if (int failed = OpenLevelWinSample(root, options.state, frames)) {
                if (failed == 2 && options.state.empty())
                    std::fprintf(stderr, "hotel-dev: ui render: %s is not a popup; --open is for popups\n",
                                 options.path.c_str());
                return failed;
            }
        } else if (!previewed && !options.state.empty()) {
            // Reached only without --open, with a state that no preview has used. It has to come
            // before the frames are run, so that the animators begin in that state.
            if (int failed = EnterAnimatorState(root, options)) return failed;
        }
    }
    // What gets written is the picture after the last of these frames, so --frames 30 shows the
    // template one second on.
    frames.Run(options.frames);
    if (frames.Write(options.out, options.drawList) != 0) return 1;
    if (!options.out.empty())
        std::fprintf(stderr, "hotel-dev: %zu quads saved to %s\n", frames.quads(), options.out.c_str());
    // The frame loop and the localizer are global, so both are cleared once the output is written
    // and do not carry over to whatever runs next in the process.
    Platform::FrameLoop::Reset();
    Platform::Text::SetLocalizer(nullptr);
    return 0;
}

// The entry point of the command. Usage errors are returned before anything is built, and Render
// gets options that have already been checked.
int RunUi(const Args& args) {
    // The word "check" is cut off, so RunUiCheck sees only what follows it.
    if (!args.empty() && args[0] == "check") return RunUiCheck(Args(args.begin() + 1, args.end()));
    if (args.empty() || args[0] != "render") return UsageError("ui: expected 'render TEMPLATE' or 'check [TEMPLATE...]'");
    UiOptions options;
    for (std::size_t i = 1; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--open") {
            options.open = true;
        } else if (arg == "--frames") {
            if (i + 1 >= args.size() || std::sscanf(args[i + 1].c_str(), "%d", &options.frames) != 1 || options.frames < 1)
                return UsageError("ui render: --frames takes a count of at least 1");
            // Steps over the count, which would otherwise be read as the template's path on the
            // next turn.
            ++i;
        } else if (arg == "--out" || arg == "--draw-list" || arg == "--size" || arg == "--lang" || arg == "--state" ||
                   arg == "--message") {
            if (i + 1 >= args.size()) return UsageError("ui render: missing the value of " + arg);
            // The value is taken whatever it looks like, a leading dash included; that is what
            // lets "--draw-list -" through without hitting the unknown option test below.
            const std::string& v = args[++i];
            if (arg == "--out") options.out = v;
            else if (arg == "--draw-list") options.drawList = v;
            else if (arg == "--state") options.state = v;
            else if (arg == "--message") options.message = v;
            else if (arg == "--lang") {
                // A language code that does not parse is refused here, so lang holds either a
                // known language or its default, English.
                auto lang = Core::Nls::ParseLang(v);
                if (!lang) return UsageError("ui render: unknown language '" + v + "' (en, ru, de, fr, es, pt, it, pl)");
                options.lang = *lang;
            } else if (std::sscanf(v.c_str(), "%dx%d", &options.width, &options.height) != 2 || options.width < 1 ||
                       options.height < 1) {
                return UsageError("ui render: --size takes WIDTHxHEIGHT");
            }
        } else if (!arg.empty() && arg[0] == '-') {
            // Comes after the known options and before the path, so a mistyped option is named as
            // such and not taken for a template.
            return UsageError("ui render: unknown option " + arg);
        } else if (options.path.empty()) {
            options.path = arg;
        } else {
            // A second bare word is an error and does not replace the first.
            return UsageError("ui render: one template at a time");
        }
    }
    if (options.path.empty()) return UsageError("ui render: expected a template");
    // Loading a file or looking up required data may throw. The exception ends here as a message
    // and exit code 1, the same code as for a popup that would not open.
    try {
        return Render(options);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "hotel-dev: ui render: %s\n", Core::Utils::ExceptionText(e).c_str());
        return 1;
    }
}

// Registers the command when the program's static objects are constructed. The usage text is
// joined at that moment, so uiCheckUsage must already point to its text by then.
const DevCommand::Registrar uiRegistrar{{
    "ui",
    "draws an interface template (its picture and draw list) or checks templates",
    "usage: hotel-dev ui render TEMPLATE [--out FILE.png] [--lang L] [--size WxH] [--draw-list FILE|-]\n"
    "                              [--open] [--state NAME] [--message TEXT] [--frames N]\n"
    "  TEMPLATE is a template's resource path (\"Components/UiShowcase\") or a template file\n"
    "  (.json). Builds it as a screen-space interface, runs two frames and writes the draw\n"
    "  list of the last one (to the console unless --draw-list names a file). --out draws it\n"
    "  with the software renderer and saves a PNG (SDL_VIDEODRIVER=offscreen needs no\n"
    "  display). Texts with keys show the language L (en, ru, de, fr, es, pt, it, pl; en by\n"
    "  default); --size is the screen's size (1280x720 by default).\n"
    "  A popup's template is built inside its wrapper, as the game makes it; --open fills\n"
    "  it as the game does and runs its show animation to its end. --state draws a popup\n"
    "  in one of its named states (the message popups' buttons: MessagePopup yesno, yes,\n"
    "  no; TextMessagePopup continue, yesno; AppUpdatePopup closable, blocking), and any\n"
    "  other template with its animators started in the state of that name\n"
    "  (SceneUI/Timers/SimpleTimer --state Hidden); --message gives the text of the popups\n"
    "  whose text comes from the caller. --frames runs N frames of 1/30 s (2 by default)\n"
    "  before the one it draws: what animates is seen on its way\n"
    "  (Components/Panes/PaneShowcase --frames 30: rewards flying into their panes).\n"
    "\n" + std::string(uiCheckUsage),
    RunUi,
}};

}  // namespace

// Tells a caller which states to go through for a template. An empty list means there is nothing
// to open: no wrapped popup, or no sample for it. A popup with one look gives a single empty
// string, so a loop over the result still visits it once; AppUpdatePopup gives "closable" and
// "blocking".
std::vector<std::string> PopupSampleStates(const Platform::SceneFile& file) {
    std::string type;
    if (file.objects.size() != 1 || !IsWrappedPopup(file, type)) return {};
    auto sample = PopupSamples().find(type);
    if (sample == PopupSamples().end()) return {};
    return sample->second.states.empty() ? std::vector<std::string>{""} : sample->second.states;
}

// Opens a popup in a given state for other code, by the same path as ui render --open. It returns
// the outermost object of what was built, or nullptr when the file is no wrapped popup, has no
// sample or state of that kind, or did not finish showing.
Platform::GameObject* OpenPopupSample(const Platform::SceneFile& file, const std::string& state,
                                      OffscreenFrames& frames) {
    std::string type;
    if (file.objects.size() != 1 || !IsWrappedPopup(file, type)) return nullptr;
    // The message stays empty, so popups that take one use their own fallback. The language is not
    // applied by OpenPopup; it is whatever is current when this is called.
    UiOptions options;
    options.open = true;
    options.state = state;
    WrappedPopup* popup = nullptr;
    if (OpenPopup(file, type, options, frames, &popup) != 0 || !popup) return nullptr;
    // The popup sits inside its wrapper, so the climb goes on to the object without a parent; the
    // caller thereby gets the wrapper along with the popup.
    Platform::Transform* top = &popup->transform();
    while (top->parent()) top = top->parent();
    return &top->gameObject();
}

}  // namespace Dev

/*
 * Plays a script of named interface steps against the running game, one attempt a frame at most.
 * TakeFrom first sorts the steps out of the list of taps. AfterFrame then runs the clock and hands
 * the step that is due to Take, which finds the popup or button meant and pushes pointer, key or
 * text events into the window. Take answers with an empty string when the step is done, or with
 * the reason it could not be, and on a reason the same step is tried again in the next frame until
 * its time is used up. A step that runs out of time is printed and counted as missed, and the
 * script goes on.
 */
#include "hotel/ViewSteps.h"

#include <cstdio>
#include <optional>

#include "common/App.h"
#include "common/Main.h"
#include "hotel/ClickTargets.h"
#include "platform/camera/Screen.h"
#include "platform/input/TextInput.h"
#include "platform/input/TextInputScript.h"
#include "platform/render/RenderPhase.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Text.h"
#include "platform/window/Window.h"
#include "scene/skins/Skins.h"
#include "shell/AppFlags.h"
#include "ui/framework/buttons/Btn.h"
#include "ui/framework/buttons/BtnText.h"
#include "ui/framework/buttons/RoundBtn.h"
#include "ui/framework/popups/BasePopup.h"
#include "ui/framework/tasks/UITaskManager.h"
#include "ui/framework/text/TextField.h"
#include "ui/popups/MessagePopups.h"
#include "ui/popups/TestStorePopup.h"
#include "ui/popups/adreel/AdvReelPopup.h"
#include "ui/popups/bank/BankPopup.h"
#include "ui/popups/bank/BankSlot.h"
#include "ui/popups/daily/DailyBonusPopup.h"
#include "ui/popups/marathon/MarathonIconBtn.h"
#include "ui/popups/settings/LanguageIcon.h"
#include "ui/popups/settings/LanguagePopup.h"
#include "ui/popups/settings/SettingsGeneralTab.h"
#include "ui/popups/settings/SettingsPopup.h"
#include "ui/popups/settings/SettingsPopupTabs.h"
#include "ui/popups/settings/SettingsProfileTab.h"
#include "ui/popups/upgrades/UpgradeReadyPopup.h"
#include "ui/screens/HotelViewScreen.h"
#include "ui/screens/avatar/AvatarPane.h"
#include "ui/screens/fly/GemsPane.h"
#include "ui/screens/hotelview/AdvReelIconBtn.h"
#include "ui/screens/wardrobe/TileWardrobeSuit.h"
#include "ui/screens/wardrobe/WardrobeScreen.h"
#include "ui/screens/wardrobe/WardrobeSkinTab.h"

namespace HotelApp {

namespace {

// Both limits are compared with the frame time spent on the step at hand, not with the script's
// clock. The longer one is for steps for which WaitsForPopup holds.
constexpr float tryForSeconds = 5;
constexpr float waitForPopupSeconds = 30;
// What tells a view step from another tap target: "view:bank" is the step "bank".
constexpr std::string_view prefix = "view:";

// The popup of that kind that is up and running (not opening or closing).
template <class T>
T* Running() {
    // Looked up anew at each call and not kept, since the popup may be gone by the next try.
    T* popup = Platform::SceneManager::FindObjectOfType<T>();
    if (!popup || popup->IsFinishingOrFinished() || popup->state() != Core::UI::UITaskState::running) return nullptr;
    return popup;
}

// A popup of that kind on screen that is not closing (also one shown outside the queue).
template <class T>
T* Shown() {
    // Checks that the object is active instead of asking for the running state, so a popup that is
    // active but still opening passes here and not in Running.
    T* popup = Platform::SceneManager::FindObjectOfType<T>();
    if (!popup || popup->IsFinishingOrFinished() || !popup->gameObject().activeInHierarchy()) return nullptr;
    return popup;
}

// Cuts by length alone, so the caller must have checked that the text begins with the head; a text
// shorter than the head would throw. "shot-a.png" with "shot-" gives "a.png".
std::string Rest(const std::string& what, const std::string& head) { return what.substr(head.size()); }

// A tap at the centre of a rectangle in GUI pixels, which count y down from the top;
// pointer events count it up from the bottom.
void PushGuiTap(Platform::Window& window, const Platform::Rect& rect) {
    // On a screen 900 high, a centre 100 down from the top becomes 800 up from the bottom.
    const Platform::Vector2 at{rect.center().x, float(Platform::Screen::height()) - rect.center().y};
    using Kind = Platform::WindowPointerEvent::Kind;
    // The three events share one point, so the pointer is already there when it is pressed and
    // does not drag before the release.
    window.PushPointer({Kind::move, at, 0, 0});
    window.PushPointer({Kind::down, at, 0, 0});
    window.PushPointer({Kind::up, at, 0, 0});
}

}  // namespace

// An empty answer means that the tap was pushed, not that the interface has acted on it. Some
// callers pass a null target when the button's owner is missing, and expect the "is not shown"
// answer for it.
std::string TapOn(Platform::Window& window, const Platform::Component* target, const std::string& what) {
    const auto at = InterfaceCentre(target);
    if (!at) return what + " is not shown";
    PushTap(window, *at);
    return {};
}

// Splits the list in two, keeping the order in both: a tap at 3 on "view:bank" becomes the step
// "bank" at 3, and the others stay in the caller's list. Nothing is sorted by time here.
std::vector<ViewSteps::Step> ViewSteps::TakeFrom(std::vector<Tap>& taps) {
    std::vector<Step> steps;
    std::vector<Tap> level;
    for (Tap& tap : taps) {
        if (tap.target.rfind(prefix, 0) == 0) steps.push_back({tap.time, tap.target.substr(prefix.size())});
        else level.push_back(std::move(tap));
    }
    // Replaced only after the loop, which walks this same list and has moved the kept taps out of
    // it.
    taps = std::move(level);
    return steps;
}

void ViewSteps::AfterFrame(Core::Main& main, Platform::Window& window, float seconds) {
    if (done()) return;
    // One clock for the whole script, not reset between steps. A step whose time has already
    // passed when its turn comes runs in the next frame.
    elapsed += seconds;
    if (elapsed < steps[next].time) return;
    const Step& step = steps[next];
    const std::string why = Take(main, window, step.what);
    if (!why.empty()) {
        trying += seconds;
        const bool waiting = WaitsForPopup(step.what);
        // Holds the script's clock at this step while its popup is awaited, so later steps keep
        // their distance. With this step at 10 and the next at 12, the next runs about two seconds
        // after the popup was dealt with, however long that took. Other steps let the clock run on
        // while they retry.
        if (waiting) elapsed = step.time;
        // The failed frame's own time is already counted: with frames of one second and a limit of
        // 5, the fifth failure is the last.
        if (trying < (waiting ? waitForPopupSeconds : tryForSeconds)) return;
        std::fprintf(stderr, "hotel: view step %s missed: %s\n", step.what.c_str(), why.c_str());
        ++missedSteps;
    } else {
        std::fprintf(stderr, "hotel: view step %s\n", step.what.c_str());
    }
    // A missed step is passed over just like a done one. The retry time must go back to zero, or
    // the next step would start with part of its limit spent.
    ++next;
    trying = 0;
}

// The check for the end comes first, because there is no next step to read once the script is
// done.
bool ViewSteps::nextWaitsForPopup() const { return !done() && WaitsForPopup(steps[next].what); }

// Looks for the prefix in the raw list, so it has to be asked before TakeFrom takes the view steps
// out; afterwards it finds none.
bool ViewSteps::CollectsDailyBonus(const std::vector<Tap>& taps) {
    for (const Tap& tap : taps)
        if (tap.target.rfind(prefix, 0) == 0 && WaitsForPopup(tap.target.substr(prefix.size()))) return true;
    return false;
}

std::string ViewSteps::TapDailyBonus(Core::Main& main, Platform::Window& window, bool startOver) {
    auto* popup = Running<View::Popups::Daily::DailyBonusPopup>();
    // The flag changes only the reason given; the step is still retried like any other failure.
    const auto& flags = main.app().appFlags;
    if (!popup && flags && flags->disableDailyBonusPopupAutoOpening())
        return "the daily bonus popup is not open: this run keeps it from opening by itself";
    if (!popup) return "the daily bonus popup is not open";
    // Tapped only where it answers, or the tap would count as taken.
    if (popup->lastFailed() != startOver)
        return startOver ? "the daily bonus streak is not broken: nothing to start over"
                         : "the daily bonus streak is broken: nothing to collect";
    return startOver ? TapOn(window, popup->startOverBtn.Get(), "its start-over button")
                     : TapOn(window, popup->collectBtn.Get(), "its collect button");
}

// The first matching branch decides, by whole name or by a head such as "buy-" whose rest is the
// argument. Objects are looked up afresh on each call, since a retry comes a frame or more later.
std::string ViewSteps::Take(Core::Main& main, Platform::Window& window, const std::string& what) {
    using namespace View::Popups;
    auto* view = Platform::SceneManager::FindObjectOfType<View::Screen::HotelViewScreen>();
    if (what == "wait") return {};
    if (what.rfind("shot-", 0) == 0) {
        window.SaveScreenshot(Rest(what, "shot-"));
        return {};
    }
    if (what == "admin") {
        // Idle means that the view exists and no task is active. As a failure is retried, a step
        // given while a popup is still closing waits for it within its limit. The other steps that
        // start from the hotel view ask the same.
        if (!view || main.taskManager().GetActive()) return "the hotel view is not idle";
        return TapOn(window, view->admBtn.Get(), "the admin button");
    }
    if (what.rfind("key-", 0) == 0) {
        window.PushKey(Rest(what, "key-"));
        return {};
    }
    if (what.rfind("adm-", 0) == 0) {
        std::string tab = Rest(what, "adm-");
        // Underscores stand for spaces in the argument, so "adm-Some_Tab" asks for "Some Tab". A
        // name with a real underscore cannot be reached this way.
        for (char& c : tab)
            if (c == '_') c = ' ';
        const auto item = window.GuiToolbarItem(tab);
        if (!item) return "the admin panel shows no tab " + tab;
        PushGuiTap(window, *item);
        return {};
    }
    if (what.rfind("press-", 0) == 0) {
        std::string path = Rest(what, "press-");
        for (char& c : path)
            if (c == '_') c = ' ';
        const auto item = window.GuiControl(path);
        if (!item) return "the GUI shows no enabled control " + path;
        PushGuiTap(window, *item);
        return {};
    }
    if (what == "middle") {
        // The whole screen as the rectangle puts the tap at its centre, 800, 450 on a screen of
        // 1600 by 900.
        PushGuiTap(window, {0, 0, float(Platform::Screen::width()), float(Platform::Screen::height())});
        return {};
    }
    if (what == "bank") {
        if (!view || main.taskManager().GetActive()) return "the hotel view is not idle";
        return TapOn(window, view->gemsPane.Get(), "the gems pane");
    }
    if (what.rfind("buy-", 0) == 0) {
        auto* bank = Running<Bank::BankPopup>();
        if (!bank) return "the bank is not open";
        for (Bank::BankSlot* slot : bank->bankSlots())
            if (slot->productId() == Rest(what, "buy-")) return TapOn(window, slot->buyBtn.Get(), "its buy button");
        return "the bank shows no slot of " + Rest(what, "buy-");
    }
    if (what == "store-buy") {
        auto* store = Shown<TestStorePopup>();
        return store ? TapOn(window, store->buyBtn.Get(), "the store's buy button") : "the store's window is not open";
    }
    if (what == "settings") {
        if (!view || main.taskManager().GetActive()) return "the hotel view is not idle";
        auto* round = view->settingsBtn.Get();
        return TapOn(window, round ? round->btn.Get() : nullptr, "the settings button");
    }
    // Shared by the settings steps below and by "close"; both pointers are null when the settings
    // are not running, and each use checks for that.
    auto* settings = Running<Settings::SettingsPopup>();
    Settings::SettingsPopupTabs* tabs = settings ? settings->tabs.Get() : nullptr;
    if (what == "profile") return tabs ? TapOn(window, tabs->profileBtn.Get(), "the profile tab button") : "no settings";
    if (what == "general") return tabs ? TapOn(window, tabs->generalBtn.Get(), "the general tab button") : "no settings";
    if (what == "nick") {
        // Tapped until it has the keyboard: the tips over a player who has not chosen
        // a nick yet take the first taps.
        auto* tab = tabs ? tabs->profileTab.Get() : nullptr;
        auto* field = tab ? tab->nickField.Get() : nullptr;
        if (field && field->isFocused()) return {};
        const std::string missed = TapOn(window, field, "the nick field");
        // Even a tap that was pushed is answered with a reason, which makes AfterFrame come back.
        // The step counts as done only once the field is focused, so a "type-" step after it finds
        // the keyboard taken.
        return missed.empty() ? "the nick field does not have the keyboard yet" : missed;
    }
    if (what == "language") {
        auto* tab = tabs ? tabs->generalTab.Get() : nullptr;
        return tab ? TapOn(window, tab->langBtn.Get(), "the language button") : "no general tab";
    }
    if (what.rfind("type-", 0) == 0) {
        if (!Platform::TextInput::focused()) return "no text field has the keyboard";
        std::string text = Rest(what, "type-");
        for (char& c : text)
            if (c == '_') c = ' ';
        for (const Platform::TextInputEvent& event : Platform::TextInputScript::Parse(text)) window.PushText(event);
        // Enter always follows the text, so one step both types and confirms.
        window.PushText({Platform::TextInputEvent::Kind::enter, {}});
        return {};
    }
    if (what.rfind("lang-", 0) == 0) {
        // The icons are searched for in the whole scene, not through the popup, so the popup has
        // to be checked first.
        if (!Shown<Settings::LanguagePopup>()) return "the language popup is not open";
        for (Settings::LanguageIcon* icon : Platform::SceneManager::FindObjectsOfType<Settings::LanguageIcon>())
            if (icon->langCode == Rest(what, "lang-")) return TapOn(window, icon->selfBtn.Get(), "its icon");
        return "no icon of " + Rest(what, "lang-");
    }
    if (what == "wardrobe") {
        if (!view || main.taskManager().GetActive()) return "the hotel view is not idle";
        auto* pane = Platform::SceneManager::FindObjectOfType<View::Components::AvatarPane>();
        return TapOn(window, pane ? pane->selfBtn.Get() : nullptr, "the avatar pane");
    }
    if (what.rfind("suit-", 0) == 0) {
        auto* wardrobe = Running<View::Screen::Wardrobe::WardrobeScreen>();
        auto* tab = wardrobe ? wardrobe->skinTab.Get() : nullptr;
        if (!tab) return "the wardrobe is not open";
        // A tile may hold no suit; those are skipped before the name is read.
        for (View::Screen::Wardrobe::TileWardrobeSuit* tile : tab->suitTiles())
            if (tile->suit() && tile->suit()->name == Rest(what, "suit-"))
                return TapOn(window, tile->selectBtn.Get(), "its put-on button");
        return "the wardrobe lists no suit " + Rest(what, "suit-");
    }
    if (what == "marathon") {
        if (!view || main.taskManager().GetActive()) return "the hotel view is not idle";
        auto* icon = Platform::SceneManager::FindObjectOfType<View::Popups::Marathon::MarathonIconBtn>();
        // A hidden icon is treated like a missing one: the null target makes TapOn report it as
        // not shown.
        const bool shown = icon && icon->gameObject().activeInHierarchy();
        return TapOn(window, shown ? icon->btn.Get() : nullptr, "the marathon's button");
    }
    if (what == "adreel") {
        if (!view || main.taskManager().GetActive()) return "the hotel view is not idle";
        auto* icon = view->advReelIconBtn.Get();
        return TapOn(window, icon ? icon->mainBtn.Get() : nullptr, "the ad reel's button");
    }
    if (what == "reel-watch") {
        auto* reel = Shown<AdvReel::AdvReelPopup>();
        return reel ? TapOn(window, reel->watchBtnText.Get(), "the ad reel's watch button") : "the ad reel is not open";
    }
    if (what == "advert-yes" || what == "advert-continue") {
        auto* message = Shown<TextMessagePopup>();
        if (!message) return "no advert is shown";
        return what == "advert-yes" ? TapOn(window, message->yesBtn.Get(), "the advert's Yes")
                                    : TapOn(window, message->continueBtn.Get(), "the advert's Continue");
    }
    if (what == "daily" || what == "daily-start-over") return TapDailyBonus(main, window, what == "daily-start-over");
    if (what == "ready" || what == "receive") {
        // (its own state() names its steps, not the task's)
        auto* ready = Platform::SceneManager::FindObjectOfType<UpgradeReadyPopup>();
        if (ready && ready->IsFinishingOrFinished()) ready = nullptr;
        auto* button = ready ? ready->receiveBtn.Get() : nullptr;
        if (!button || !button->CanInteract()) return "the upgrade-ready popup does not take the receive tap";
        // "ready" only waits until the button would take a tap, and "receive" goes on to tap it.
        if (what == "ready") return {};
        const auto* name = ready->itemNameTxt.Get();
        std::fprintf(stderr, "hotel: upgrade ready: receive tapped, the name shown \"%s\"\n",
                     name && name->gameObject().activeInHierarchy() ? name->DisplayedText().c_str() : "");
        return TapOn(window, button, "the receive button");
    }
    if (what == "close") {
        // One popup is closed per step, in this order. With the language popup open over the
        // settings, the first "close" goes to the language popup and the settings need a second.
        if (auto* popup = Shown<TextMessagePopup>()) {
            const auto* words = popup->message.Get();
            std::fprintf(stderr, "hotel: message closed: \"%s\"\n", words ? words->DisplayedText().c_str() : "");
            return TapOn(window, popup->continueBtn.Get(), "the message's continue button");
        }
        if (auto* popup = Shown<Settings::LanguagePopup>())
            return TapOn(window, popup->closeBtn.Get(), "the language popup's close button");
        if (settings) return TapOn(window, settings->closeBtn.Get(), "the settings' close button");
        if (auto* wardrobe = Running<View::Screen::Wardrobe::WardrobeScreen>())
            return TapOn(window, wardrobe->closeBtn.Get(), "the wardrobe's close button");
        if (auto* bank = Running<Bank::BankPopup>()) return TapOn(window, bank->closeBtn.Get(), "the bank's close button");
        if (auto* reel = Shown<AdvReel::AdvReelPopup>()) return TapOn(window, reel->closeBtn.Get(), "the ad reel's close button");
        return "nothing to close";
    }
    // An unknown name is a failure like the others, so it is retried until its limit and then
    // reported as missed.
    return "no such step";
}

}  // namespace HotelApp

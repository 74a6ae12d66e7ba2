#pragma once
// The steps a window tap script takes in the hotel view before it plays the level:
// script lines "TIME view:STEP", where TIME is the game seconds after the hotel view
// first stands idle (the steps' own clock). Each step is a real tap, pushed
// as the system's mouse events at the centre of what it names, or typed text:
//
//   bank              the gems pane (the bank opens)
//   buy-PRODUCT       the buy button of the bank's slot of that store product
//   store-buy         the buy button of the test store's purchase window
//   settings          the settings button of the hotel view
//   profile, general  the settings' Profile or General tab button
//   nick              the nick field of the Profile tab (it takes the keyboard)
//   type-TEXT         types TEXT, then enter ("_" types a blank)
//   language          the settings' language button
//   lang-CODE         the language popup's icon of that language ("ru")
//   wardrobe          the player's avatar pane (the wardrobe opens)
//   suit-NAME         the put-on button of that suit in the wardrobe
//   marathon          the marathon's button of the hotel view
//   adreel            the ad reel's button of the hotel view
//   reel-watch        the ad reel's watch button (the advert starts)
//   advert-yes, advert-continue
//                     the stand-in advert's Yes or Continue
//   daily             waits for the daily bonus popup (it opens by itself for a player
//                     due a gift) and taps its collect button
//   daily-start-over  waits for the daily bonus popup of a broken streak and taps its
//                     start-over button (the first tap warns, the second starts over)
//   ready             waits for the upgrade-ready popup (it opens by itself for a player
//                     whose upgrade has arrived) until it takes the receive tap
//   receive           the upgrade-ready popup's receive (then continue) button
//   close             the close button of the popup or screen on top (a message's
//                     continue button)
//   admin             the admin button of the hotel view (shown to an admin only)
//   key-NAME          presses and releases the key of that name ("key-F12")
//   adm-TAB           the admin panel's toolbar button of that tab ("_" for a blank:
//                     "adm-Start_level")
//   press-PATH        the enabled GUI button or checkbox of that label path, or of a
//                     path ending in it ("_" for a blank: "press-Tutorial/Reset")
//   middle            the middle of the window (a test screen goes)
//   shot-FILE.png     saves the frame drawn last
//   wait              nothing (a pause)
//
// A step whose target is not there yet is tried again each frame for five seconds,
// then reported as missed ("hotel: view step ... missed: ..."). A step that waits for a
// popup opening by itself ("daily", "daily-start-over", "ready") is tried for thirty seconds, and the steps' clock
// stands still meanwhile: the times after it count from when it was taken. Such a step
// first in the script begins the steps even while that popup is already up.

#include <string>
#include <vector>

#include "level/runtime/headless/LevelTapScript.h"

namespace Core {
class Main;
}
namespace Platform {
class Component;
class Window;
}

namespace HotelApp {

// Taps the centre of a shown interface object as the player does, through the
// window's pointer; empty when tapped, else why not.
std::string TapOn(Platform::Window& window, const Platform::Component* target, const std::string& what);

class ViewSteps {
public:
    using Tap = Model::Game::LevelTapScript::Tap;
    struct Step {
        float time = 0;
        std::string what;  // after "view:"
    };

    // Takes the view steps out of a tap script, in their order.
    static std::vector<Step> TakeFrom(std::vector<Tap>& taps);
    // The script has a daily bonus step: the run lets the daily bonus open by itself.
    static bool CollectsDailyBonus(const std::vector<Tap>& taps);

    explicit ViewSteps(std::vector<Step> steps) : steps(std::move(steps)) {}

    bool begun() const { return elapsed > 0; }
    bool done() const { return next == steps.size(); }
    bool any() const { return !steps.empty(); }
    int taken() const { return int(next) - missedSteps; }
    int missed() const { return missedSteps; }
    // The next step waits for a popup that opens by itself: the steps may begin under it.
    bool nextWaitsForPopup() const;
    // Advances by one frame of `seconds`; takes the step that is due.
    void AfterFrame(Core::Main& main, Platform::Window& window, float seconds);

private:
    // Empty when the step was taken, else why it cannot be now.
    std::string Take(Core::Main& main, Platform::Window& window, const std::string& what);
    // The daily bonus popup's collect or start-over button, once the popup is up.
    static std::string TapDailyBonus(Core::Main& main, Platform::Window& window, bool startOver);
    static bool WaitsForPopup(const std::string& what) {
        return what == "daily" || what == "daily-start-over" || what == "ready";
    }

    std::vector<Step> steps;
    size_t next = 0;
    float elapsed = 0;
    float trying = 0;
    int missedSteps = 0;
};

}  // namespace HotelApp

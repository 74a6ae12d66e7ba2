/*
 * Gathers the template paths a level can make copies of and reads them before play. Both Templates
 * overloads build one list without repeats. ReadAhead queues that list while only the hotel is
 * known; Preload later finishes the queue, then reads the list of the actual game, the sounds and
 * the wanted pages. One process-wide switch turns both of them off. Apart from that,
 * LevelAssetWatch counts its live objects and keeps a read observer installed while the count is
 * above zero.
 */
#include "level/runtime/start/LevelAssets.h"

#include <algorithm>

#include <fmt/format.h>

#include "level/runtime/game/Game.h"
#include "level/runtime/guests/GuestMoveScenario.h"
#include "level/runtime/guests/GuestSkinProvider.h"
#include "level/runtime/guests/Guests.h"
#include "level/runtime/heroes/CharQueue.h"
#include "platform/Log.h"
#include "platform/audio/AudioOutput.h"
#include "platform/render/WantedPages.h"
#include "platform/resources/Resources.h"
#include "platform/time/FrameLoop.h"
#include "platform/ui/TemplateReadAhead.h"
#include "platform/ui/UITemplates.h"
#include "scene/audio/Sounds.h"
#include "scene/characters/HeroObj.h"
#include "scene/hotels/HotelObj.h"
#include "scene/hotels/Hotel_02_RoZaze.h"
#include "scene/ui/clouds/NeedItemCloud.h"
#include "scene/ui/clouds/SayCloud.h"
#include "scene/ui/clouds/SimpleCloud.h"
#include "scene/ui/fx/UpgradeEntityEffect.h"
#include "scene/ui/marks/AttentionCircle.h"
#include "scene/ui/marks/LuggageForRoomIcon.h"
#include "scene/ui/orders/GuestZevOrder.h"
#include "scene/ui/orders/GuestZidudiOrder.h"
#include "scene/ui/timers/SimpleTimer.h"

namespace Model::Game {

namespace {

// Keeps the order of first appearance. An empty path is dropped, so a look or car without a
// template adds nothing; a path already listed is skipped by a linear search.
void AddOnce(std::vector<std::string>& paths, std::string path) {
    if (!path.empty() && std::find(paths.begin(), paths.end(), path) == paths.end()) paths.push_back(std::move(path));
}

bool& ReadAheadOn() {
    static bool on = true;
    return on;
}

// Number of live LevelAssetWatch objects. They share the one observer of Resources, so the count
// decides who installs it and who removes it.
int& Watches() {
    static int watches = 0;
    return watches;
}

}  // namespace

std::vector<std::string> LevelAssets::Templates(const Game& game) {
    // Without a provider of its own the level's guests take looks from the whole table.
    return Templates(game.guests.skinProvider ? game.guests.skinProvider->prefsByFeature()
                                              : Guest::GuestPrefs::prefsByFeature(),
                     game.hotel.Get());
}

// A null hotel is allowed: the list then holds the looks and the fixed in-scene pieces, without
// side guests or cars.
std::vector<std::string> LevelAssets::Templates(const Guest::GuestPrefsByFeature& looks,
                                                const World::Hotel::Hotels::HotelObj* hotel) {
    using namespace View::SceneUI::Clouds;
    using namespace View::SceneUI::Orders;
    using View::SceneUI::AttentionCircle;
    using View::SceneUI::LuggageForRoomIcon;
    using View::SceneUI::Timers::SimpleTimer;
    std::vector<std::string> paths;
    for (const auto& [feature, featureLooks] : looks)
        for (const std::string& look : featureLooks) AddOnce(paths, look);
    if (hotel) {
        const int32_t hotelId = hotel->id();
        // The side guest's skinProvider can be unset, so it is tested before the call that yields
        // the look's path.
        if (auto side = Guest::SideGuestInfo::ForHotel(hotelId); side.skinProvider) AddOnce(paths, side.skinProvider());
        for (const std::string& car : hotel->CarTemplates()) AddOnce(paths, car);
        // The taxi of hotel 2 is listed on its own, in addition to what CarTemplates returns.
        if (hotelId == 2) AddOnce(paths, World::Hotel::Hotels::Hotel_02_RoZaze::taxiCarTemplate);
    }
    for (const char* path : {GuestZevOrder::rightTemplate, GuestZevOrder::leftTemplate, GuestZidudiOrder::templatePath,
                             AttentionCircle::templatePath, LuggageForRoomIcon::templatePath,
                             NeedItemCloud::templatePath, SayCloud::templatePath, SimpleCloud::noRoomTemplate,
                             SimpleCloud::busyHandsTemplate, SimpleCloud::gearsTemplate,
                             World::Hotel::Characters::ZevObj::shadePath, World::Hotel::Characters::ZidudiObj::shadePath,
                             Queue::CharQueue::zevOverlayTemplate, Queue::CharQueue::zidudiOverlayTemplate})
        AddOnce(paths, path);
    // These constants are string views, which don't convert to std::string implicitly, hence a
    // loop apart from the one over C strings and the explicit conversion.
    for (std::string_view path : {SimpleTimer::commonTemplate, SimpleTimer::timeBoosterTemplate, SimpleTimer::fireTemplate,
                                  SimpleTimer::coldTemplate, SimpleTimer::sleepTemplate,
                                  View::Components::Fx::UpgradeEntityEffect::templatePath})
        AddOnce(paths, std::string(path));
    return paths;
}

void LevelAssets::SetReadAhead(bool on) { ReadAheadOn() = on; }

void LevelAssets::ReadAhead(const World::Hotel::Hotels::HotelObj& hotel) {
    if (!ReadAheadOn()) return;
    // No Game is at hand here, so its skin provider can't narrow the looks: the whole table is
    // queued, which may be more than the level will use.
    Platform::TemplateReadAhead::Queue(Templates(Guest::GuestPrefs::prefsByFeature(), &hotel));
}

void LevelAssets::Preload(const Game& game) {
    if (!ReadAheadOn()) return;
    // What the hotel view queued and has not read yet is read now, not in the level's frames.
    Platform::TemplateReadAhead::Finish();
    // Goes over the full list again, since the queue may have been made for other looks or not at
    // all.
    for (const std::string& path : Templates(game)) Platform::UITemplates::Preload(path);
    // The sounds' instance is asked for before the output prepares the loaded clips, so that clips
    // loaded with it are included. The wanted pages come last, after the templates.
    Core::Managers::Audio::Sounds::Instance();
    Platform::Audio::PrepareLoadedClips();
    Platform::LoadWantedPages();
}

LevelAssetWatch::LevelAssetWatch() {
    // The old count is tested: the first watch sees 0 and installs the observer, a second sees 1
    // and leaves it as it is.
    if (Watches()++ > 0) return;
    Platform::Resources::SetReadObserver([](std::string_view path) {
        // Reads between frames are let through silently; only one made inside a frame can hold
        // that frame up.
        if (!Platform::FrameLoop::InFrame()) return;
        Platform::LogWrite(Platform::LogLevel::warning, "Assets",
                           fmt::format("a frame of the running level read \"{}\"", path));
    });
}

LevelAssetWatch::~LevelAssetWatch() {
    // The new count is tested: with two watches the first to go leaves 1 and the observer stays,
    // the last leaves 0 and an empty observer replaces it.
    if (--Watches() == 0) Platform::Resources::SetReadObserver({});
}

}  // namespace Model::Game

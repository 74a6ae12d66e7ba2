/*
 * Switches the music and the camera together between the hotel and a level. The constructor does
 * the one-time work: the output, the forwarding of focus and the player's mutes. ShowHotel then
 * sets the hotel mode directly, while LevelStarted and LevelEnded start a camera animation and
 * return without waiting for it. Where the hotel has no camera, the music still changes.
 */
#include "hotel/HotelView.h"

#include <cstdio>
#include <string>

#include "data/player/Player.h"
#include "foundation/events/EventsShell.h"
#include "foundation/events/GameEvents.h"
#include "platform/async/Task.h"
#include "platform/audio/AudioOutput.h"
#include "platform/audio/SdlMixerAudioOutput.h"
#include "platform/time/FrameLoop.h"
#include "scene/audio/Sounds.h"
#include "scene/camera/HotelCamera.h"
#include "scene/hotels/HotelObj.h"

namespace HotelApp {

using Core::Managers::Audio::Sounds;
using Model::GameEvents::Events::ApplicationFocusEvent;

HotelView::HotelView(bool withSound, const Model::Players::Player* player, bool tellFocus) {
    if (withSound) {
        std::string error;
        // When opening fails, the output set before stays in use and the game goes on without an
        // error.
        if (auto output = Platform::SdlMixerAudioOutput::Open(&error)) Platform::Audio::SetOutput(std::move(output));
        else std::fprintf(stderr, "hotel: no sound (%s)\n", error.c_str());
    }
    if (tellFocus) {
        focus = Platform::FrameLoop::applicationFocus().Subscribe([](bool hasFocus) {
            Model::GameEvents::GameEvents<ApplicationFocusEvent>::Fire(ApplicationFocusEvent(hasFocus));
        });
    }
    // No player means nothing is muted: the inner test is false, so both calls get true.
    Sounds::EnableSounds(!(player && player->settings.soundsMuted));
    Sounds::EnableMusic(!(player && player->settings.musicMuted));
}

HotelView::~HotelView() = default;

void HotelView::ShowHotel() {
    auto& hotel = World::Hotel::Hotels::HotelObj::GetHotel();
    // The theme gets this hotel's loop before the switch that plays it.
    Sounds::UpdateMainTheme(hotel.hotelMusicLoop);
    Sounds::SwitchMusic(Sounds::MusicTheme::mainTheme);
    if (hotel.cam) hotel.cam->SetGameMode(false);
}

void HotelView::LevelStarted() {
    Sounds::SwitchMusic(Sounds::MusicTheme::levelTheme);
    auto& hotel = World::Hotel::Hotels::HotelObj::GetHotel();
    if (hotel.cam) hotel.cam->SetGameModeAnim(true, false).Forget(Platform::CancelReport::ignore);
}

void HotelView::LevelEnded() {
    auto& hotel = World::Hotel::Hotels::HotelObj::GetHotel();
    if (hotel.cam) hotel.cam->SetGameModeAnim(false, false).Forget(Platform::CancelReport::ignore);
    Sounds::SwitchMusic(Sounds::MusicTheme::mainTheme);
}

}  // namespace HotelApp

/*
 * Routes static calls to one shared component, which is looked up through a checked handle and
 * built from its template when needed. On waking, the component sorts its audio sources into three
 * overlapping lists, and muting, focus changes and pauses work by walking those lists. The chosen
 * theme and the music and effects flags are kept apart from what is sounding now, so a theme
 * picked while music is off starts once music is enabled. Theme changes and volume dips go to the
 * theme's MusicPlayer, while one-shots share a single source.
 */
#include "scene/audio/Sounds.h"

#include <string>

#include "foundation/core/EnumeratorExtensions.h"
#include "foundation/core/Singletons.h"
#include "foundation/core/log/Log.h"
#include "foundation/core/log/Requirements.h"
#include "foundation/events/EventsLevel.h"
#include "foundation/events/EventsShell.h"
#include "foundation/events/GameEventHandler.h"
#include "platform/audio/AudioComponents.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/UITemplates.h"
#include "scene/audio/ClipField.h"

namespace Core::Managers::Audio {

namespace {

const std::shared_ptr<Utils::Log> soundsLog = Utils::Log::create("Sounds");

// What the registry of single instances holds: the manager's object may be destroyed
// by other hands (a reset of the frame loop), so it is held by a checked handle.
struct HeldSounds {
    ::Platform::Ref<Sounds> sounds;
};

// Builds the object and returns its component; Held calls this when no live instance is
// registered.
Sounds* Create() {
    auto& registry = ::Platform::UITemplates::registry();
    // The kinds must be known before the template is instantiated. The checks keep a second
    // creation, after the first object was destroyed, from registering them twice.
    if (!registry.Find("AudioSource")) ::Platform::RegisterAudioComponents(registry);
    if (!registry.Find("Sounds")) Sounds::Register(registry);
    ::Platform::GameObject& object = ::Platform::UITemplates::Instantiate(Sounds::templatePath, nullptr);
    object.SetName(Sounds::templatePath);
    ::Platform::GameObject::DontDestroyOnLoad(&object);
    // A template without the component fails here with a clear message, not later at some play
    // call.
    return Utils::Requirements::RequireNotNull(object.GetComponent<Sounds>(), "The Sounds template has no Sounds");
}

// Finds the live instance. With create false the answer may be null and nothing is made; with
// create true a missing or dead instance is replaced.
std::shared_ptr<HeldSounds> Held(bool create) {
    std::shared_ptr<HeldSounds> held;
    // A registered handle whose object was destroyed counts as no instance. It has to be removed
    // first, or GetOrCreate below would find the dead entry again.
    if (Utils::Singletons::TryGet(held) && !held->sounds) {
        Utils::Singletons::Remove<HeldSounds>();
        held.reset();
    }
    if (held || !create) return held;
    return Utils::Singletons::GetOrCreate<HeldSounds>(
        [] { return std::make_shared<HeldSounds>(HeldSounds{Create()}); },
        [](const std::shared_ptr<HeldSounds>& instance) {
            // The object may already be gone when the registry lets go of the entry, hence the
            // check.
            if (instance->sounds) ::Platform::GameObject::Destroy(&instance->sounds->gameObject());
        });
}

// Calls a member function that takes no arguments on a source, and does nothing when the source is
// null.
void IfExists(::Platform::AudioSource* source, void (::Platform::AudioSource::*act)()) {
    if (source) (source->*act)();
}

void PlayLoop(const ::Platform::Ref<::Platform::AudioSource>& source) {
    // A loop that is already sounding is left alone, so repeated calls do not start it over.
    if (source && !source->isPlaying()) source->Play();
}

}  // namespace

void Sounds::Register(::Platform::ComponentRegistry& registry) {
    // MusicPlayer is registered together with Sounds, which is why Create looks only for the
    // Sounds kind.
    registry.Add<MusicPlayer>("MusicPlayer")
        .Field("audioSourceStart", &MusicPlayer::audioSourceStart)
        .Field("audioSourceLoop", &MusicPlayer::audioSourceLoop);
    // Each string is the key used in the scene file, so renaming one means changing the template
    // too. Clip fields name a reader that turns a path into a clip; references to sources and
    // players need none here.
    registry.Add<Sounds>("Sounds")
        .Field("buttonClick", &Sounds::buttonClick, ReadClip)
        .Field("bankOpened", &Sounds::bankOpened, ReadClip)
        .Field("checkOut", &Sounds::checkOut, ReadClip)
        .Field("levelWin", &Sounds::levelWin, ReadClip)
        .Field("levelLose", &Sounds::levelLose, ReadClip)
        .Field("sadTeam", &Sounds::sadTeam, ReadClip)
        .Field("cantDoIt", &Sounds::cantDoIt, ReadClip)
        .Field("purchase", &Sounds::purchase, ReadClip)
        .Field("request", &Sounds::request, ReadClip)
        .Field("requestFailed", &Sounds::requestFailed, ReadClip)
        .Field("windowClosed", &Sounds::windowClosed, ReadClip)
        .Field("windowOpened", &Sounds::windowOpened, ReadClip)
        .Field("dailyGift", &Sounds::dailyGift, ReadClip)
        .Field("hotelEarningsCollect", &Sounds::hotelEarningsCollect, ReadClip)
        .Field("shortFlyCoinReward", &Sounds::shortFlyCoinReward, ReadClip)
        .Field("confetti", &Sounds::confetti, ReadClip)
        .Field("dropItem", &Sounds::dropItem, ReadClips)
        .Field("requestDone", &Sounds::requestDone, ReadClips)
        .Field("takeItemSounds", &Sounds::takeItemSounds, ReadClips)
        .Field("dailyGiftCollect", &Sounds::dailyGiftCollect, ReadClips)
        .Field("soundSource", &Sounds::soundSource)
        .Field("cookingSoundsSource", &Sounds::cookingSoundsSource)
        .Field("cleaningSoundsSource", &Sounds::cleaningSoundsSource)
        .Field("moneyCounterSource", &Sounds::moneyCounterSource)
        .Field("coinFlySource", &Sounds::coinFlySource)
        .Field("levelThemeSource", &Sounds::levelThemeSource)
        .Field("mainThemeSource", &Sounds::mainThemeSource)
        .Field("levelThemePlayer", &Sounds::levelThemePlayer)
        .Field("mainThemePlayer", &Sounds::mainThemePlayer);
}

// Held(true) replaces a dead handle before returning, so the handle can be dereferenced here.
Sounds& Sounds::Instance() { return *Held(true)->sounds; }
// Asking does not create the instance, though it does drop an entry whose object was destroyed.
bool Sounds::Exists() { return Held(false) != nullptr; }

void Sounds::Awake() {
    // The lists copy the references as they stand now, so a source assigned to a field later is
    // not reached by muting or pausing. Unset references may be in them, and each loop over a list
    // skips those.
    musicSources = {levelThemeSource, mainThemeSource};
    // An intro is music too: muting must reach it.
    for (const auto& player : {levelThemePlayer, mainThemePlayer})
        if (player && player->audioSourceStart) musicSources.push_back(player->audioSourceStart);
    soundSources = {soundSource, cookingSoundsSource, cleaningSoundsSource, coinFlySource, moneyCounterSource};
    // A subset of the effects: the coin and money counter sources are muted with the others but
    // keep running through a pause.
    pausableSources = {soundSource, cookingSoundsSource, cleaningSoundsSource};
    using namespace Model::GameEvents;
    GameEventHandler::AddTo<Events::ApplicationFocusEvent>(
        gameObject(), [this](const Events::ApplicationFocusEvent& e) { OnFocus(e.isFocused); });
    GameEventHandler::AddTo<Events::PauseGameEvent>(gameObject(),
                                                    [this](const Events::PauseGameEvent& e) { OnPause(e.pause); });
}

// Gives null both for no theme and for a theme whose player is not set, so callers must check the
// result.
MusicPlayer* Sounds::PlayerOf(MusicTheme value) const {
    switch (value) {
        case MusicTheme::mainTheme: return mainThemePlayer.Get();
        case MusicTheme::levelTheme: return levelThemePlayer.Get();
        case MusicTheme::none: break;
    }
    return nullptr;
}

// --- Settings and music

bool Sounds::IsMusicEnabled() { return Instance().music; }
void Sounds::EnableMusic(bool enabled) { Instance().SetMusicEnabled(enabled); }
void Sounds::EnableSounds(bool enabled) { Instance().SetSoundsEnabled(enabled); }
void Sounds::SwitchMusic(MusicTheme value) { Instance().Switch(value); }
// Lowers the current theme from 0.3 to 0.05 over 0.3 s; UnFadeMusic takes it back up. Both do
// nothing while music is off.
void Sounds::FadeMusic() { Instance().FadeCurrent(fadedMusicVolume); }
void Sounds::UnFadeMusic() { Instance().FadeCurrent(musicVolume); }
MusicPlayer* Sounds::GetMusicPlayer(MusicTheme value) { return Instance().PlayerOf(value); }

void Sounds::UpdateMainTheme(Clip clip) {
    Sounds& self = Instance();
    // Swaps the clip on the source only; playback is not started here.
    if (self.mainThemeSource) self.mainThemeSource->clip = std::move(clip);
}

void Sounds::SetMusicEnabled(bool enabled) {
    // Without this return, enabling music that is already on would start the theme again from
    // silence.
    if (enabled == music) return;
    music = enabled;
    MusicPlayer* player = PlayerOf(theme);
    if (!enabled) {
        // The sources are not muted here, as that would cut the fade short; the player stops them
        // itself when the fade reaches 0.
        if (player) player->FadeOut(musicSwitchDuration);
        return;
    }
    // Regaining focus while music is off leaves these sources muted, so they must be unmuted or
    // the theme would start without being heard.
    for (const auto& source : musicSources)
        if (source) source->SetMute(false);
    if (player) player->FadeInAndPlay(musicVolume, musicSwitchDuration);
}

void Sounds::SetSoundsEnabled(bool enabled) {
    // The flag is remembered because OnFocus needs it to decide whether effects may sound again.
    sounds = enabled;
    for (const auto& source : soundSources)
        if (source) source->SetMute(!enabled);
}

// The old theme fades out while the new one fades in, so both sound together for up to 1 s. Asking
// for the current theme again skips the fade-out and starts it over from volume 0.
void Sounds::Switch(MusicTheme value) {
    if (value != theme)
        if (MusicPlayer* current = PlayerOf(theme)) current->FadeOut(musicSwitchDuration);
    // Stored before the music check, so that SetMusicEnabled later starts the right theme.
    theme = value;
    if (!music) return;
    if (MusicPlayer* next = PlayerOf(theme)) next->FadeInAndPlay(musicVolume, musicSwitchDuration);
}

void Sounds::FadeCurrent(float volume) {
    if (!music) return;
    if (MusicPlayer* player = PlayerOf(theme)) player->FadeTo(volume, fadeDownDuration);
}

void Sounds::OnFocus(bool focused) {
    // Focus is combined with the player's settings: coming back with effects off gives !true ||
    // !false, which is true, so they stay muted.
    for (const auto& source : soundSources)
        if (source) source->SetMute(!focused || !sounds);
    for (const auto& source : musicSources)
        if (source) source->SetMute(!focused || !music);
}

void Sounds::OnPause(bool paused) {
    // Pausing keeps the place in a clip, so a cooking loop goes on from where it was once the
    // level resumes.
    for (const auto& source : pausableSources) {
        if (!source) continue;
        if (paused) source->Pause();
        else source->UnPause();
    }
}

// --- General

void Sounds::OneShot(const Clip& clip, float volumeScale) {
    // While the source is muted the clip is dropped, not played in silence, so none of it is heard
    // if the mute ends a moment later.
    if (!clip || !soundSource || soundSource->mute()) return;
    soundSource->PlayOneShot(clip, volumeScale);
}

void Sounds::PlaySound(const Clip& clip, float volumeScale) { Instance().OneShot(clip, volumeScale); }

// Picks one clip and hands it to PlaySound; a null entry in the list is then dropped by OneShot.
void Sounds::PlayRandomSound(const std::vector<Clip>& clips, float volumeScale) {
    if (clips.empty()) {
        soundsLog->warn("PlaySoundRandom was called with a null AudioClip.");
        return;
    }
    PlaySound(Utils::EnumeratorExtensions::RandomElement(clips), volumeScale);
}

// All one-shots share this source, so they cannot be stopped one by one.
void Sounds::StopSound() { IfExists(Instance().soundSource.Get(), &::Platform::AudioSource::Stop); }

// --- One-shots

void Sounds::PlayButtonClick(bool buttonEnabled) {
    // A click on a disabled button returns without touching Instance(), so it does not create the
    // manager either.
    if (buttonEnabled) PlaySound(Instance().buttonClick);
}
void Sounds::PlayWindowOpened() { PlaySound(Instance().windowOpened); }
void Sounds::PlayWindowClosed() { PlaySound(Instance().windowClosed); }
void Sounds::PlayBankOpened() { PlaySound(Instance().bankOpened); }
void Sounds::PlayPurchase() { PlaySound(Instance().purchase); }
void Sounds::PlayDailyGift() { PlaySound(Instance().dailyGift); }
void Sounds::PlayDailyGiftCollect(int day) {
    const auto& clips = Instance().dailyGiftCollect;
    // Days count from 1 and the list from 0: day 3 plays clips[2]. Day 0, or a day past the end of
    // the list, plays nothing.
    if (day >= 1 && day <= int(clips.size())) PlaySound(clips[size_t(day - 1)]);
}
void Sounds::PlayHotelEarningsCollect() { PlaySound(Instance().hotelEarningsCollect); }
void Sounds::PlayLevelWin() { PlaySound(Instance().levelWin); }
void Sounds::PlayLevelWinConfetti() { PlaySound(Instance().confetti); }
void Sounds::PlayLevelLose() { PlaySound(Instance().levelLose); }
void Sounds::PlaySadTeam() { PlaySound(Instance().sadTeam); }
void Sounds::PlayFlyCoinsReward() { PlaySound(Instance().shortFlyCoinReward); }
void Sounds::PlayCheckOut() { PlaySound(Instance().checkOut); }
void Sounds::PlayRequest() { PlaySound(Instance().request); }
void Sounds::PlayRequestDone() { PlayRandomSound(Instance().requestDone); }
void Sounds::PlayRequestFailed() { PlaySound(Instance().requestFailed); }
void Sounds::PlayCantDoIt() { PlaySound(Instance().cantDoIt); }
void Sounds::PlayZevTookItem() { PlayRandomSound(Instance().takeItemSounds); }
void Sounds::PlayDropItemOrDisabled(bool dropped) {
    if (dropped) PlayRandomSound(Instance().dropItem);
}

// --- Loops

void Sounds::PlayCookingSounds() { PlayLoop(Instance().cookingSoundsSource); }
void Sounds::StopCookingSounds() { IfExists(Instance().cookingSoundsSource.Get(), &::Platform::AudioSource::Stop); }
void Sounds::PlayCleaningSounds() { PlayLoop(Instance().cleaningSoundsSource); }
void Sounds::StopCleaningSounds() { IfExists(Instance().cleaningSoundsSource.Get(), &::Platform::AudioSource::Stop); }
void Sounds::PlayMoneyCounterSounds() { PlayLoop(Instance().moneyCounterSource); }
// A stop with no sounds object (a screen torn down with the scene) stops nothing and
// makes none: one made while the scene resets outlives it.
void Sounds::StopMoneyCounterSounds() {
    // Held has already discarded a handle to a destroyed object, so a non-null result can be
    // dereferenced.
    if (auto held = Held(false)) IfExists(held->sounds->moneyCounterSource.Get(), &::Platform::AudioSource::Stop);
}
void Sounds::StopFlyCoinsReward() {
    if (auto held = Held(false)) IfExists(held->sounds->coinFlySource.Get(), &::Platform::AudioSource::Stop);
}

void Sounds::StopFxSounds() {
    auto held = Held(false);
    // Leaves early for the same reason as the two stops above: a teardown must not bring the
    // manager into being.
    if (!held) return;
    IfExists(held->sounds->cookingSoundsSource.Get(), &::Platform::AudioSource::Stop);
    IfExists(held->sounds->cleaningSoundsSource.Get(), &::Platform::AudioSource::Stop);
}

}  // namespace Core::Managers::Audio

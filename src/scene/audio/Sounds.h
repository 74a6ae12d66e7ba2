#pragma once
// The game's one audio manager: a single instance, made on first use from the template
// "Sounds" and kept across scene loads, behind static entry points that play named
// effects, start and stop looping effects, switch between the hotel view's music and
// the level's, fade the music down and up, and switch effects and music on or off.
// Losing the application focus mutes everything; a level pause pauses the level's
// effects (one-shots, cooking, cleaning) while music and the money counter go on.

#include <memory>
#include <vector>

#include "platform/audio/AudioSource.h"
#include "platform/scene/Component.h"
#include "scene/audio/MusicPlayer.h"

namespace Platform {
class AudioClip;
class ComponentRegistry;
}  // namespace Platform

namespace Core::Managers::Audio {

class Sounds : public ::Platform::Component {
public:
    using Clip = std::shared_ptr<::Platform::AudioClip>;
    enum class MusicTheme { none = 0, mainTheme = 1, levelTheme = 2 };

    static constexpr const char* templatePath = "Sounds";
    static constexpr float musicSwitchDuration = 1;
    static constexpr float musicVolume = 0.3f;
    static constexpr float fadeDownDuration = 0.3f;
    static constexpr float fadedMusicVolume = 0.05f;

    // One-shots.
    Clip buttonClick, bankOpened, checkOut, levelWin, levelLose, sadTeam, cantDoIt, purchase, request, requestFailed,
        windowClosed, windowOpened, dailyGift, hotelEarningsCollect, shortFlyCoinReward, confetti;
    // One of a list is picked at random; the daily gift has one per day, day 1 first.
    std::vector<Clip> dropItem, requestDone, takeItemSounds, dailyGiftCollect;
    // soundSource plays every one-shot; the theme sources are what the players play.
    ::Platform::Ref<::Platform::AudioSource> soundSource, cookingSoundsSource, cleaningSoundsSource,
        moneyCounterSource, coinFlySource, levelThemeSource, mainThemeSource;
    ::Platform::Ref<MusicPlayer> levelThemePlayer, mainThemePlayer;

    // The scene-file kinds "Sounds" and "MusicPlayer" (clips by resource path).
    static void Register(::Platform::ComponentRegistry& registry);

    // The instance, made from the template when there is none (or it was destroyed).
    static Sounds& Instance();
    static bool Exists();

    // --- Settings and music
    static bool IsMusicEnabled();
    static void EnableMusic(bool enabled);
    static void EnableSounds(bool enabled);
    static void SwitchMusic(MusicTheme theme);
    static void UpdateMainTheme(Clip clip);
    static void FadeMusic();
    static void UnFadeMusic();

    // --- General
    static void PlaySound(const Clip& clip, float volumeScale = 1);
    static void PlayRandomSound(const std::vector<Clip>& clips, float volumeScale = 1);
    static void StopSound();
    static MusicPlayer* GetMusicPlayer(MusicTheme theme);

    // --- One-shots
    static void PlayButtonClick(bool buttonEnabled);
    static void PlayWindowOpened();
    static void PlayWindowClosed();
    static void PlayBankOpened();
    static void PlayPurchase();
    static void PlayDailyGift();
    static void PlayDailyGiftCollect(int day);
    static void PlayHotelEarningsCollect();
    static void PlayLevelWin();
    static void PlayLevelWinConfetti();
    static void PlayLevelLose();
    static void PlaySadTeam();
    static void PlayFlyCoinsReward();
    static void PlayCheckOut();
    static void PlayRequest();
    static void PlayRequestDone();
    static void PlayRequestFailed();
    static void PlayCantDoIt();
    static void PlayZevTookItem();
    static void PlayDropItemOrDisabled(bool dropped);

    // --- Loops (each acts only when its source exists)
    static void PlayCookingSounds();
    static void StopCookingSounds();
    static void PlayCleaningSounds();
    static void StopCleaningSounds();
    static void PlayMoneyCounterSounds();
    static void StopMoneyCounterSounds();
    // Cooking and cleaning; only when the manager exists.
    static void StopFxSounds();
    static void StopFlyCoinsReward();

    MusicTheme musicTheme() const { return theme; }
    bool musicEnabled() const { return music; }
    bool soundsEnabled() const { return sounds; }

protected:
    void Awake() override;

private:
    MusicPlayer* PlayerOf(MusicTheme value) const;
    void SetMusicEnabled(bool enabled);
    void SetSoundsEnabled(bool enabled);
    void Switch(MusicTheme value);
    void FadeCurrent(float volume);
    void OneShot(const Clip& clip, float volumeScale);
    void OnFocus(bool focused);
    void OnPause(bool paused);

    MusicTheme theme = MusicTheme::none;
    bool music = false;
    bool sounds = false;
    std::vector<::Platform::Ref<::Platform::AudioSource>> musicSources, soundSources, pausableSources;
};

}  // namespace Core::Managers::Audio

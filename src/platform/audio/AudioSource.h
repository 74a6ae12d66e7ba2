#pragma once
// A sound player on a scene object. Play starts its clip (looping when `loop`),
// replacing what Play started before; PlayOneShot adds a voice of another clip that
// overlaps the rest; Stop ends every voice; Pause and UnPause hold and continue them.
// The heard volume is `volume` (x the one-shot's scale), or 0 while muted; muted
// voices go on playing. Time here is real time: the game's time scale does not slow
// sound, and PlayDelayed waits real seconds.
//
// FadeVolume moves `volume` linearly to a target over real seconds, a step each frame.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/scene/Component.h"

namespace Platform {

class AudioClip;

class AudioSource : public Component {
public:
    std::shared_ptr<AudioClip> clip;
    // Authored in scene files: the clip by resource path, loaded at Awake when no clip
    // is set.
    std::string clipAsset;
    bool loop = false;
    bool playOnAwake = false;

    float volume() const { return sourceVolume; }
    void SetVolume(float value);  // clamped to 0..1
    bool mute() const { return muted; }
    void SetMute(bool value);

    void Play();
    void PlayDelayed(float seconds);
    void PlayOneShot(std::shared_ptr<AudioClip> oneShot, float volumeScale = 1);
    void Stop();
    void Pause();
    void UnPause();

    // Fades `volume` to the target over `seconds` (at once for 0 or less); with
    // `stopAtEnd`, the source stops when the fade ends. A new fade replaces a running one.
    void FadeVolume(float target, float seconds, bool stopAtEnd = false);
    bool isFading() const { return fade.has_value(); }

    // The clip of Play is playing (or waiting for its delay is not); paused is not.
    bool isPlaying() const;
    bool isPaused() const { return paused; }
    // Seconds into the clip of Play.
    float time() const;

protected:
    void Awake() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    struct Voice {
        int id = -1;
        std::shared_ptr<AudioClip> clip;
        bool loop = false;
        float scale = 1;
        float elapsed = 0;
        bool main = false;
    };
    struct Fade {
        float from, to, seconds, elapsed;
        bool stopAtEnd;
    };
    float Heard(const Voice& v) const { return muted ? 0.f : sourceVolume * v.scale; }
    void StartVoice(std::shared_ptr<AudioClip> c, bool looping, float scale, bool main);
    void StopMain();
    void ApplyVolumes();
    // Leaves its updates out while they would change nothing.
    void HoldWhileIdle();

    float sourceVolume = 1;
    bool muted = false;
    bool paused = false;
    std::optional<float> delayLeft;
    std::optional<Fade> fade;
    std::vector<Voice> voices;
};

}  // namespace Platform

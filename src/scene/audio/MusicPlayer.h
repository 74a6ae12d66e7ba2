#pragma once
// One music theme: an optional intro that plays once, then a loop, with volume fades on
// scaled time (a step every 0.05 s, one fade at a time). A fade to 0 stops the theme.

#include <optional>

#include "platform/audio/AudioSource.h"
#include "platform/scene/Component.h"

namespace Core::Managers::Audio {

class MusicPlayer : public ::Platform::Component {
public:
    static constexpr float fadeStep = 0.05f;

    ::Platform::Ref<::Platform::AudioSource> audioSourceStart;  // the intro, may be absent
    ::Platform::Ref<::Platform::AudioSource> audioSourceLoop;

    // Starts the intro (when it has a clip) and the loop after it, both at volume 0,
    // and fades them in.
    void FadeInAndPlay(float volume, float fadeDuration);
    // Replaces a running fade.
    void FadeTo(float targetVolume, float duration);
    void FadeOut(float duration) { FadeTo(0, duration); }
    // Clamped to 0..1, on both sources.
    void SetVolume(float volume);
    void Stop();
    bool isFading() const { return fade.has_value(); }

protected:
    void Awake() override;
    void Update() override;

private:
    struct Fade {
        float start, target, duration;
        double startTime, nextStep;
    };
    // One step of the fade at the current time; false once it has ended.
    bool Step();

    std::optional<Fade> fade;
};

}  // namespace Core::Managers::Audio

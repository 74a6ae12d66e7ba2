/*
 * Runs a theme's two sources as one: each volume change goes to both, so a fade carries over from
 * the intro to the loop. A fade is stored as its start, target and times; FadeTo takes the first
 * step at once and Update takes the later ones as they fall due.
 */
#include "scene/audio/MusicPlayer.h"

#include <algorithm>

#include "foundation/core/platform/Platform.h"
#include "platform/audio/AudioClip.h"
#include "platform/time/Time.h"

namespace Core::Managers::Audio {

namespace {
// Frame times summed in single precision land a hair short of a step.
constexpr double timeSlack = 1e-5;
}  // namespace

void MusicPlayer::Awake() {
    // The web build plays its themes from the loop.
    if (Platform::isWebgl) audioSourceStart.Reset();
}

void MusicPlayer::FadeInAndPlay(float volume, float fadeDuration) {
    SetVolume(0);  // before the start, so no voice begins at a fade-out's last step
    float delay = 0;
    if (audioSourceStart && audioSourceStart->clip) {
        audioSourceStart->Play();
        // The intro's length is the loop's delay: after a 4 s intro the loop begins at 4 s, and
        // with no intro at once.
        delay = audioSourceStart->clip->length();
    }
    if (audioSourceLoop) audioSourceLoop->PlayDelayed(delay);
    FadeTo(volume, fadeDuration);
}

void MusicPlayer::FadeTo(float targetVolume, float duration) {
    const float start = audioSourceStart ? audioSourceStart->volume() : audioSourceLoop ? audioSourceLoop->volume() : 0;
    const double now = ::Platform::Time::time();
    fade = Fade{start, targetVolume, duration, now, now};
    // A duration of 0 ends within this first step, so no fade is left for Update.
    if (!Step()) fade.reset();
}

bool MusicPlayer::Step() {
    const double now = ::Platform::Time::time();
    const double elapsed = now - fade->startTime;
    if (elapsed + timeSlack >= fade->duration) {
        if (fade->target <= 0) Stop();
        else SetVolume(fade->target);
        return false;
    }
    // The volume follows elapsed time, not a count of steps, so late frames do not lengthen a
    // fade: from 0 to 0.3 over 1 s it is 0.15 at 0.5 s.
    SetVolume(fade->start + (fade->target - fade->start) * float(elapsed / fade->duration));
    fade->nextStep = now + fadeStep;
    return true;
}

void MusicPlayer::Update() {
    if (fade && ::Platform::Time::time() + timeSlack >= fade->nextStep && !Step()) fade.reset();
}

void MusicPlayer::SetVolume(float volume) {
    volume = std::clamp(volume, 0.0f, 1.0f);
    if (audioSourceStart) audioSourceStart->SetVolume(volume);
    if (audioSourceLoop) audioSourceLoop->SetVolume(volume);
}

void MusicPlayer::Stop() {
    if (audioSourceStart) audioSourceStart->Stop();
    if (audioSourceLoop) audioSourceLoop->Stop();
}

}  // namespace Core::Managers::Audio

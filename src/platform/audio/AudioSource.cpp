/*
 * Keeps a list of voices started on the current audio output and counts their time itself, since
 * the output reports no ends. At most one voice is main, the one from Play or a delayed play;
 * one-shots sit beside it. Update moves the fade first, then the delay, then the voices, and holds
 * further updates once nothing is left to count.
 */
#include "platform/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "platform/Log.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioOutput.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ScenePath.h"
#include "platform/time/Time.h"

namespace Platform {

namespace {
// Frame times summed in single precision land a hair short of round seconds.
constexpr float timeSlack = 1e-5f;
}  // namespace

void AudioSource::SetVolume(float value) {
    sourceVolume = std::clamp(value, 0.f, 1.f);
    ApplyVolumes();
}

void AudioSource::SetMute(bool value) {
    muted = value;
    ApplyVolumes();
}

void AudioSource::ApplyVolumes() {
    for (auto& v : voices) Audio::Output().SetVolume(v.id, Heard(v));
}

// The loudness is worked out before the start, so a muted source starts its voice at 0. A voice
// the output refuses (-1) is never listed, so listed voices have valid ids outside Update's loop.
void AudioSource::StartVoice(std::shared_ptr<AudioClip> c, bool looping, float scale, bool main) {
    Voice v;
    v.clip = std::move(c);
    v.loop = looping;
    v.scale = scale;
    v.main = main;
    v.id = Audio::Output().Start(*v.clip, looping, Heard(v), ScenePath(*this));
    if (v.id >= 0) voices.push_back(std::move(v));
}

void AudioSource::StopMain() {
    for (auto& v : voices)
        if (v.main) Audio::Output().Stop(v.id);
    std::erase_if(voices, [](const Voice& v) { return v.main; });
}

void AudioSource::Play() {
    ResumeUpdates();
    delayLeft.reset();
    StopMain();
    // Playing also ends a pause, so held one-shots continue. The old main voice is already gone by
    // now and is not resumed.
    if (paused) {
        for (auto& v : voices) Audio::Output().Resume(v.id);
        paused = false;
    }
    if (clip) StartVoice(clip, loop, 1, true);
}

void AudioSource::PlayDelayed(float seconds) {
    if (seconds <= 0) {
        Play();
        return;
    }
    ResumeUpdates();
    // The old clip stops at once, not when the delay ends. While the source is paused the delay
    // does not count down.
    StopMain();
    delayLeft = seconds;
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> oneShot, float volumeScale) {
    if (!oneShot) return;
    ResumeUpdates();
    StartVoice(std::move(oneShot), false, volumeScale, false);
    if (paused) Audio::Output().Pause(voices.back().id);
}

void AudioSource::Stop() {
    delayLeft.reset();
    for (auto& v : voices) Audio::Output().Stop(v.id);
    voices.clear();
    paused = false;
}

void AudioSource::Pause() {
    if (paused) return;
    paused = true;
    for (auto& v : voices) Audio::Output().Pause(v.id);
}

void AudioSource::UnPause() {
    if (!paused) return;
    ResumeUpdates();
    paused = false;
    for (auto& v : voices) Audio::Output().Resume(v.id);
}

void AudioSource::FadeVolume(float target, float seconds, bool stopAtEnd) {
    target = std::clamp(target, 0.f, 1.f);
    // Dropped even for an immediate change, or the old fade would overwrite the new volume at the
    // next update.
    fade.reset();
    if (seconds <= 0) {
        SetVolume(target);
        if (stopAtEnd) Stop();
        return;
    }
    ResumeUpdates();
    fade = Fade{sourceVolume, target, seconds, 0, stopAtEnd};
}

bool AudioSource::isPlaying() const {
    if (paused) return false;
    return std::any_of(voices.begin(), voices.end(), [](const Voice& v) { return v.main; });
}

float AudioSource::time() const {
    // Elapsed time of a looping voice keeps growing, so it is wrapped: 9.5 s into a 4 s clip gives
    // 1.5. A length of 0 skips the wrap, as fmod by 0 is not a number.
    for (auto& v : voices)
        if (v.main) return v.loop && v.clip->length() > 0 ? std::fmod(v.elapsed, v.clip->length()) : v.elapsed;
    return 0;
}

void AudioSource::Awake() {
    if (!clip && !clipAsset.empty()) {
        clip = AudioClip::Load(clipAsset);
        if (!clip) LogWrite(LogLevel::warning, "Audio", "clip \"" + clipAsset + "\" not found or not a PCM WAV");
    }
    if (playOnAwake) Play();
}

void AudioSource::Update() {
    float dt = Time::unscaledDeltaTime();
    if (fade) {
        fade->elapsed += dt;
        bool done = fade->elapsed + timeSlack >= fade->seconds;
        float f = done ? 1.f : fade->elapsed / fade->seconds;
        // Copied because the fade is cleared before its last step is applied. From 1 to 0 over 2
        // s, 0.5 s in, f is 0.25 and the volume 0.75; the last step uses exactly 1 and lands on
        // the target.
        Fade current = *fade;
        if (done) fade.reset();
        SetVolume(current.from + (current.to - current.from) * f);
        if (done && current.stopAtEnd) Stop();
    }
    // Checked after the fade, so a fade runs on through a pause while delay and voices stand
    // still.
    if (paused) {
        HoldWhileIdle();
        return;
    }
    if (delayLeft) {
        *delayLeft -= dt;
        if (*delayLeft <= timeSlack) {
            delayLeft.reset();
            if (clip) StartVoice(clip, loop, 1, true);
        }
    }
    for (auto& v : voices) {
        v.elapsed += dt;
        if (!v.loop && v.elapsed + timeSlack >= v.clip->length()) {
            Audio::Output().Stop(v.id);
            // Only marked here, since erasing would disturb the running loop; the marked voices go
            // just below.
            v.id = -1;
        }
    }
    std::erase_if(voices, [](const Voice& v) { return v.id < 0; });
    HoldWhileIdle();
}

// A method that gives Update new work must call ResumeUpdates, or the work would never advance.
void AudioSource::HoldWhileIdle() {
    // Nothing to count down until a play, a fade or an unpause, which resume it.
    if (!fade && (paused || (!delayLeft && voices.empty()))) HoldUpdates();
}

void AudioSource::OnDisable() { Stop(); }
void AudioSource::OnDestroy() { Stop(); }

}  // namespace Platform

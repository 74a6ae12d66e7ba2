/*
 * Advances the playing tracks and writes their sampled keys into a skeleton. Update moves each
 * track's time and then reports completed plays; the Apply functions change no track and sample at
 * the time Update left. Tracks are applied in index order, and each keyed value is worked out from
 * the setup data, not from the current value, so a later track replaces an earlier one instead of
 * adding to it. Parts that no track keys are left alone, so the caller resets the skeleton to its
 * setup pose first and updates the world transforms afterwards.
 */
#include "platform/animation/SkeletonAnimationState.h"

#include <cmath>

#include <fmt/format.h>

namespace Platform {

namespace {

// Index of the last key at or before t; -1 before the first.
template <class Key> int KeyAt(std::span<const Key> keys, float t) {
    // Stops at the first key later than t, so the keys must be sorted by time. Of several keys at
    // one time, the last is found.
    int found = -1;
    for (size_t i = 0; i < keys.size() && keys[i].time <= t; ++i) found = int(i);
    return found;
}

// Before the first key the first key's values hold, and after the last key the last ones do. Keys
// (0, 0) and (0.5, 90) at t = 0.2 give f = 0.4 and a value of 36.
std::pair<float, float> Sample(std::span<const BoneKey> keys, float t, float ifNone) {
    if (keys.empty()) return {ifNone, ifNone};
    int i = KeyAt(keys, t);
    if (i < 0) return {keys.front().a, keys.front().b};
    if (size_t(i) + 1 >= keys.size()) return {keys[size_t(i)].a, keys[size_t(i)].b};
    const BoneKey& k0 = keys[size_t(i)];
    const BoneKey& k1 = keys[size_t(i) + 1];
    float span = k1.time - k0.time;
    float f = span > 0 ? (t - k0.time) / span : 1.f;
    return {k0.a + (k1.a - k0.a) * f, k0.b + (k1.b - k0.b) * f};
}

// Needs at least one key, as it has no fallback value; its caller checks for that.
Color SampleColor(std::span<const ColorKey> keys, float t) {
    int i = KeyAt(keys, t);
    if (i < 0) return keys.front().color;
    if (size_t(i) + 1 >= keys.size()) return keys[size_t(i)].color;
    const ColorKey& k0 = keys[size_t(i)];
    const ColorKey& k1 = keys[size_t(i) + 1];
    float span = k1.time - k0.time;
    float f = span > 0 ? (t - k0.time) / span : 1.f;
    auto mix = [f](float a, float b) { return a + (b - a) * f; };
    return {mix(k0.color.r, k1.color.r), mix(k0.color.g, k1.color.g), mix(k0.color.b, k1.color.b),
            mix(k0.color.a, k1.color.a)};
}

float LocalTime(const SkeletonAnimationData& animation, float time, bool loop) {
    if (animation.duration <= 0) return 0;
    if (loop) {
        float t = std::fmod(time, animation.duration);
        return t < 0 ? t + animation.duration : t;
    }
    return time > animation.duration ? animation.duration : time;
}

}  // namespace

void ApplySkeletonAnimation(const SkeletonAnimationData& animation, Skeleton& skeleton, float time, bool loop) {
    ApplySkeletonBones(animation, skeleton, time, loop);
    ApplySkeletonSlots(animation, skeleton, time, loop);
}

namespace {

// Expects a time already passed through LocalTime. The bone's data pointer must be set, since
// every result builds on the setup values: a setup rotation of 30 with a key of 15 gives 45, and a
// setup scale of 2 with a key of 1.5 gives 3.
void ApplyBoneLine(const SkeletonAnimationData& animation, const BoneTimeline& line, float t, Bone& bone) {
    if (!line.rotate.empty()) bone.rotation = bone.data->rotation + Sample(animation.Keys(line.rotate), t, 0).first;
    if (!line.translate.empty()) {
        auto [x, y] = Sample(animation.Keys(line.translate), t, 0);
        bone.x = bone.data->x + x;
        bone.y = bone.data->y + y;
    }
    if (!line.scale.empty()) {
        auto [x, y] = Sample(animation.Keys(line.scale), t, 1);
        bone.scaleX = bone.data->scaleX * x;
        bone.scaleY = bone.data->scaleY * y;
    }
}

}  // namespace

void ApplySkeletonBones(const SkeletonAnimationData& animation, Skeleton& skeleton, float time, bool loop) {
    const float t = LocalTime(animation, time, loop);
    for (auto& line : animation.bones) ApplyBoneLine(animation, line, t, skeleton.bones()[size_t(line.bone)]);
}

void ApplySkeletonSlots(const SkeletonAnimationData& animation, Skeleton& skeleton, float time, bool loop) {
    const float t = LocalTime(animation, time, loop);
    for (auto& line : animation.slots) {
        if (!line.attachment.empty()) {
            const std::span<const AttachmentKey> keys = animation.Keys(line.attachment);
            int i = KeyAt(keys, t);
            // Before the first key the slot keeps what it shows, from the setup pose or a lower
            // track. Colour differs: it takes the first key's value even before that key's time.
            if (i >= 0) skeleton.SetAttachment(line.slot, keys[size_t(i)].name);
        }
        if (!line.color.empty()) skeleton.slots()[size_t(line.slot)].color = SampleColor(animation.Keys(line.color), t);
    }
}

// Both checks come before any change, so a throw leaves the tracks as they were. The returned
// reference points into the track list: starting an animation on a higher track may grow the list
// and leave it dangling, as does clearing the track.
TrackEntry& SkeletonAnimationState::SetAnimation(int track, std::string_view animationName, bool loop) {
    const SkeletonAnimationData* animation = data->FindAnimation(animationName);
    if (!animation)
        throw SkeletonDataError(fmt::format("skeleton \"{}\" has no animation \"{}\"", data->name, animationName));
    if (track < 0) throw SkeletonDataError("a track index is 0 or more");
    // Starting track 2 on an empty list leaves tracks 0 and 1 without an entry, which the loops
    // below skip.
    if (tracks.size() <= size_t(track)) tracks.resize(size_t(track) + 1);
    tracks[size_t(track)] = TrackEntry{animation, loop, 0, 1};
    return *tracks[size_t(track)];
}

TrackEntry* SkeletonAnimationState::GetCurrent(int track) {
    if (track < 0 || size_t(track) >= tracks.size() || !tracks[size_t(track)]) return nullptr;
    return &*tracks[size_t(track)];
}

void SkeletonAnimationState::ClearTrack(int track) {
    if (track >= 0 && size_t(track) < tracks.size()) tracks[size_t(track)].reset();
}

void SkeletonAnimationState::ClearTracks() { tracks.clear(); }

void SkeletonAnimationState::Update(float seconds) {
    // Completed entries are copied and reported only after the loop, so a handler may set or clear
    // tracks without disturbing the iteration.
    std::vector<TrackEntry> completed;
    for (auto& track : tracks) {
        if (!track) continue;
        float before = track->trackTime;
        track->trackTime += seconds * timeScale * track->timeScale;
        float d = track->animation->duration;
        // Skips tracks that stood still, and those without a length, for which the division below
        // has no meaning.
        if (d <= 0 || track->trackTime == before) continue;
        // A loop completes when the count of whole plays rises: with d = 2, going from 1.9 to 2.1
        // takes it from 0 to 1. A step across several loops still reports once. A non-looping
        // track reports only on the step that reaches its end, though its time keeps growing
        // afterwards.
        bool done = track->loop ? std::floor(track->trackTime / d) > std::floor(before / d)
                                : before < d && track->trackTime >= d;
        if (done) completed.push_back(*track);
    }
    for (auto& entry : completed) completeSignal.Invoke(entry);
}

void SkeletonAnimationState::Apply(Skeleton& skeleton) const {
    for (auto& track : tracks)
        if (track) ApplySkeletonAnimation(*track->animation, skeleton, track->trackTime, track->loop);
}

void SkeletonAnimationState::ApplyBones(Skeleton& skeleton) const {
    for (auto& track : tracks)
        if (track) ApplySkeletonBones(*track->animation, skeleton, track->trackTime, track->loop);
}

// Works out the local time once per track, as ApplyBoneLine expects. `placeOf` needs an entry for
// every bone the animations key: {-1, 0, -1, 1} puts bone 1 in bones[0] and bone 3 in bones[1],
// and skips the others.
void SkeletonAnimationState::ApplyBones(std::span<Bone> bones, std::span<const int> placeOf) const {
    for (auto& track : tracks) {
        if (!track) continue;
        const float t = LocalTime(*track->animation, track->trackTime, track->loop);
        for (auto& line : track->animation->bones)
            if (const int k = placeOf[size_t(line.bone)]; k >= 0) ApplyBoneLine(*track->animation, line, t, bones[size_t(k)]);
    }
}

void SkeletonAnimationState::ApplySlots(Skeleton& skeleton) const {
    for (auto& track : tracks)
        if (track) ApplySkeletonSlots(*track->animation, skeleton, track->trackTime, track->loop);
}

}  // namespace Platform

/*
 * Tracks an object's tweens through weak references in one list. Tweens enter through Add, which
 * first prunes the list, and KillPlaying empties it when the component goes away.
 */
#include "foundation/engine/TweenKeeper.h"

#include "platform/scene/GameObject.h"
#include "platform/tween/TweenManager.h"

namespace Core::Utils::Engine {

Platform::Sequence TweenKeeper::Sequence(Platform::GameObject& object) {
    Platform::Sequence sequence = Platform::TweenManager::Main().CreateSequence();
    Add(object, sequence);
    return sequence;
}

// Looks for an existing keeper first, so that repeated calls share one list for each object.
TweenKeeper& TweenKeeper::GetFor(Platform::GameObject& object) {
    if (auto* keeper = object.GetComponent<TweenKeeper>()) return *keeper;
    return *object.AddComponent<TweenKeeper>();
}

bool TweenKeeper::IsLive(const Platform::WeakTween& ref) { return ref.Lock().IsActive(); }

void TweenKeeper::Add(const Platform::Tween& tween) {
    // Pruning at each addition keeps ended tweens from piling up on a long-lived object. It
    // happens even when the tween passed in is empty and nothing gets added.
    RemoveStoppedTweens();
    if (tween) refs.push_back(tween.Weak());
}

void TweenKeeper::RemoveStoppedTweens() {
    std::vector<Platform::WeakTween> live;
    live.reserve(refs.size());
    for (const auto& ref : refs)
        if (IsLive(ref)) live.push_back(ref);
    refs = std::move(live);
}

std::vector<Platform::WeakTween> TweenKeeper::GetActiveTweenRefs() const {
    std::vector<Platform::WeakTween> live;
    for (const auto& ref : refs)
        if (IsLive(ref)) live.push_back(ref);
    return live;
}

// Locks each reference once and returns that same handle, so the tween tested is the one the
// caller receives.
std::vector<Platform::Tween> TweenKeeper::GetActiveTweens() const {
    std::vector<Platform::Tween> live;
    for (const auto& ref : refs)
        if (Platform::Tween tween = ref.Lock(); tween.IsActive()) live.push_back(std::move(tween));
    return live;
}

void TweenKeeper::KillPlaying() {
    // Kill callbacks may start tweens for this very keeper: walk a list of our own.
    std::vector<Platform::WeakTween> kept = std::move(refs);
    refs.clear();
    for (const auto& ref : kept)
        if (Platform::Tween tween = ref.Lock(); tween.IsPlaying()) tween.Kill(false);
}

// The destructor calls KillPlaying again; by then the list is empty unless a tween was added in
// between, so the repeat does no harm.
void TweenKeeper::OnDestroy() { KillPlaying(); }

// Also for an object destroyed before it was ever active, which hears no OnDestroy.
TweenKeeper::~TweenKeeper() { KillPlaying(); }

}  // namespace Core::Utils::Engine

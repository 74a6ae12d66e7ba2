#pragma once
// Remembers the tweens started for a scene object, without owning them, and kills
// those still playing (without completing them) when the object is destroyed. Callers
// that pause an object's animations set the time scale of its active tweens to 0.

#include <vector>

#include "platform/scene/GameObject.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tween.h"

namespace Core::Utils::Engine {

class TweenKeeper : public ::Platform::Component {
public:
    // A new empty sequence of the main tween manager, registered with the object's
    // keeper; it plays from the next frame.
    static ::Platform::Sequence Sequence(::Platform::GameObject& object);
    static ::Platform::Sequence Sequence(::Platform::Component& component) { return Sequence(component.gameObject()); }
    // The object's keeper, added when it has none.
    static TweenKeeper& GetFor(::Platform::GameObject& object);
    static TweenKeeper& GetFor(::Platform::Component& component) { return GetFor(component.gameObject()); }
    static void Add(::Platform::GameObject& object, const ::Platform::Tween& tween) { GetFor(object).Add(tween); }

    // Drops the references that are no longer live, then keeps one to the tween.
    void Add(const ::Platform::Tween& tween);
    void RemoveStoppedTweens();
    std::vector<::Platform::WeakTween> GetActiveTweenRefs() const;
    std::vector<::Platform::Tween> GetActiveTweens() const;

    const std::vector<::Platform::WeakTween>& tweens() const { return refs; }

    ~TweenKeeper() override;

protected:
    void OnDestroy() override;

private:
    static bool IsLive(const ::Platform::WeakTween& ref);
    void KillPlaying();

    std::vector<::Platform::WeakTween> refs;
};

}  // namespace Core::Utils::Engine

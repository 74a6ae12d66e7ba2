/*
 * Chooses which clip plays on track 0 of a preview's skeleton and when it changes. Begin binds the
 * graphic, arms the timer and starts an idle clip; after that Update returns a finished pose to
 * idling and runs the timer down. Idle clips are set to loop and poses are not, so a pose ends by
 * completing. Clips are drawn through Pick, which a caller can redirect, while the length of the
 * wait comes straight from the shared random source.
 */
#include "ui/screens/wardrobe/WardrobeCharAnimator.h"

#include <algorithm>
#include <random>

#include "platform/animation/SkeletonData.h"
#include "platform/animation/SkeletonGraphic.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/time/Time.h"

namespace View::Screen::Wardrobe {
namespace {

// Only looks depend on it: no seed to keep.
std::minstd_rand& Source() {
    static std::minstd_rand source{std::random_device{}()};
    return source;
}

}  // namespace

int WardrobeCharAnimator::Pick(int count) const {
    // With one clip or none there is nothing to draw, so pick is not called.
    if (count <= 1) return 0;
    const int drawn = pick ? pick(count) : std::uniform_int_distribution<int>(0, count - 1)(Source());
    // Keeps a replaced pick inside the list: with a count of 3, a draw of 7 becomes 2 and a draw
    // of -1 becomes 0.
    return std::clamp(drawn, 0, count - 1);
}

bool WardrobeCharAnimator::IsIdle(const std::string& anim) const {
    return std::find(idleAnims.begin(), idleAnims.end(), anim) != idleAnims.end();
}

bool WardrobeCharAnimator::IsPosing(const std::string& anim) const {
    return std::find(posingAnims.begin(), posingAnims.end(), anim) != posingAnims.end();
}

void WardrobeCharAnimator::Begin(Platform::SkeletonGraphic& graphic) {
    skeletonGraphic = &graphic;
    begun = true;
    // This call arms the timer and changes the clip only if an idle one is already playing. The
    // next one starts an idle clip whatever is on the track, provided the list is not empty.
    PeriodicallyRandomIdlePose();
    SetRandomIdlePose();
}

void WardrobeCharAnimator::Update() {
    if (!begun || !skeletonGraphic) return;
    Platform::SkeletonGraphic& graphic = *skeletonGraphic;
    // A finished pose hands over to an idle clip at once.
    if (const Platform::TrackEntry* current = graphic.state().GetCurrent(0);
        current && current->IsComplete() && IsPosing(current->animationName()))
        graphic.SetAnimation(0, GetRandomIdleAnim(), true);
    // The timer keeps running during a pose, so it may well expire before the pose is over.
    untilNextIdle -= Platform::Time::deltaTime();
    if (untilNextIdle <= 0) PeriodicallyRandomIdlePose();
}

void WardrobeCharAnimator::PeriodicallyRandomIdlePose() {
    // When a pose is playing, the tick only arms the timer again: the change of idle clip is
    // dropped, not held back until the pose ends.
    if (IsIdle(GetCurrentAnim())) SetRandomIdlePose();
    const float share = std::uniform_real_distribution<float>(0, 1)(Source());
    // A share of 0.5 gives 3 + 0.5 * (10 - 3) = 6.5 s until the next tick.
    untilNextIdle = randomPosePeriodMin + share * (randomPosePeriodMax - randomPosePeriodMin);
}

std::string WardrobeCharAnimator::GetRandomIdleAnim() const {
    if (idleAnims.empty()) return {};
    return idleAnims[static_cast<std::size_t>(Pick(static_cast<int>(idleAnims.size())))];
}

std::string WardrobeCharAnimator::GetCurrentAnim() const {
    if (!skeletonGraphic) return {};
    const Platform::TrackEntry* current = skeletonGraphic->state().GetCurrent(0);
    return current && current->animation ? current->animationName() : std::string();
}

void WardrobeCharAnimator::SetRandomIdlePose() {
    if (!skeletonGraphic || idleAnims.empty()) return;
    const std::string current = GetCurrentAnim();
    std::string next = GetRandomIdleAnim();
    // A new idle never repeats the one playing, when there is another to take.
    const bool differs = std::any_of(idleAnims.begin(), idleAnims.end(), [&](const std::string& a) { return a != current; });
    // Redraws until the name changes. The differs test keeps the loop from being entered when the
    // list holds nothing but the current name, even several times over. After a pose the current
    // clip is not an idle one, so the first draw stands.
    if (IsIdle(current) && differs)
        while (next == current) next = GetRandomIdleAnim();
    skeletonGraphic->SetAnimation(0, next, true);
}

void WardrobeCharAnimator::PlayPosingAnim() {
    if (!skeletonGraphic || posingAnims.empty()) return;
    const auto index = static_cast<std::size_t>(Pick(static_cast<int>(posingAnims.size())));
    skeletonGraphic->SetAnimation(0, posingAnims[index], false);
}

std::vector<std::string> WardrobeCharAnimator::Validate() const {
    std::vector<std::string> warnings;
    if (!skeletonGraphic) {
        warnings.push_back("skeletonGraphic is not defined");
        return warnings;
    }
    const auto& data = skeletonGraphic->player.skeletonData;
    // An empty list earns one warning of its own. Without skeleton data each listed clip is
    // reported as not found, with "?" in place of the skeleton's name.
    for (const auto& [name, list] : {std::pair{"idleAnims", &idleAnims}, std::pair{"posingAnims", &posingAnims}}) {
        if (list->empty()) warnings.push_back(std::string("No ") + name + "]");
        for (const std::string& anim : *list)
            if (!data || !data->FindAnimation(anim))
                warnings.push_back("Animation " + anim + " not found in " + (data ? data->name : std::string("?")));
    }
    return warnings;
}

void WardrobeCharAnimator::Register(Platform::ComponentRegistry& registry) {
    registry.Add<WardrobeCharAnimator>("WardrobeCharAnimator")
        .Field("idleAnims", &WardrobeCharAnimator::idleAnims)
        .Field("posingAnims", &WardrobeCharAnimator::posingAnims);
}

}  // namespace View::Screen::Wardrobe

#pragma once
// A timer over a figure that is advanced by hand (a frozen guest warming up, a
// guest sleeping in a capsule): it shows its progress, running or waiting, and
// goes when it has run its duration.

namespace World::Hotel::UI {

class SimpleTimer {
public:
    explicit SimpleTimer(float duration) : duration_(duration) {}

    float duration() const { return duration_; }
    float elapsed() const { return elapsed_; }
    bool active() const { return active_; }
    void SetActive(bool value) { active_ = value; }

    // True while the timer is still below its duration after the seconds.
    bool IncreaseTime(float delta) {
        elapsed_ += delta;
        return elapsed_ < duration_;
    }

private:
    float duration_;
    float elapsed_ = 0;
    bool active_ = false;
};

}  // namespace World::Hotel::UI

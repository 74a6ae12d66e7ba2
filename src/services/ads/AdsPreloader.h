#pragma once
// The advert service's clock: raises onUpdate at once and then every 5 s of scaled
// time while its object lives.

#include "platform/async/Task.h"
#include "platform/reactive/Signal.h"
#include "platform/scene/Component.h"

namespace Core::AppModule {

class AdsPreloader : public Platform::Component {
public:
    static constexpr float repeatRate = 5.0f;

    Platform::Signal<> onUpdate;

protected:
    void Start() override;

private:
    Platform::Task<void> PeriodicallyUpdate();
};

}  // namespace Core::AppModule

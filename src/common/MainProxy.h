#pragma once
// Holds the main scene controller, which exists from the game start on; storing it
// tells the modules waiting for it.

#include <memory>

#include "common/AppSignals.h"

namespace Core {
class Main;
}

namespace Core::AppLifetime {

class MainProxy {
public:
    virtual ~MainProxy() = default;
    // Null before the game start.
    virtual Core::Main* main() const = 0;
    virtual void SetMain(Core::Main* main) = 0;
};

class MainProxyImpl final : public MainProxy {
public:
    explicit MainProxyImpl(std::shared_ptr<Core::AppModule::AppSignals> appSignals) : appSignals(std::move(appSignals)) {}

    Core::Main* main() const override { return held; }
    void SetMain(Core::Main* main) override {
        held = main;
        if (appSignals && appSignals->onAppMainReady.HasSubscribers()) appSignals->onAppMainReady.Invoke(main);
    }

private:
    std::shared_ptr<Core::AppModule::AppSignals> appSignals;
    Core::Main* held = nullptr;
};

}  // namespace Core::AppLifetime

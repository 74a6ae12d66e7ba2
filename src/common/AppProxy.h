#pragma once
// Holds the application record for the modules created before it: they keep the
// proxy and read the record only when they act.

namespace Core {
class App;
}

namespace Core::AppLifetime {

class AppProxy {
public:
    virtual ~AppProxy() = default;
    // Null until the start-up has stored the record.
    virtual Core::App* app() const = 0;
    virtual void SetApp(Core::App* app) = 0;
};

class AppProxyImpl final : public AppProxy {
public:
    AppProxyImpl() = default;
    explicit AppProxyImpl(Core::App* app) : held(app) {}

    Core::App* app() const override { return held; }
    void SetApp(Core::App* app) override { held = app; }

private:
    Core::App* held = nullptr;
};

}  // namespace Core::AppLifetime

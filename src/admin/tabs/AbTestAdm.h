#pragma once
// The main tab's "A/B Tests" section: the running test, the player's cohort, this
// device's override of it, and a cohort drawn again or cleared.

namespace Core {
class App;
}

namespace View::Adm {

class AbTestAdm {
public:
    explicit AbTestAdm(Core::App& app) : app(app) {}
    void GuiAbTests();

private:
    Core::App& app;
};

}  // namespace View::Adm

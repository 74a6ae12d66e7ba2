#pragma once
// The main tab's "Analytics" section: the analytics endpoint, a test event and a test
// purchase. The test purchase credits the smallest coin pack in a developer build
// only and is never reported as a sale: no store receipt stands behind it.

#include <optional>

#include "admin/gui/Fields.h"

namespace Core {
class App;
}

namespace View::Adm {

class StatsAdm {
public:
    explicit StatsAdm(Core::App& app) : app(app) {}
    void GuiAnalytics();

    // The test purchase: true when the pack was credited.
    bool TestPurchase();

private:
    Core::App& app;
    Components::ImmediateGUI::StringField analyticsUrlField{"analyticsUrl:", 100};
    // Kept for the run, across openings of the panel.
    static inline std::optional<bool> testIAPResult;
};

}  // namespace View::Adm

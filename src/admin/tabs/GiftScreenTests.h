#pragma once
// The popups tab's gift screens: fixed reward sets in each look of the box. They are
// real: claiming one credits its rewards like a hotel chapter's reward.

#include <functional>

namespace Core {
class App;
}

namespace View::Adm {

class GiftScreenTests {
public:
    // Draws the section; true when a screen was queued (the panel then closes).
    static bool OnGui(Core::App& app);

private:
    static inline bool giftPopupOpened = false;
};

}  // namespace View::Adm

#pragma once
// The developer's test of fonts loaded at run time ("hotel-dev font-load"): its load
// button loads "NotoSansCJK-Medium.ttc" as the only fallback of the main font, its clear
// button empties the main font's fallbacks again, and every text rebuilds.

#include <memory>

#include "platform/reactive/Subscription.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/text/FontAsset.h"
#include "platform/ui/Button.h"

namespace Core::Utils {

class DynamicFontLoadingTestScript : public Platform::Component {
public:
    static constexpr const char* fontKey = "NotoSansCJK-Medium.ttc";

    std::shared_ptr<Platform::FontAsset> mainFont;
    Platform::Ref<Platform::Button> loadBtn;
    Platform::Ref<Platform::Button> clearBtn;
    // The font asset the last load made, until cleared.
    std::shared_ptr<Platform::FontAsset> fallback;

protected:
    void Start() override;

private:
    Platform::SubscriptionBag buttons;
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};

}  // namespace Core::Utils

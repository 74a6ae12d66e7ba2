#pragma once
// The season pass's notices on the skin's templates: the start screen (the season
// begins, or ends soon, with its time left), the season-over screen, the token
// information screen and the golden ticket's explanation. Each Init returns the
// screen's task, initialized; the caller queues it or hands it on.

#include "platform/async/Task.h"
#include "ui/framework/popups/BaseAnimatedPopup.h"
#include "ui/popups/seasonpass/notices/SeasonPassFadeScreen.h"

namespace Platform {
class Text;
}
namespace Core {
class App;
}
namespace Model::Players::SubStates {
enum class StartScreenType : int32_t;
}

namespace Core::AppModule::Happenings::SeasonPass {
class SeasonPassCtl;
}

namespace Core::AppModule::Happenings::SeasonPass::View {

class SeasonPassStartScreen : public SeasonPassFadeScreen {
public:
    Platform::Ref<Platform::Text> header, description, timer;

    Core::UI::UITaskPtr Init(Core::App& app, SeasonPassCtl& ctl, Model::Players::SubStates::StartScreenType type);
    // The time left of the pass; empty once it has passed.
    void UpdateTimer();

    static void Register(Platform::ComponentRegistry& registry);

private:
    Platform::Task<void> UpdateEverySecond();

    SeasonPassCtl* ctl = nullptr;
};

class SeasonPassOverScreen : public SeasonPassFadeScreen {
public:
    Platform::Ref<Platform::Text> titleTxt, infoTxt, descriptionTxt;

    Core::UI::UITaskPtr Init(Core::App& app);

    static void Register(Platform::ComponentRegistry& registry);
};

class SeasonPassInfoTokenScreen : public SeasonPassFadeScreen {
public:
    Platform::Ref<Platform::Text> titleTxt, topTxt, lvlCompleteTxt, firstTryTxt, secondTryTxt, descriptionTxt;

    Core::UI::UITaskPtr Init(Core::App& app);

    static void Register(Platform::ComponentRegistry& registry);
};

class SeasonPassTutorialScreen : public Core::UI::Pref::BaseAnimatedPopup {
public:
    Platform::Ref<Platform::Text> titleTxt, descriptionTxt, step1Txt, step1TitleTxt, step2Txt, step3Txt, tapToContinueTxt;
    Platform::Ref<Core::Components::Basic::Btn> btn;

    Core::UI::UITaskPtr Init(Core::App& app);

    static void Register(Platform::ComponentRegistry& registry);

private:
    Platform::SubscriptionBag clicks;
};

}  // namespace Core::AppModule::Happenings::SeasonPass::View

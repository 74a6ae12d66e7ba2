/*
 * Offers test buttons in two groups: a list of fixed gifts with one button each, and rows that
 * pair one reward set with a button for each skin. A click goes through ShowGift, which fills the
 * screen's options and queues a task on the main object's task manager, so the screen is not
 * opened from inside the drawing code. Rewards are credited later, when the screen calls the claim
 * callback. OnGui returns as soon as a button is clicked, so one pass queues at most one gift.
 */
#include "admin/tabs/GiftScreenTests.h"

#include <string>
#include <vector>

#include "admin/gui/GUITools.h"
#include "common/App.h"
#include "common/Main.h"
#include "common/Reward.h"
#include "platform/gui/Gui.h"
#include "progress/commands/CommandsModule.h"
#include "progress/commands/main/RewardCommand.h"
#include "progress/shortcuts/PlayerShortcuts.h"
#include "ui/screens/fly/LivesPane.h"
#include "ui/framework/tasks/UITaskManager.h"
#include "ui/screens/HotelViewScreen.h"
#include "ui/screens/gift/GiftScreenOptions.h"
#include "ui/screens/gift/GiftScreenTask.h"

namespace View::Adm {
namespace {

using Model::Players::PlayerItemId;
using Model::Rewards::GiftSkin;
using Model::Rewards::Reward;
using Platform::Gui;

constexpr GiftSkin skins[] = {GiftSkin::empty, GiftSkin::blue, GiftSkin::red,
                              GiftSkin::chest1, GiftSkin::chest2, GiftSkin::chest3};

// Title, text and fly origin are optional: the fixed gifts leave them out, while the rows pass
// their own. Without a main object there is no task manager to queue on, so the call does nothing.
void ShowGift(Core::App& app, std::vector<Reward> rewards, GiftSkin skin, std::optional<std::string> title = {},
              std::optional<std::string> text = {}, Platform::Transform* flyFrom = nullptr) {
    Core::Main* main = app.main();
    if (!main) return;
    View::Screen::Gift::GiftScreenOptions options;
    options.rewards = rewards;
    options.skin = skin;
    options.titleText = std::move(title);
    options.mainText = std::move(text);
    options.boxFlyFrom = flyFrom;
    // The callback runs after this function has returned, so it holds its own copy of the rewards.
    // The app is held by reference and must outlive the queued screen.
    options.onClaim = [&app, rewards] {
        Core::Commands::Main::RewardCommand command(Core::Commands::Main::RewardType::hotelChapterReward, rewards);
        app.commands->ExecuteOrFail(command);
    };
    main->taskManager().Enqueue(View::Screen::Gift::CreateGiftScreenTask(app, std::move(options)));
}

}  // namespace

bool GiftScreenTests::OnGui(Core::App& app) {
    if (!Components::ImmediateGUI::GUISection::Title("GiftScreen", 200, giftPopupOpened)) return false;
    // The coin is looked up anew on each pass, so the basic set pays the current hotel's coin.
    // Without shortcuts it falls back to the general reward coin.
    const PlayerItemId coin = app.shortcuts ? app.shortcuts->hotelCoin() : PlayerItemId::rewardCoin;
    const auto basic = [coin] {
        return std::vector<Reward>{Reward(coin, 10), Reward(PlayerItemId::gem, 10),
                                   Reward(PlayerItemId::unlimitedLives, 30)};
    };
    struct Fixed {
        const char* title;
        std::vector<Reward> rewards;
        GiftSkin skin;
    };
    // Starts from the three basic rewards and adds two, which gives a box of five items.
    auto boosters = basic();
    boosters.push_back(Reward(PlayerItemId::moneyBooster, 3));
    boosters.push_back(Reward(PlayerItemId::moneyBoosterToken, 10));
    const Fixed fixed[] = {
        {"GiftScreen (basic) blue", basic(), GiftSkin::blue},
        {"GiftScreen (basic+token+booster) blue", boosters, GiftSkin::blue},
        {"GiftScreen (all tokens) blue",
         {Reward(PlayerItemId::moneyBoosterToken, 10), Reward(PlayerItemId::timeBoosterToken, 10),
          Reward(PlayerItemId::speedBoosterToken, 2)},
         GiftSkin::blue},
        {"GiftScreen (all boosters, 7 items) red",
         {Reward(PlayerItemId::superBloom, 3), Reward(PlayerItemId::confetti, 3), Reward(PlayerItemId::moneyBooster, 3),
          Reward(PlayerItemId::timeBooster, 3), Reward(PlayerItemId::speedBooster, 3),
          Reward(PlayerItemId::rewardCoin, 20), Reward(PlayerItemId::unlimitedLives, 10)},
         GiftSkin::red},
        {"GiftScreen (skins+avatar) blue", {Reward::Skin("Zev/Suits/Casual"), Reward::Avatar("bellhop")}, GiftSkin::blue},
        {"GiftScreen golden pass",
         {Reward(PlayerItemId::goldenPassAvatar, 1), Reward(PlayerItemId::goldenPassLives, 1),
          Reward(PlayerItemId::goldenPassDelivery, 1)},
         GiftSkin::empty},
    };
    for (const auto& gift : fixed) {
        if (Gui::Button(gift.title, 300)) {
            ShowGift(app, gift.rewards, gift.skin);
            return true;
        }
    }
    const std::vector<Reward> coins{Reward(PlayerItemId::rewardCoin, 100), Reward(PlayerItemId::gem, 10),
                                    Reward(PlayerItemId::unlimitedLives, 30)};
    // Stays null unless the main object, the hotel view screen and its lives pane all exist. The
    // "Flying:" row then passes null and behaves like "Basic:", which has the same rewards.
    Platform::Transform* livesPane = nullptr;
    if (auto* main = app.main(); main && main->hotelViewScreen() && main->hotelViewScreen()->livesPane)
        livesPane = &main->hotelViewScreen()->livesPane->transform();
    struct Row {
        const char* label;
        std::vector<Reward> rewards;
        std::optional<std::string> title, text;
        Platform::Transform* flyFrom;
    };
    const Row rows[] = {
        {"Basic:", coins, std::nullopt, std::nullopt, nullptr},
        {"With text:", basic(), "Reward!", "Welcome to the competition!", nullptr},
        {"Flying:", coins, std::nullopt, std::nullopt, livesPane},
    };
    for (const auto& row : rows) {
        // The rows repeat the same skin labels, so the row's label is pushed as an id to keep,
        // say, the blue buttons of two rows apart.
        Gui::PushId(row.label);
        Gui::Label(row.label, 100);
        for (const GiftSkin skin : skins) {
            Gui::SameLine();
            if (Gui::Button(View::Screen::Gift::ToString(skin), 60)) {
                ShowGift(app, row.rewards, skin, row.title, row.text, row.flyFrom);
                // The early return skips the pop after the loop, so the id is popped here to keep
                // the id stack balanced for whatever is drawn next.
                Gui::PopId();
                return true;
            }
        }
        Gui::PopId();
    }
    Gui::Space(15);
    return false;
}

}  // namespace View::Adm

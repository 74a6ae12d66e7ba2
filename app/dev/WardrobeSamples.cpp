/*
 * Fills the wardrobe screen or its promo screen with sample data and starts its task.
 * PreviewWardrobeSample finds which of the two the root carries, loads the design tables and
 * passes the state on to OpenWardrobe or OpenPromo. Each of these refuses unknown states first,
 * then prepares a preview app and player, and only then calls the screen's Init and StartTask. The
 * previews and the sample store are static, because the screen keeps running after these functions
 * return.
 */
#include "dev/WardrobeSamples.h"

#include <cstdio>
#include <memory>
#include <vector>

#include "common/App.h"
#include "data/player/Player.h"
#include "data/tables/Boosters.h"
#include "data/tables/DesignTables.h"
#include "data/tables/Products/InAppProducts.h"
#include "platform/scene/GameObject.h"
#include "scene/skins/ActiveSkins.h"
#include "scene/skins/Skins.h"
#include "services/purchasing/PayController.h"
#include "ui/screens/PreviewMain.h"
#include "ui/screens/wardrobe/WardrobePromoScreen.h"
#include "ui/screens/wardrobe/WardrobeScreen.h"

namespace Dev {
namespace {

using Model::Players::PlayerItemId;
using ::View::Screen::Wardrobe::WardrobePack;
using World::Hotel::Skins::SkinCharName;

// Prices every product at $ 9.99 and its old product at $ 19.99; buys nothing.
class SampleStore final : public Core::AppModule::Purchasing::PayController {
public:
    // Hands out a reference to the member, so the store must outlive its listeners. Nothing in
    // this class raises the signal.
    const Platform::Signal<>& onPayWindowClosed() const override { return closed; }
    void TryInitialize() override {}
    bool IsInitialized() const override { return true; }
    std::optional<Core::AppModule::Purchasing::Price> GetPrice(const std::string& productId) const override {
        // A null answer means that the id has no older product behind it, so it is taken for the
        // old one itself and gets the higher price.
        const bool old = Model::GameData::InAppProducts::GetWardrobeOfferOldProduct(productId) == nullptr;
        return Core::AppModule::Purchasing::Price("USD", old ? "19.99" : "9.99");
    }
    void BuyProductIdAsync(const std::string&, const std::string&) override {}
    bool IsSupportPayWindowCloseCallback() const override { return true; }
    void MaybeRestoreFullscreen() override {}

private:
    Platform::Signal<> closed;
};

// A new skin goes into both sets: newSkins only marks skins that the player also owns.
void Own(Model::Players::Player& player, const std::vector<std::string>& names, bool isNew) {
    for (const auto& name : names) {
        player.items.skins.Add(name);
        if (isNew) player.items.newSkins.Add(name);
    }
}

int OpenWardrobe(::View::Screen::Wardrobe::WardrobeScreen& screen, const std::string& state) {
    // The empty state is the default view. An unknown one is refused before anything is built, and
    // the 2 reaches the caller through `failed`.
    if (!state.empty() && state != "zidudi" && state != "locked") {
        std::fprintf(stderr, "hotel-dev: ui render: WardrobeScreen has no state '%s'; its states: zidudi, locked\n",
                     state.c_str());
        return 2;
    }
    const bool locked = state == "locked";
    // Made once, with the arguments of the first call, and shared by later calls. A "locked"
    // player gets the lower pair of numbers.
    static ::View::Screen::PreviewMain preview(locked ? 1 : 2, locked ? 9 : 12);
    Model::Players::Player& player = preview.player();
    Own(player, {"Zev/Suits/Classic", "Zidudi/Suits/Casual", "Zev/Suits/Casual"}, false);
    Own(player, {"Zev/Suits/Bellhop"}, true);
    // Cleared first, so that Zev wears exactly the pieces of the Classic suit and nothing a new
    // player may start with.
    player.skins.zevDressed.clear();
    const auto catalogue = World::Hotel::Skins::Skins::instance();
    for (const auto& skin : catalogue->GetSkinChar(SkinCharName::Zev)->FindSuit("Classic")->skins)
        player.skins.zevDressed.insert(skin->serializedName());
    static auto skins = std::make_shared<World::Hotel::Skins::ActiveSkins>(catalogue);
    // Comes after the owned and dressed sets are filled, so ActiveSkins is handed a player who is
    // already complete.
    skins->Init(player);
    preview.app().activeSkins = skins;
    // With no character given, the choice is left to the screen.
    screen.Init(preview.app(), state == "zidudi" ? std::optional(SkinCharName::Zidudi) : std::nullopt);
    screen.StartTask();
    return 0;
}

int OpenPromo(::View::Screen::Wardrobe::WardrobePromoScreen& screen, const std::string& state) {
    // 0 stands for an unknown state. The other counts must not exceed the length of `sets` below,
    // which the pack loop indexes without a check.
    const int count = state.empty() ? 3 : state == "two" ? 2 : state == "one" ? 1 : 0;
    if (count == 0) {
        std::fprintf(stderr, "hotel-dev: ui render: WardrobePromoScreen has no state '%s'; its states: two, one\n",
                     state.c_str());
        return 2;
    }
    static ::View::Screen::PreviewMain preview(2, 12);
    static SampleStore store;
    // A shared_ptr that aliases an empty one points at the store without owning it, so releasing
    // the last copy does not try to delete the static object.
    preview.app().payController = std::shared_ptr<SampleStore>(std::shared_ptr<SampleStore>(), &store);
    // The offer was activated 47 minutes ago, so it shows as already running. The clock is cut to
    // milliseconds to suit the field.
    preview.player().wardrobeOffer.lastActivation =
        std::chrono::time_point_cast<std::chrono::milliseconds>(std::chrono::system_clock::now()) - std::chrono::minutes(47);
    const std::vector<std::pair<const char*, PlayerItemId>> sets{
        {"Flamenco", PlayerItemId::timeBooster}, {"Classic", PlayerItemId::confetti}, {"Bellhop", PlayerItemId::speedBooster}};
    // Packs are taken from the front of `sets`: "one" shows Flamenco alone, "two" adds Classic,
    // and the default adds Bellhop.
    std::vector<WardrobePack> packs;
    for (int i = 0; i < count; ++i)
        packs.push_back({25, Model::GameData::Boosters::GetBoosterInfoById(sets[std::size_t(i)].second),
                         ::View::Screen::Wardrobe::WardrobePackSkinSet{sets[std::size_t(i)].first, sets[std::size_t(i)].first}});
    // Copied into a string that the lambda below captures by value, so the product id stays valid
    // after this function ends.
    const auto product = std::string(Model::GameData::InAppProducts::wardrobeOfferProducts().at(1).unpaidProductId->productId);
    ::View::Screen::Wardrobe::WardrobePromoCtl ctl{[product] { return std::optional(product); }, [] {}};
    screen.Init(preview.app(), ctl, packs);
    screen.StartTask();
    return 0;
}

}  // namespace

// The return value says whether the root was one of these screens, not whether filling it worked;
// that is in `failed`, which is left untouched when the result is false.
bool PreviewWardrobeSample(Platform::GameObject& root, const std::string& state, int& failed) {
    auto* wardrobe = root.GetComponent<::View::Screen::Wardrobe::WardrobeScreen>();
    auto* promo = root.GetComponent<::View::Screen::Wardrobe::WardrobePromoScreen>();
    if (!wardrobe && !promo) return false;
    // Must come before either screen is opened, since the samples read product and booster tables.
    Model::GameData::DesignTables::Init();
    failed = wardrobe ? OpenWardrobe(*wardrobe, state) : OpenPromo(*promo, state);
    return true;
}

}  // namespace Dev

/*
 * Supplies made-up marathon data for rendering the marathon popups and the hotel view's icon. One
 * shared SampleMarathon gives the controller's virtual methods mostly fixed answers and holds a
 * board of invented rivals. The entries that need it call Fill, then adjust what their popup
 * depends on, and hand the sample to Init last. Fill has to come before any hand-set score,
 * because it overwrites record.score.
 */
#include "dev/MarathonSamples.h"

#include <memory>
#include <optional>
#include <vector>

#include <fmt/format.h>

#include "common/App.h"
#include "data/player/Player.h"
#include "data/player/happenings/HappeningMeta.h"
#include "data/player/happenings/PlayerHappening.h"
#include "data/player/happenings/PlayerMarathons.h"
#include "data/tables/DesignTables.h"
#include "events/marathon/IdleMarathonCtl.h"
#include "events/marathon/MarathonTable.h"
#include "foundation/core/ServerTime.h"
#include "ui/popups/marathon/MarathonLeagueChangePopup.h"
#include "ui/popups/marathon/MarathonMainPopup.h"
#include "ui/popups/marathon/MarathonQualificationPopup.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Text.h"
#include "platform/ui/UITemplates.h"
#include "ui/popups/marathon/MarathonIconBtn.h"
#include "ui/screens/HotelViewScreen.h"
#include "ui/screens/PreviewMain.h"

namespace Dev {
namespace {

namespace Marathon = Core::AppModule::Happenings::Marathon;
using Model::Happenings::MarathonTarget;

// Fill indexes this with i % 20, so the list must keep at least 20 names.
constexpr const char* nicks[] = {"Marla", "Teo", "Bianca", "Juno", "Odile", "Ravi", "Nell", "Igor", "Pia", "Lukas", "Sofie",
                                 "Amadou", "Greta", "Hiro", "Yara", "Basil", "Ines", "Kofi", "Lotte", "Milo"};

class SampleMarathon final : public Marathon::IdleMarathonCtl {
public:
    SampleMarathon() {
        auto meta = std::make_shared<Model::Happenings::HappeningMeta>();
        // The same id goes into the meta, the player's happening and the marathon record below;
        // change all three together.
        meta->id = 303;
        meta->tpe = Model::Happenings::HappeningType::marathon;
        const int64_t now = Core::Utils::ServerTime::GetTimeUnixMillis();
        // Times are in milliseconds: started one day ago, pass is 77 hours ahead (3 days and 5
        // hours) and end 96 hours ahead. They are computed once, when the sample is built, and do
        // not move afterwards.
        meta->start = {now - 86'400'000, 0};
        meta->pass = {now + 3 * 86'400'000 + 5 * 3'600'000, 0};
        meta->end = {now + 4 * 86'400'000, 0};
        meta->durationTillEnd = true;
        Model::Happenings::HappeningMetaMarathon section;
        section.kind = 1;
        section.minGoal = Model::Happenings::GoalRewards{20, {}};
        section.personalGoals = {{100, {}}, {300, {}}, {600, {}}};
        Model::Happenings::League silver;
        silver.num = 2;
        silver.placeUp = 10;
        silver.placeDown = 40;
        silver.rewards = {{Core::Utils::IntRange(1, 10), {Model::Rewards::Reward()}, false}};
        section.leagues = {silver};
        meta->marathon = section;
        running = Model::Happenings::ActiveHappening{meta, std::make_shared<Model::Players::SubStates::PlayerHappening>(
                                                                303, Core::Utils::ServerTime::GetUtcNow())};
        running->state->lastPopupState = 10;
        record = Model::Players::SubStates::ActiveMarathon(303);
        record.score = 240;
        // Matches silver.num, the only league the section lists.
        persistent.leagueNum = 2;
    }

    void Fill(MarathonTarget value, bool walking) {
        shownTarget = value;
        std::vector<Marathon::MarathonTable::Row> rows;
        // Scores fall by 14 a row, from 900 (i = 0) to 74 (i = 59), so no two rivals tie. From i =
        // 20 on the names repeat with the index added, so i = 25 becomes "Ravi 25". Portraits
        // cycle through 1 to 16, and i = 2, 9, 16 and so on hold a golden ticket.
        for (int i = 0; i < 60; ++i) {
            Marathon::MarathonTable::Row row;
            row.userId = fmt::format("u{0}", i);
            row.nick = fmt::format("{0}{1}", nicks[i % 20], i >= 20 ? fmt::format(" {0}", i) : "");
            row.avatarEmbedded = 1 + i % 16;
            row.score = 900 - i * 14;
            row.hasGoldenTicket = i % 7 == 2;
            rows.push_back(row);
        }
        // The player's own row carries no score; that goes to UpdateRows as a separate argument.
        // The id "me" is the one Preview() gives its player.
        Marathon::MarathonTable::Row mine;
        mine.userId = "me";
        mine.nick = "Zev's Hotel";
        mine.avatarEmbedded = 5;
        rows.push_back(mine);
        board.Clear();
        board.UpdateRows(rows, walking ? 740 : record.score + 580);
        // Twelve rivals score above 740 (the last has 746) and six above 820 (the last has 830),
        // so this step overtakes six rows. mainScore stays at 740 while the board is already at
        // 820, which leaves the popup both the score before the win and the one after it.
        if (walking) {
            board.UpdateScoreAndResortRows(820, false);  // from place 12 up to place 7
            mainScore = 740;
        } else {
            mainScore = board.myScore();
        }
        record.score = board.myScore();
    }

    Marathon::State state() const override { return qualifying ? Marathon::State::qualification : Marathon::State::active; }
    int32_t lastPopupState() const override { return qualifying ? 0 : 10; }
    bool isStartBtnBadgeVisible() const override { return true; }
    // Fixed numbers, not worked out from record.score and the goals in the constructor; changing
    // either leaves them as they are.
    int32_t personalGoalRewarded() const override { return 2; }
    int32_t personalGoalNumByScore() const override { return 2; }
    int32_t mainVisualScore() const override { return mainScore; }
    void SetMainVisualScore(int32_t value) override { mainScore = value; }

    // Switches state() and lastPopupState() together.
    bool qualifying = false;

private:
    int32_t mainScore = 0;
};

// Built on first use and kept until the program exits, so references handed to popups and icons
// stay valid. Changes made by one caller are seen by the next.
SampleMarathon& Sample() {
    static SampleMarathon sample;
    return sample;
}

View::Screen::PreviewMain& Preview() {
    // Runs on each call, and on the first one before the preview is constructed.
    Model::GameData::DesignTables::Init();
    static View::Screen::PreviewMain preview(1, 22);
    preview.player().userId = "me";
    return preview;
}

// The template's target, as its title names it.
MarathonTarget TargetOf(Platform::Text* title) {
    // A missing title, or a key without "smiles", counts as likes.
    return title && title->key.find("smiles") != std::string::npos ? MarathonTarget::smiles : MarathonTarget::likes;
}

}  // namespace

const std::map<std::string, LevelPopupSample>& MarathonSamples() {
    using namespace View::Popups::Marathon;
    static const std::map<std::string, LevelPopupSample> samples = {
        {"MarathonMainPopup",
         {{"table", "walk"},
          [](Core::UI::Pref::WrappedPopup& p, const std::string& state) {
              auto& preview = Preview();
              auto& sample = Sample();
              // The cast is unchecked, so the popup passed in must really be of the type its map
              // key stands for.
              auto& popup = static_cast<MarathonMainPopup&>(p);
              sample.Fill(TargetOf(popup.titleTxt.Get()), state == "walk");
              popup.Init(preview.app(), sample);
          }}},
        {"MarathonQualificationPopup",
         {{"progress", "start"},
          [](Core::UI::Pref::WrappedPopup& p, const std::string& state) {
              auto& preview = Preview();
              auto& sample = Sample();
              auto& popup = static_cast<MarathonQualificationPopup&>(p);
              sample.Fill(TargetOf(popup.titleTxt.Get()), false);
              sample.qualifying = true;
              // Set after Fill, which would otherwise replace it with the board's score. The goal
              // it is measured against is the minGoal of 20.
              sample.record.score = state == "start" ? 0 : 12;
              popup.Init(preview.app(), sample, false, true);
          }}},
        {"MarathonQualificationDonePopup",
         {{"done"},
          [](Core::UI::Pref::WrappedPopup& p, const std::string&) {
              static_cast<MarathonQualificationDonePopup&>(p).Init(Preview().app());
          }}},
        {"MarathonLeagueChangePopup",
         {{"promotion", "demotion", "king"},
          [](Core::UI::Pref::WrappedPopup& p, const std::string& state) {
              using Type = MarathonLeagueChangePopup::Type;
              const Type type = state == "king" ? Type::king : state == "demotion" ? Type::demotion : Type::promotion;
              // 3 and 1 are the neighbours of the sample's league 2. Any state other than king or
              // demotion ends up as promotion.
              static_cast<MarathonLeagueChangePopup&>(p).Init(type == Type::king ? 5 : type == Type::demotion ? 1 : 3, type);
          }}},
    };
    return samples;
}

void ShowSampleMarathonIcon(View::Screen::HotelViewScreen& screen, Core::App& app, bool qualifying) {
    Platform::GameObject* slot = screen.marathonIconBtnPack.Get();
    // Without a slot nothing happens, and the shared sample is left untouched.
    if (!slot) return;
    auto& sample = Sample();
    sample.Fill(MarathonTarget::likes, false);
    sample.qualifying = qualifying;
    if (qualifying) sample.record.score = 12;
    slot->SetActive(true);
    Platform::GameObject& made = Platform::UITemplates::Instantiate(View::Popups::Marathon::MarathonIconBtn::templatePath,
                                                                    &slot->transform());
    made.SetActive(true);
    // The icon is initialised only if the template carries the component; the instance is active
    // either way.
    if (auto* icon = made.GetComponent<View::Popups::Marathon::MarathonIconBtn>()) icon->Init(app, sample);
}

}  // namespace Dev

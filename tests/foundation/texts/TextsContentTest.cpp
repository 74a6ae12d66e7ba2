/*
 * Loads the shipped texts.csv and design tables from the content directory and checks that they
 * fit each other. The fixture points both table readers at that directory before a test and resets
 * them afterwards, because the readers and loaded tables are static state shared by the whole
 * process. One test compares the raw cells, parsed here directly, with the keys that the registry
 * and the key builders produce. The other goes through NLS itself, language by language, and
 * watches the log for errors.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "data/tables/Achievements.h"
#include "data/tables/Boosters.h"
#include "data/tables/DesignTables.h"
#include "data/tables/Hotels.h"
#include "data/tables/TableSource.h"
#include "data/tables/Upgrades.h"
#include "foundation/core/text/CsvParser.h"
#include "foundation/texts/LangUtils.h"
#include "foundation/texts/NLS.h"
#include "foundation/texts/TextId.h"
#include "foundation/texts/TextIdFn.h"
#include "platform/Log.h"

using Core::Nls::Lang;
using Core::Nls::LangUtils;
using Core::Nls::NLS;

// The texts table the game ships, read against the design tables it ships.
class ShippedTextsTest : public ::testing::Test {
protected:
    static inline const std::string secureDir = std::string(HOTEL_CONTENT_DIR) + "/secure";

    // The reader is set before Init so that the design tables load from secureDir. RequiredKeys
    // depends on this, since it walks upgrades, achievements, hotels and boosters as loaded.
    void SetUp() override {
        Model::GameData::DesignTables::Reset();
        Model::GameData::TableSource::SetReader(Model::GameData::TableSource::FromDirectory(secureDir));
        Model::GameData::DesignTables::Init();
        NLS::Reset();
        NLS::SetReader(Model::GameData::TableSource::FromDirectory(secureDir));
    }
    void TearDown() override {
        NLS::Reset();
        Model::GameData::DesignTables::Reset();
        Model::GameData::TableSource::ResetReader();
    }

    // Key to the cells of the languages, in the order of the Lang values.
    static std::map<std::string, std::vector<std::string>> ReadTable() {
        auto parsed = Core::Utils::CsvParser::ParseHeadAndTail(
            Model::GameData::TableSource::FromDirectory(secureDir)("texts.csv"), ',', '"');
        EXPECT_TRUE(parsed.head.has_value());
        const auto& header = *parsed.head;
        std::vector<std::size_t> columns;
        for (Lang lang : Core::Nls::allLangs) {
            const auto at = std::find(header.begin(), header.end(), Core::Nls::ToString(lang));
            EXPECT_NE(at, header.end()) << Core::Nls::ToString(lang);
            // EXPECT_NE does not stop the function, so a language without a column gets the index
            // header.size(). Reading a record of normal length there yields an empty cell, which
            // the test then reports for each key.
            columns.push_back(static_cast<std::size_t>(at - header.begin()));
        }
        std::map<std::string, std::vector<std::string>> table;
        while (parsed.tail.MoveNext()) {
            const auto& record = parsed.tail.Current();
            std::vector<std::string> cells;
            for (std::size_t column : columns) cells.push_back(column < record.size() ? record[column] : "");
            // emplace keeps the first row of a repeated key and returns false for the second,
            // which is what reports the duplicate.
            EXPECT_TRUE(table.emplace(record.at(0), std::move(cells)).second) << "duplicate " << record.at(0);
        }
        return table;
    }

    // Every key the game can ask for: the registry and what the builders make
    // from the loaded tables.
    static std::vector<std::string> RequiredKeys() {
        std::vector<std::string> keys;
        for (const Core::Nls::TextId* member : Core::Nls::TextId::RegistryMembers()) keys.emplace_back(member->key);
        for (const auto& [upgradeId, tiers] : Model::GameData::Upgrades::upgrades()) {
            keys.emplace_back(TextIdFn::UpgradeName(upgradeId).key);
            keys.emplace_back(TextIdFn::UpgradeText(upgradeId).key);
        }
        for (auto achievementId : Model::GameData::AchievementData::Achievements::GetAchievementsIds()) {
            keys.emplace_back(TextIdFn::AchievementTitle(achievementId).key);
            keys.emplace_back(TextIdFn::AchievementDescription(achievementId).key);
        }
        const auto& hotels = Model::GameData::Hotels::hotelList();
        for (const auto& hotel : hotels) {
            keys.emplace_back(TextIdFn::HotelName(hotel.id).key);
            // The last hotel has no successor, so no next-hotel text is demanded for it.
            if (hotel.id != hotels.back().id) keys.emplace_back(TextIdFn::GetNextHotelDescription(hotel.id).key);
        }
        for (const auto& booster : Model::GameData::Boosters::boostersList()) {
            keys.emplace_back(TextIdFn::BoosterName(booster.boosterId).key);
            keys.emplace_back(TextIdFn::BoosterText(booster.boosterId).key);
        }
        for (const char* skin : {"halloween", "cabaret"}) {
            keys.emplace_back(TextIdFn::SeasonPassTitle(skin).key);
            keys.emplace_back(TextIdFn::SeasonPassSeasonName(skin).key);
        }
        return keys;
    }

    // Reads the number of parameters from the end of the key, ignoring trailing spaces:
    // "Universal.daysPlural$1" gives 1, and a key without such a suffix gives 0.
    static int ParameterCount(std::string_view key) {
        while (key.ends_with(' ')) key.remove_suffix(1);
        if (key.ends_with("$3")) return 3;
        if (key.ends_with("$2")) return 2;
        return key.ends_with("$1") ? 1 : 0;
    }
};

TEST_F(ShippedTextsTest, EveryKeyHasATextInEveryLanguage) {
    const auto table = ReadTable();
    const auto required = RequiredKeys();
    // Guards against a pass on too little data: with an empty registry or unloaded tables the loop
    // below would check few keys or none.
    EXPECT_GT(required.size(), 1261u);
    for (const std::string& key : required) {
        const auto row = table.find(key);
        if (row == table.end()) {
            ADD_FAILURE() << "no text for \"" << key << "\"";
            continue;
        }
        const bool plural = std::string_view(key).ends_with("Plural$1");
        const int parameters = ParameterCount(key);
        for (Lang lang : Core::Nls::allLangs) {
            // ReadTable pushed the cells in the order of allLangs, so this index holds only while
            // that order matches the numeric Lang values from zero.
            const std::string& cell = row->second[static_cast<std::size_t>(lang)];
            const auto code = Core::Nls::ToString(lang);
            EXPECT_FALSE(cell.empty()) << key << " [" << code << "]";
            // Placeholders must match the suffix in both directions: a key ending in $2 needs {1}
            // and {2} in each cell and must not contain {3}.
            for (int n = 1; n <= 3; ++n) {
                const bool present = cell.find("{" + std::to_string(n) + "}") != std::string::npos;
                EXPECT_EQ(present, n <= parameters) << key << " [" << code << "] {" << n << "}";
            }
            if (plural) {
                // A plural cell must split into as many forms as the language's plural rule has.
                const auto forms = NLS::ValuesPlural(NLS::PrepareValue(cell));
                EXPECT_EQ(static_cast<int>(forms.size()), LangUtils::GetPluralFormInfo(lang, 1).nplurals)
                    << key << " [" << code << "]";
            }
        }
    }
}

TEST_F(ShippedTextsTest, EveryLanguageLoadsWithoutComplaints) {
    for (Lang lang : Core::Nls::allLangs) {
        // The capture starts before SetLang so that it sees what loading logs, and a fresh one per
        // language keeps one language's errors from being blamed on the next.
        Platform::LogCapture log;
        NLS::SetLang(lang);
        EXPECT_TRUE(log.Lines(Platform::LogLevel::error).empty()) << Core::Nls::ToString(lang);
        EXPECT_EQ(NLS::GetText(Core::Nls::TextId::Tutor_74_02_hotel8Level80_newRegionBubble_zidudi_text.key).empty(),
                  false);
        EXPECT_NE(Core::Nls::TextId::Tutor_74_02_hotel8Level80_newRegionBubble_zidudi_text.GetText(), "undefined");
        EXPECT_NE(Core::Nls::TextId::Universal_daysPlural.GetText(5), "undefined");
        // Checked a second time because the lookups above can log errors too, after a clean load.
        EXPECT_TRUE(log.Lines(Platform::LogLevel::error).empty()) << Core::Nls::ToString(lang);
    }
}

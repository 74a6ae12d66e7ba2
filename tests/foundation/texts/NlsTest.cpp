/*
 * Checks the way from a CSV table to the text shown, together with the plural rules, the mapping
 * of device languages and the number formats. SetLang stores the language, reads the table through
 * the installed reader and keeps that language's texts, with English for empty cells; GetText and
 * GetTextPlural then answer from what is loaded. After a failed load the stored language and the
 * loaded texts can differ. This state is static, so each test installs its table before it sets a
 * language or looks anything up.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <string>
#include <nlohmann/json.hpp>

#include "TextsTable.h"
#include "foundation/core/log/Errors.h"
#include "foundation/texts/LangUtils.h"
#include "foundation/texts/NLS.h"
#include "foundation/texts/TextId.h"
#include "platform/Log.h"

using Core::Nls::Lang;
using Core::Nls::LangUtils;
using Core::Nls::NLS;

namespace {

// Each row holds a special case: an empty cell, a line break written as | or as a backslash and n,
// and a key given twice. The six records make five distinct keys.
const char* const twoLanguages =
    "key,en,ru\n"
    "Menu.play,Play,Играть\n"
    "Menu.exit,Exit,\n"
    "Menu.bar,Two|lines,Две|строки\n"
    "Menu.slash,Two\\nlines,Две\\nстроки\n"
    "Menu.twice,First,Первый\n"
    "Menu.twice,Second,Второй\n";

// Only the header; the rows a test appends must keep this order of columns.
const char* const allLanguages = "key,en,ru,de,fr,es,pt,it,pl\n";

}  // namespace

struct PluralCase {
    Lang lang;
    int64_t n;
    // Index, from 0, of the expected form among those a table cell separates with |.
    int32_t plural;
};

TEST(PluralRules, PickTheFormOfEachLanguage) {
    // In Russian the last two digits matter: 21 takes form 0 like 1, but 111 ends in 11 and takes
    // form 2. In Polish 21 takes form 2, so the two languages cannot share one rule although both
    // have three forms.
    const PluralCase cases[] = {
        // English, German, Spanish, Portuguese, Italian: one, other.
        {Lang::en, 0, 1}, {Lang::en, 1, 0}, {Lang::en, 2, 1}, {Lang::en, 21, 1}, {Lang::en, -1, 1},
        {Lang::de, 1, 0}, {Lang::de, 11, 1}, {Lang::es, 1, 0}, {Lang::es, 101, 1},
        {Lang::pt, 1, 0}, {Lang::pt, 0, 1}, {Lang::it, 1, 0}, {Lang::it, 5, 1},
        // French: zero and one share the first form.
        {Lang::fr, 0, 0}, {Lang::fr, 1, 0}, {Lang::fr, 2, 1}, {Lang::fr, 21, 1}, {Lang::fr, 101, 1},
        // Russian.
        {Lang::ru, 0, 2}, {Lang::ru, 1, 0}, {Lang::ru, 2, 1}, {Lang::ru, 4, 1}, {Lang::ru, 5, 2},
        {Lang::ru, 11, 2}, {Lang::ru, 12, 2}, {Lang::ru, 14, 2}, {Lang::ru, 21, 0}, {Lang::ru, 22, 1},
        {Lang::ru, 25, 2}, {Lang::ru, 101, 0}, {Lang::ru, 104, 1}, {Lang::ru, 111, 2}, {Lang::ru, 112, 2},
        // Remainders keep the sign of the count, so negative counts take the last form.
        {Lang::ru, -1, 2}, {Lang::ru, -2, 2}, {Lang::ru, -5, 2}, {Lang::ru, -11, 2}, {Lang::ru, -21, 2},
        // Polish: only 1 itself takes the first form.
        {Lang::pl, 0, 2}, {Lang::pl, 1, 0}, {Lang::pl, 2, 1}, {Lang::pl, 5, 2}, {Lang::pl, 11, 2},
        {Lang::pl, 21, 2}, {Lang::pl, 22, 1}, {Lang::pl, 25, 2}, {Lang::pl, 101, 2}, {Lang::pl, 111, 2},
        {Lang::pl, 112, 2}, {Lang::pl, -1, 2}, {Lang::pl, -2, 2}, {Lang::pl, -12, 2},
    };
    for (const PluralCase& c : cases) {
        const auto info = LangUtils::GetPluralFormInfo(c.lang, c.n);
        const int32_t expectedForms = (c.lang == Lang::ru || c.lang == Lang::pl) ? 3 : 2;
        EXPECT_EQ(info.nplurals, expectedForms) << Core::Nls::ToString(c.lang);
        EXPECT_EQ(info.plural, c.plural) << Core::Nls::ToString(c.lang) << " n=" << c.n;
    }
    // A value that names no language throws; no default rule is applied to it.
    EXPECT_THROW(LangUtils::GetPluralFormInfo(static_cast<Lang>(8), 1), Core::Utils::ArgumentOutOfRangeError);
}

TEST(LangUtilsTest, DeviceLanguagesMapToGameLanguages) {
    // Only the language code counts, whatever region or encoding follows it after _ or -: pt-BR
    // gives pt. Ukrainian and Belarusian share Russian; a language the game lacks, an empty name
    // and C give English.
    const std::pair<const char*, Lang> cases[] = {
        {"ru_RU.UTF-8", Lang::ru}, {"uk_UA", Lang::ru}, {"be", Lang::ru}, {"de_AT", Lang::de},
        {"fr_CA", Lang::fr},       {"es", Lang::es},    {"pt-BR", Lang::pt}, {"it_IT", Lang::it},
        {"pl_PL", Lang::pl},       {"ja_JP", Lang::en}, {"en_GB", Lang::en}, {"", Lang::en},
        {"C", Lang::en},
    };
    for (const auto& [device, lang] : cases) EXPECT_EQ(LangUtils::LangFromSystemLanguage(device), lang) << device;

    LangUtils::SetDeviceLanguageSource([] { return std::string("uk_UA.UTF-8"); });
    EXPECT_EQ(LangUtils::GetSystemLanguage(), Lang::ru);
    // The override comes before the device language: the source still says uk, yet the result is
    // Polish.
    LangUtils::overrideSystemLang = Lang::pl;
    EXPECT_EQ(LangUtils::GetSystemLanguage(), Lang::pl);
    // Both settings are static and would change the system language that later tests see.
    LangUtils::overrideSystemLang.reset();
    LangUtils::SetDeviceLanguageSource({});
}

TEST(LangUtilsTest, CulturesKeepTheirOwnDecimalSeparator) {
    EXPECT_EQ(LangUtils::CultureInfoFromLang(Lang::en).FormatNumber(2.5), "2.5");
    EXPECT_EQ(LangUtils::CultureInfoFromLang(Lang::de).FormatNumber(2.5), "2,5");
    // Thousands are not grouped, in Russian either.
    EXPECT_EQ(LangUtils::CultureInfoFromLang(Lang::ru).FormatNumber(1000), "1000");
    EXPECT_EQ(LangUtils::CultureInfoFromLang(Lang::fr).name, "fr");
}

TEST_F(TextsTableTest, LooksUpTextsOfTheCurrentLanguage) {
    UseTable(twoLanguages);
    // Must exist before SetLang, whose log line it is to catch.
    Platform::LogCapture log;
    NLS::SetLang(Lang::ru);
    EXPECT_TRUE(log.Contains("NLS: Language changed to: ru"));
    EXPECT_EQ(NLS::GetText("Menu.play"), "Играть");
    EXPECT_EQ(NLS::GetText("Menu.exit"), "Exit") << "an empty cell falls back to English";
    // GetText turns | into a line break; GetTextPlural takes the same character as the border
    // between forms.
    EXPECT_EQ(NLS::GetText("Menu.bar"), "Две\nстроки");
    EXPECT_EQ(NLS::GetText("Menu.slash"), "Две\nстроки");
    EXPECT_EQ(NLS::GetText("Menu.twice"), "Второй") << "the later record wins";
    EXPECT_EQ(NLS::culture().decimalSeparator, ',');
    EXPECT_TRUE(NLS::HasText(Core::Nls::TextId0("Menu.exit")));
    // Keys are compared exactly, so a trailing space makes another key.
    EXPECT_FALSE(NLS::HasText(Core::Nls::TextId0("Menu.exit ")));

    NLS::SetLang(Lang::en);
    EXPECT_EQ(NLS::GetText("Menu.play"), "Play");
    EXPECT_EQ(NLS::GetText("Menu.bar"), "Two\nlines");
}

TEST_F(TextsTableTest, FirstLookupLoadsTheStoredLanguage) {
    UseTable(twoLanguages);
    // Installing a table reads nothing yet, so there is no data to return.
    EXPECT_THROW(NLS::GetDataOrFail(), Core::Utils::NullReferenceError);
    // The setter only stores the language. GetText finds no data, loads the table for the stored
    // language and then answers.
    NLS::currentLang(Lang::ru);
    EXPECT_EQ(NLS::GetText("Menu.play"), "Играть");
    EXPECT_EQ(NLS::GetDataOrFail().size(), 5u);
}

TEST_F(TextsTableTest, MissingKeyShowsUndefined) {
    UseTable(twoLanguages);
    Platform::LogCapture log;
    // Both lookups show the same placeholder; they differ in the log level, an error here and a
    // warning from GetTextOrWarn.
    EXPECT_EQ(NLS::GetText("Menu.none"), "undefined");
    EXPECT_EQ(log.Lines(Platform::LogLevel::error), std::vector<std::string>{"NLS: No localization for key: Menu.none"});
    // Drops the error of the first lookup, so that the check below sees only the second.
    log.Clear();
    EXPECT_EQ(NLS::GetTextOrWarn("Menu.none"), "undefined");
    EXPECT_TRUE(log.Lines(Platform::LogLevel::error).empty());
    EXPECT_EQ(log.Lines(Platform::LogLevel::warning),
              std::vector<std::string>{"NLS: No localization for key: Menu.none"});
}

TEST_F(TextsTableTest, BrokenRecordsAreSkippedWithTheirLine) {
    UseTable(
        "key,ru,en\n"
        "A.one,Один,One\n"
        ",Пусто,Empty\n"
        "A.multi,\"Много\nстрок\",\"Many\nlines\"\n"
        "A.none,,\n"
        "A.short\n"
        "A.two,Два,Two\n");
    Platform::LogCapture log;
    NLS::SetLang(Lang::ru);
    // The line in a message counts records, header included, and not line breaks. The quoted break
    // in A.multi puts A.short on the seventh line of the text, yet it is the sixth record and is
    // reported as 6. Columns count from 1, so column 3 is en.
    EXPECT_EQ(log.Lines(Platform::LogLevel::error),
              (std::vector<std::string>{
                  "texts.csv: Empty textId for line 3",
                  "texts.csv: No nls for : A.none",
                  "texts.csv: Error on line 6: ArgumentOutOfRangeError: The record has 1 cells, column 3 is missing",
              }));
    EXPECT_EQ(NLS::GetText("A.multi"), "Много\nстрок");
    EXPECT_EQ(NLS::GetText("A.two"), "Два");
    // Of six records three remain: A.one, A.multi and A.two. A bad record costs only itself, and
    // those after it still load.
    EXPECT_EQ(NLS::GetDataOrFail().size(), 3u);
}

TEST_F(TextsTableTest, MissingColumnsAreReportedInOrder) {
    struct Case {
        const char* header;
        Lang lang;
        const char* message;
    };
    // Column names are matched with their case, so Key and EN do not count. English is required
    // even when another language is loaded, because it fills the empty cells.
    const Case cases[] = {
        {"en,ru,pl", Lang::ru, "No column \"key\" in nls file texts.csv"},
        {"Key,en,ru", Lang::ru, "No column \"key\" in nls file texts.csv"},
        {"key,en,ru", Lang::pl, "No column \"pl\" in nls file texts.csv"},
        {"key,ru,de", Lang::ru, "No column \"en\" in nls file texts.csv"},
        {"key,EN,ru", Lang::ru, "No column \"en\" in nls file texts.csv"},
    };
    for (const Case& c : cases) {
        UseTable(std::string(c.header) + "\nA.one,One,Один\n");
        try {
            NLS::LoadDataCsv(c.lang);
            // ADD_FAILURE does not leave the test, so the remaining headers are still checked.
            ADD_FAILURE() << c.header << " loaded";
        } catch (const Core::Utils::InvalidOperationError& e) {
            EXPECT_STREQ(e.what(), c.message) << c.header;
        }
    }
}

TEST_F(TextsTableTest, FailedLanguageChangeKeepsTheLoadedTexts) {
    UseTable("key,en,ru\nA.one,One,Один\n");
    NLS::SetLang(Lang::ru);
    EXPECT_THROW(NLS::SetLang(Lang::pl), Core::Utils::InvalidOperationError);
    // The language is stored before the table is read, so it is already Polish when the load
    // throws, while the texts stay Russian.
    EXPECT_EQ(NLS::currentLang(), Lang::pl);
    EXPECT_EQ(NLS::GetText("A.one"), "Один");
    // The culture changes together with the texts, so numbers keep the format of the language
    // still shown.
    EXPECT_EQ(NLS::culture().name, "ru");

    // Even a table without a header does not clear anything: the texts are replaced only by a load
    // that succeeds.
    UseTable("");
    EXPECT_THROW(NLS::SetLang(Lang::en), Core::Utils::InvalidOperationError);
    EXPECT_EQ(NLS::GetText("A.one"), "Один");
}

// Texts read ahead are taken only for the language, reader and resources they were read
// for, once; any other use reads the table as SetLang does, and fails as it does.
TEST_F(TextsTableTest, TextsReadAheadServeOnlyTheirOwnLanguageAndReaderOnce) {
    struct Case {
        const char* name;
        Lang ahead, used;
        bool otherReader;  // the reader changes between the two
        int reads;         // of the table, by both
        const char* play;
    };
    // ReadAhead reads the table once. If UseLang can take that result the count stays 1; with
    // another language or another reader it has to read for itself, which makes 2.
    const Case cases[] = {
        {"the same language", Lang::en, Lang::en, false, 1, "Play"},
        {"another language", Lang::en, Lang::ru, false, 2, "Играть"},
        {"another reader", Lang::en, Lang::en, true, 2, "Play again"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NLS::Reset();
        // Shared ownership, because the readers are kept in static state and may outlive this pass
        // of the loop. Being atomic, the count also holds if a reader runs on another thread.
        auto reads = std::make_shared<std::atomic<int>>(0);
        NLS::SetReader([reads](const std::string&) {
            ++*reads;
            return std::string(twoLanguages);
        });
        NLS::ReadAhead(c.ahead);
        // The second reader adds to the same counter but returns a different text, so the text
        // shows which reader served the lookup.
        if (c.otherReader)
            NLS::SetReader([reads](const std::string&) {
                ++*reads;
                return std::string("key,en,ru\nMenu.play,Play again,\n");
            });
        NLS::UseLang(c.used);
        EXPECT_EQ(NLS::currentLang(), c.used);
        EXPECT_EQ(NLS::GetText("Menu.play"), c.play);
        // Compared after GetText, so it also shows that the lookup itself read nothing.
        EXPECT_EQ(reads->load(), c.reads);
        // Used once: the next use reads the table again.
        NLS::UseLang(c.used);
        EXPECT_EQ(reads->load(), c.reads + 1);
    }

    // A table read ahead that lacks the language fails its use as SetLang would: the
    // language stays stored, the texts loaded before stay.
    NLS::Reset();
    UseTable("key,en,ru\nA.one,One,Один\n");
    // Reads the fixture's own tables, so it must not be called once the test object is gone.
    NLS::SetReader([this](const std::string& name) { return entries.at(name); });
    // Loads Russian first, so that there are texts to keep when Polish fails.
    NLS::SetLang(Lang::ru);
    // The table has no Polish column, but reading ahead does not throw; the error comes out of
    // UseLang.
    NLS::ReadAhead(Lang::pl);
    EXPECT_THROW(NLS::UseLang(Lang::pl), Core::Utils::InvalidOperationError);
    EXPECT_EQ(NLS::currentLang(), Lang::pl);
    EXPECT_EQ(NLS::GetText("A.one"), "Один");
}

TEST_F(TextsTableTest, PluralFormsFollowTheLanguage) {
    // The forms of a cell stand in the order of the plural index. {1} is still there in the
    // expected texts, because GetTextPlural picks a form and leaves the count unfilled. Russian
    // 22, for example, has index 1 and gets the second form.
    UseTable(std::string(allLanguages) +
             "Shop.days,{1} day|{1} days,{1} день|{1} дня|{1} дней,{1} Tag|{1} Tage,{1} jour|{1} jours,"
             "{1} día|{1} días,{1} dia|{1} dias,{1} giorno|{1} giorni,{1} dzień|{1} dni|{1} dni\n"
             "Shop.short,one|many,одна|много,,,,,,\n");
    struct Case {
        Lang lang;
        int64_t n;
        const char* text;
    };
    const Case cases[] = {
        {Lang::en, 1, "{1} day"},    {Lang::en, 0, "{1} days"},   {Lang::ru, 21, "{1} день"},
        {Lang::ru, 22, "{1} дня"},   {Lang::ru, 111, "{1} дней"}, {Lang::fr, 0, "{1} jour"},
        {Lang::pl, 22, "{1} dni"},   {Lang::pl, 1, "{1} dzień"},  {Lang::de, -1, "{1} Tage"},
    };
    for (const Case& c : cases) {
        NLS::SetLang(c.lang);
        EXPECT_EQ(NLS::GetTextPlural("Shop.days", c.n), c.text) << Core::Nls::ToString(c.lang) << " " << c.n;
    }

    NLS::SetLang(Lang::ru);
    Platform::LogCapture log;
    // For 5 Russian asks for the third form, but the cell has only two. The first form is shown
    // instead, and the log gives the expected and the found number, 3 and 2.
    EXPECT_EQ(NLS::GetTextPlural("Shop.short", 5), "одна") << "index 2 is outside two forms";
    EXPECT_TRUE(log.Contains("Mismatch nplurals Key: Shop.short, ru (3 != 2)"));
    log.Clear();
    EXPECT_EQ(NLS::GetTextPlural("Shop.none", 2), "undefined");
    EXPECT_TRUE(log.Contains("No localization for key: Shop.none"));
    // The placeholder for a missing key goes through the same split and counts as a single form,
    // so a second message follows the first.
    EXPECT_TRUE(log.Contains("Mismatch nplurals Key: Shop.none, ru (3 != 1)"));
}

TEST_F(TextsTableTest, TextFromATableOfLanguages) {
    // SetLang needs a table with a German column; the texts themselves come from the JSON objects
    // below.
    UseTable("key,en,ru,de\n");
    NLS::SetLang(Lang::de);
    const auto both = nlohmann::json::parse(R"({"en": "Update", "de": "Aktualisieren"})");
    // A value that is not a string counts as absent, so the lookup goes on to English.
    const auto english = nlohmann::json::parse(R"({"en": "Update", "de": 5})");
    const auto neither = nlohmann::json::parse(R"({"ru": "Обновить"})");
    EXPECT_EQ(NLS::GetTextFromHashtable(both), "Aktualisieren");
    EXPECT_EQ(NLS::GetTextFromHashtable(english), "Update");
    // Only the current language and English are tried; the Russian text is not taken for a German
    // player.
    EXPECT_EQ(NLS::GetTextFromHashtable(neither), std::nullopt);
}

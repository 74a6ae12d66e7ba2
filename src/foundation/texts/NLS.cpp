/*
 * Serves the game's texts for one current language. SetLang, or ReadAhead followed later by
 * UseLang, parses the texts table through the reader into a key-to-text map held in a single
 * State; the lookups read that map and load it on first use if needed. Plural texts are split into
 * forms once and cached until the texts change. State has no lock, so NLS calls must stay on one
 * thread; the read-ahead worker is given copies instead.
 */
#include "foundation/texts/NLS.h"

#include <filesystem>
#include <future>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "foundation/core/bundle/SecureBundle.h"
#include "foundation/core/log/Errors.h"
#include "foundation/core/log/Log.h"
#include "foundation/core/text/CsvParser.h"
#include "foundation/texts/LangUtils.h"
#include "foundation/texts/TextId.h"
#include "platform/Log.h"
#include "platform/resources/Resources.h"

namespace Core::Nls {
namespace {

std::string ReadFromBundle(const std::string& entryName) { return Utils::Secure::SecureBundle::ReadString(entryName); }

struct State {
    Utils::Log log{"NLS"};
    Lang currentLang = LangUtils::GetSystemLanguage();
    std::unique_ptr<TextMap> data;
    std::unordered_map<std::string, std::vector<std::string>, TextKeyHash, std::equal_to<>> pluralFormsCache;
    // Stays English until texts have been loaded for a language.
    CultureInfo culture = LangUtils::CultureInfoFromLang(Lang::en);
    NLS::Reader reader = ReadFromBundle;
    // The reader's changes, counted.
    int readerNumber = 0;
    // Texts read ahead on a worker thread, for their language, reader and search path.
    struct Ahead {
        Lang lang;
        int readerNumber;
        std::vector<std::filesystem::path> searchPath;
        std::future<TextMap> texts;
    };
    std::optional<Ahead> ahead;
};

State& state() {
    static State instance;
    return instance;
}

void EnsureLoaded() {
    // Uses the language recorded at that moment; an error from the load reaches whoever asked for
    // the text.
    if (!state().data) NLS::SetLang(state().currentLang);
}

std::string MissingColumn(std::string_view column, const std::string& entryName) {
    return fmt::format("No column \"{}\" in nls file {}", column, entryName);
}

std::size_t ColumnOrFail(const Utils::CsvRow& header, std::string_view column, const std::string& entryName) {
    for (std::size_t i = 0; i < header.size(); ++i) {
        if (header[i] == column) return i;
    }
    throw Utils::InvalidOperationError(MissingColumn(column, entryName));
}

const std::string& CellOrFail(const Utils::CsvRow& record, std::size_t index) {
    if (index >= record.size()) {
        // LoadDataCsv catches this for each record, so a short record costs only itself. The
        // message counts columns from 1.
        throw Utils::ArgumentOutOfRangeError(
            fmt::format("The record has {} cells, column {} is missing", record.size(), index + 1));
    }
    return record[index];
}

void WriteEngineError(const std::string& line) { Platform::LogWrite(Platform::LogLevel::error, "", line); }

}  // namespace

Lang NLS::currentLang() { return state().currentLang; }

// Only records the language: texts already loaded, the plural cache and the culture stay as they
// are until SetLang or UseLang.
void NLS::currentLang(Lang lang) { state().currentLang = lang; }

const CultureInfo& NLS::culture() { return state().culture; }

void NLS::SetLang(Lang lang) {
    State& s = state();
    s.currentLang = lang;
    s.log.info(fmt::format("Language changed to: {}", ToString(lang)));
    // Loading comes before the replacement, so if it throws, the previous texts, plural cache and
    // culture remain, while currentLang is already the new one.
    auto loaded = std::make_unique<TextMap>(LoadDataCsv(lang));
    s.data = std::move(loaded);
    // The cached forms were split from the old texts and would otherwise outlive them.
    s.pluralFormsCache.clear();
    s.culture = LangUtils::CultureInfoFromLang(lang);
}

void NLS::ReadAhead(Lang lang) {
    State& s = state();
    // One read at a time: further calls, even for another language, do nothing until UseLang or
    // Reset takes the pending one.
    if (s.ahead) return;
    // The reader number and search path are stored so that UseLang can tell whether the result
    // still fits. The worker captures its own copy of the reader and so never touches State.
    s.ahead = State::Ahead{lang, s.readerNumber, Platform::Resources::SearchPath(),
                           std::async(std::launch::async, [lang, reader = s.reader] {
                               return LoadDataCsv(reader, std::string(csvFilePath), lang);
                           })};
}

void NLS::UseLang(Lang lang) {
    State& s = state();
    const auto& searchPath = Platform::Resources::SearchPath();
    // Taken out of State first, so a read-ahead is used at most once, even if its get() throws.
    std::optional<State::Ahead> ahead = std::exchange(s.ahead, std::nullopt);
    if (ahead && ahead->lang == lang && ahead->readerNumber == s.readerNumber && ahead->searchPath == searchPath) {
        s.currentLang = lang;
        s.log.info(fmt::format("Language changed to: {}", ToString(lang)));
        // Its failure is the one SetLang would have had.
        TextMap texts = ahead->texts.get();
        s.data = std::make_unique<TextMap>(std::move(texts));
        s.pluralFormsCache.clear();
        s.culture = LangUtils::CultureInfoFromLang(lang);
        return;
    }
    // An unsuitable read is finished before SetLang starts its own, so the two do not overlap.
    // wait() does not rethrow, so its result or error is dropped.
    if (ahead) ahead->texts.wait();
    SetLang(lang);
}

std::string NLS::Lookup(std::string_view key, bool warnOnly) {
    EnsureLoaded();
    const TextMap& data = *state().data;
    if (auto found = data.find(key); found != data.end()) return found->second;
    const std::string line = fmt::format("No localization for key: {}", key);
    if (warnOnly) {
        state().log.warn(line);
    } else {
        state().log.error(line);
    }
    return std::string(undefinedText);
}

std::string NLS::GetText(std::string_view key) { return Lookup(key, false); }

std::string NLS::GetTextOrWarn(std::string_view key) { return Lookup(key, true); }

std::string NLS::GetTextPlural(std::string_view key, int64_t n) {
    State& s = state();
    auto cached = s.pluralFormsCache.find(key);
    if (cached == s.pluralFormsCache.end()) {
        // GetText runs before the emplace because a first load inside it clears this cache. A
        // missing key is cached as undefinedText, so its error is logged only until the next
        // clear.
        std::vector<std::string> forms = ValuesPlural(GetText(key));
        cached = s.pluralFormsCache.emplace(std::string(key), std::move(forms)).first;
    }
    const std::vector<std::string>& forms = cached->second;
    const PluralFormInfo info = LangUtils::GetPluralFormInfo(s.currentLang, n);
    // A wrong number of forms is logged but still answered: Russian with n = 5 asks for index 2,
    // and a text of two forms then gives its first. front() is valid because ValuesPlural returns
    // at least one piece.
    if (static_cast<std::size_t>(info.nplurals) != forms.size()) {
        s.log.error(fmt::format("Mismatch nplurals Key: {}, {} ({} != {})", key, ToString(s.currentLang), info.nplurals,
                                forms.size()));
    }
    const auto index = static_cast<std::size_t>(info.plural);
    return index < forms.size() ? forms[index] : forms.front();
}

bool NLS::HasText(const TextId& textId) {
    EnsureLoaded();
    return state().data->contains(textId.key);
}

std::optional<std::string> NLS::GetTextFromHashtable(const nlohmann::json& textInLanguages) {
    if (!textInLanguages.is_object()) return std::nullopt;
    // The current language comes first, then English; an entry that is not a string is passed over
    // like an absent one.
    for (std::string_view code : {ToString(state().currentLang), std::string_view("en")}) {
        auto found = textInLanguages.find(code);
        if (found != textInLanguages.end() && found->is_string()) return found->get<std::string>();
    }
    return std::nullopt;
}

const TextMap& NLS::GetDataOrFail() {
    // Unlike the lookups, this does not start a load.
    if (!state().data) throw Utils::NullReferenceError("data is not initialized");
    return *state().data;
}

TextMap NLS::LoadDataCsv(Lang lang) { return LoadDataCsv(std::string(csvFilePath), lang); }

TextMap NLS::LoadDataCsv(const std::string& csvFilePath, Lang lang) { return LoadDataCsv(state().reader, csvFilePath, lang); }

TextMap NLS::LoadDataCsv(const Reader& reader, const std::string& csvFilePath, Lang lang) {
    auto parsed = Utils::CsvParser::ParseHeadAndTail(reader(csvFilePath), ',', '"');
    if (!parsed.head) throw Utils::InvalidOperationError("No header record in nls file " + csvFilePath);
    const Utils::CsvRow& header = *parsed.head;
    // A missing key, language or English column fails the whole load, whereas a bad record below
    // is only logged and skipped.
    const std::size_t keyIndex = ColumnOrFail(header, textIdColumn, csvFilePath);
    const std::size_t langIndex = ColumnOrFail(header, ToString(lang), csvFilePath);
    const std::size_t enIndex = ColumnOrFail(header, "en", csvFilePath);

    TextMap texts;
    int line = 1;
    while (parsed.tail.MoveNext()) {
        ++line;
        const Utils::CsvRow& record = parsed.tail.Current();
        try {
            const std::string& key = CellOrFail(record, keyIndex);
            if (key.empty()) {
                WriteEngineError(fmt::format("{}: Empty textId for line {}", csvFilePath, line));
                continue;
            }
            // An empty or absent cell falls back to English. If the English cell is absent too,
            // CellOrFail throws and the catch below logs the record.
            const std::string* text = langIndex < record.size() ? &record[langIndex] : nullptr;
            if (text == nullptr || text->empty()) text = &CellOrFail(record, enIndex);
            if (text->empty()) {
                WriteEngineError(csvFilePath + ": No nls for : " + key);
                continue;
            }
            // For a repeated key the last usable record wins.
            texts.insert_or_assign(key, PrepareValue(*text));
        } catch (const std::exception& e) {
            WriteEngineError(fmt::format("{}: Error on line {}: {}", csvFilePath, line, Utils::ExceptionText(e)));
        }
    }
    return texts;
}

std::string NLS::PrepareValue(std::string_view text) {
    std::string prepared;
    prepared.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Both the two characters \n and a '|' become a line break; a backslash before anything
        // else is kept.
        if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
            prepared += '\n';
            ++i;
        } else if (text[i] == '|') {
            prepared += '\n';
        } else {
            prepared += text[i];
        }
    }
    return prepared;
}

// Splits at the breaks PrepareValue made: "apple|apples" is stored with a newline and gives
// "apple" and "apples". An empty value gives one empty piece.
std::vector<std::string> NLS::ValuesPlural(std::string_view value) {
    std::vector<std::string> pieces;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = value.find('\n', start);
        // For the last piece `end` is npos, and substr clamps the oversized length to the rest of
        // the text.
        pieces.emplace_back(value.substr(start, end - start));
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return pieces;
}

void NLS::SetReader(Reader reader) {
    state().reader = reader ? std::move(reader) : Reader(ReadFromBundle);
    // The new number makes a pending read-ahead unsuitable for UseLang. Texts already loaded stay.
    ++state().readerNumber;
}

void NLS::Reset() {
    State& s = state();
    s.currentLang = LangUtils::GetSystemLanguage();
    // The worker is waited for before its future is dropped, so no read runs on past the reset.
    // The next lookup loads the texts afresh.
    if (s.ahead) s.ahead->texts.wait();
    s.ahead.reset();
    s.data.reset();
    s.pluralFormsCache.clear();
    s.culture = LangUtils::CultureInfoFromLang(Lang::en);
    s.reader = ReadFromBundle;
    ++s.readerNumber;
}

}  // namespace Core::Nls

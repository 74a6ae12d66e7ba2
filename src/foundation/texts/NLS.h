#pragma once
// The texts of the current language: loaded from "texts.csv" of the data bundle
// whenever the language is set, looked up by key, with plural forms chosen by the
// language's plural rule.

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "foundation/texts/CultureInfo.h"
#include "foundation/texts/Lang.h"

namespace Core::Nls {

class TextId;

struct TextKeyHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view key) const noexcept { return std::hash<std::string_view>{}(key); }
};

// Key to prepared text.
using TextMap = std::unordered_map<std::string, std::string, TextKeyHash, std::equal_to<>>;

class NLS {
public:
    static constexpr std::string_view textIdColumn = "key";
    static constexpr std::string_view csvFilePath = "texts.csv";
    static constexpr std::string_view undefinedText = "undefined";

    // The text of a named bundle entry.
    using Reader = std::function<std::string(const std::string& entryName)>;

    static Lang currentLang();
    // Only stores the value; SetLang loads the language.
    static void currentLang(Lang lang);
    // The formatting culture of the last language set (English before the first).
    static const CultureInfo& culture();

    // Makes the language current and loads its texts; fails when the table lacks
    // the key, language or English column (the language stays stored, the texts
    // loaded before stay).
    static void SetLang(Lang lang);
    // Reads the language's texts on a worker thread for the next UseLang (once: a read
    // under way is not started again). The reader must read nothing of the frame
    // thread's meanwhile (the data bundle's is safe).
    static void ReadAhead(Lang lang);
    // SetLang, taking the texts read ahead when they are that language's, read by the
    // current reader from the resources as they are now (waiting for them if need be; a
    // failed read fails as SetLang would). Texts read ahead are used once.
    static void UseLang(Lang lang);

    static std::string GetText(std::string_view key);
    static std::string GetTextOrWarn(std::string_view key);
    static std::string GetTextPlural(std::string_view key, int64_t n);
    static bool HasText(const TextId& textId);
    // For a table of texts keyed by language code: the current language's text,
    // else the English one, else nothing.
    static std::optional<std::string> GetTextFromHashtable(const nlohmann::json& textInLanguages);

    static const TextMap& GetDataOrFail();
    static TextMap LoadDataCsv(Lang lang);
    static TextMap LoadDataCsv(const std::string& csvFilePath, Lang lang);

    // Every backslash-n pair, then every "|", becomes a line break.
    static std::string PrepareValue(std::string_view text);
    // The text split at every line break, empty pieces kept.
    static std::vector<std::string> ValuesPlural(std::string_view value);

    // Where the table is read from: the data bundle unless replaced.
    static void SetReader(Reader reader);
    // Forgets the loaded texts and the language (back to the device's), and reads
    // from the data bundle again.
    static void Reset();

private:
    static std::string Lookup(std::string_view key, bool warnOnly);
    static TextMap LoadDataCsv(const Reader& reader, const std::string& csvFilePath, Lang lang);
};

}  // namespace Core::Nls

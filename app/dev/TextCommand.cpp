// hotel-dev text: prints one text of the texts table as the game shows it.

#include <charconv>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "dev/DevCommand.h"
#include "foundation/core/log/Errors.h"
#include "foundation/texts/Lang.h"
#include "foundation/texts/NLS.h"
#include "foundation/texts/TextId.h"

namespace Dev {
namespace {

using Core::Nls::Lang;
using Core::Nls::NLS;

// Once ParseArgs has accepted it, either count is set and arguments is empty, or count is empty
// and arguments has as many entries as the key's ending asks for. Render relies on this.
struct TextRequest {
    std::string key;
    Lang lang = Lang::en;
    // Optional, so that "--count 0" differs from no count at all.
    std::optional<int64_t> count;
    std::vector<std::string> arguments;
};

// Used only to look at a key's ending; the lookup keeps the blanks, as they are part of the key.
// The result points into the caller's string and must not outlive it.
std::string_view Trimmed(std::string_view key) {
    while (key.ends_with(' ')) key.remove_suffix(1);
    return key;
}

// How many of "{1}".."{3}" the key's text takes, by the key's ending.
int ParameterCount(std::string_view key) {
    key = Trimmed(key);
    for (int n = 3; n >= 1; --n) {
        // The dollar sign is part of the match, so "title$1" gives 1 while "title$12" gives 0.
        if (key.ends_with("$" + std::to_string(n))) return n;
    }
    return 0;
}

std::optional<int64_t> ParseCount(const std::string& text) {
    int64_t value = 0;
    const char* end = text.data() + text.size();
    auto [at, error] = std::from_chars(text.data(), end, value);
    // The whole text must be a number: "22" gives 22, "22x" stops at the x and is refused, and so
    // are an empty text and a value too large for 64 bits. "-5" passes.
    if (error != std::errc() || at != end) return std::nullopt;
    return value;
}

// Returns an error message, or nothing when the arguments are fine.
std::optional<std::string> ParseArgs(const Args& args, TextRequest& request) {
    // A flag of its own, because an empty argument is accepted as a key and key.empty() could not
    // tell the two apart.
    bool haveKey = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--lang") {
            if (++i == args.size()) return "--lang needs a language code";
            auto lang = Core::Nls::ParseLang(args[i]);
            if (!lang) return "unknown language '" + args[i] + "' (en, ru, de, fr, es, pt, it, pl)";
            request.lang = *lang;
        } else if (arg == "--count") {
            if (++i == args.size()) return "--count needs a whole number";
            request.count = ParseCount(args[i]);
            if (!request.count) return "--count needs a whole number, not '" + args[i] + "'";
        } else if (arg == "--args") {
            while (i + 1 < args.size() && !args[i + 1].starts_with("--")) request.arguments.push_back(args[++i]);
        } else if (!haveKey && !arg.starts_with("--")) {
            // The first free word is the key and a second one is an error. Since --args takes
            // every word up to the next "--", the key has to stand before it: in "--args 12 KEY"
            // the key would be taken as a text.
            request.key = arg;
            haveKey = true;
        } else {
            return "unexpected argument '" + arg + "'";
        }
    }
    if (!haveKey) return "text needs a KEY";
    const bool plural = Trimmed(request.key).ends_with("Plural$1");
    // Both mismatches are refused because Render chooses the plural form by the count alone.
    if (plural && !request.count) return request.key + " is a plural text: give --count N";
    if (!plural && request.count) return "--count is for plural texts (keys ending in Plural$1)";
    // A plural key ends in "$1" as well, so ParameterCount would ask for one text; its {1} is
    // filled by the count, hence 0.
    const int parameters = plural ? 0 : ParameterCount(request.key);
    if (static_cast<int>(request.arguments.size()) != parameters) {
        return request.key + " takes " + std::to_string(parameters) + " argument(s) with --args, " +
               std::to_string(request.arguments.size()) + " given";
    }
    return std::nullopt;
}

std::string Render(const TextRequest& request) {
    const std::string_view key = request.key;
    // The count decides first; after that the number of arguments picks the matching text type,
    // and none means a plain lookup.
    if (request.count) return Core::Nls::TextIdPlural(request.key).GetText(*request.count);
    const auto& a = request.arguments;
    switch (a.size()) {
        case 1: return Core::Nls::TextId1(request.key).GetText(a[0]);
        case 2: return Core::Nls::TextId2(request.key).GetText(a[0], a[1]);
        case 3: return Core::Nls::TextId3(request.key).GetText(a[0], a[1], a[2]);
        default: return NLS::GetText(key);
    }
}

int RunText(const Args& args) {
    TextRequest request;
    if (auto error = ParseArgs(args, request)) return UsageError(*error);
    try {
        // The language has to be set before Render looks the text up. Both stand inside the try,
        // so a failure there ends in a message and exit code 1.
        NLS::SetLang(request.lang);
        const std::string text = Render(request);
        std::printf("%s\n", text.c_str());
        // The text is already printed at this point, so a missing key still shows its output and
        // only the exit code tells. The key is compared with its blanks.
        return NLS::GetDataOrFail().contains(request.key) ? 0 : 1;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "hotel-dev: %s\n", Core::Utils::ExceptionText(e).c_str());
        return 1;
    }
}

// The language codes listed here also stand in the error message of ParseArgs; a new language has
// to be added to both.
const DevCommand::Registrar textRegistrar({
    "text",
    "print a text of the texts table as the game shows it",
    "usage: hotel-dev text KEY [--lang L] [--count N] [--args A [B [C]]]\n"
    "\n"
    "Prints the text of KEY from the texts table of the built data bundle, with\n"
    "its line breaks, in the language L (en, ru, de, fr, es, pt, it, pl; en when\n"
    "not given). A key that ends in blanks must be quoted with its blanks.\n"
    "\n"
    "  --count N     for a plural text (key ending in Plural$1): the count, which\n"
    "                picks the language's plural form and replaces {1}\n"
    "  --args A B C  for a key ending in $1, $2 or $3: the texts that replace\n"
    "                {1}, {2} and {3}; as many as the key's ending says\n"
    "\n"
    "A key the table lacks prints \"undefined\", as in the game, and exits with 1;\n"
    "HOTEL_DEV_LOG=1 also shows the game's log line for it on standard error.\n"
    "\n"
    "examples: hotel-dev text Universal.loading --lang de\n"
    "          hotel-dev text Universal.daysPlural$1 --lang ru --count 22\n"
    "          hotel-dev text LevelWinScreen.title$1 --args 12",
    RunText,
});

}  // namespace
}  // namespace Dev

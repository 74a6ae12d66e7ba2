/*
 * Turns text into numbers along two paths. Integers go through TryParseInt, which answers nothing
 * on bad text, and its callers decide what that means: ParseInt throws, ParseIntSafe takes the
 * default and the list reader skips the piece. Fractional numbers are first rewritten by
 * PlainNumber and then read by from_chars, with a GameError on failure.
 */
#include "foundation/core/text/ParseUtils.h"

#include <charconv>
#include <optional>
#include <system_error>

#include "foundation/core/log/Errors.h"

namespace Core::Utils {
namespace {

bool IsBlank(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    return text;
}

[[noreturn]] void FailToParse(std::string_view text, const char* typeName) {
    throw GameError("Can't parse: \"" + std::string(text) + "\" to " + typeName + "!");
}

std::optional<int32_t> TryParseInt(std::string_view text) {
    // The usual cell of a table: at most nine digits and nothing else, so no int32
    // overflows.
    if (!text.empty() && text.size() <= 9) {
        uint32_t value = 0;
        std::size_t at = 0;
        for (; at < text.size() && IsDigit(text[at]); ++at) value = value * 10 + static_cast<uint32_t>(text[at] - '0');
        // An early stop means a sign, a blank or another character, and the text is read again
        // from its start below: "-5" stops at index 0 and still gives -5.
        if (at == text.size()) return static_cast<int32_t>(value);
    }
    text = Trim(text);
    bool negative = false;
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty()) return std::nullopt;
    // Digits only; past 2^31 no int32 can come out, whatever follows.
    uint64_t magnitude = 0;
    for (char c : text) {
        if (!IsDigit(c)) return std::nullopt;
        magnitude = magnitude * 10 + static_cast<uint64_t>(c - '0');
        // Checked at each digit, so the uint64 cannot wrap however long the text is.
        if (magnitude > 2147483648ull) return std::nullopt;
    }
    if (negative) {
        if (magnitude > 2147483648ull) return std::nullopt;
        // Negated in 64 bits, because the magnitude 2147483648 is valid here but does not fit a
        // positive int32.
        return static_cast<int32_t>(-static_cast<int64_t>(magnitude));
    }
    if (magnitude > 2147483647ull) return std::nullopt;
    return static_cast<int32_t>(magnitude);
}

// Rewrites a number in the invariant form (sign, digits with thousands
// separators, decimal point, exponent) into the plain form that from_chars
// reads; nothing when the text has another shape.
std::optional<std::string> PlainNumber(std::string_view text) {
    text = Trim(text);
    std::string plain;
    plain.reserve(text.size());
    std::size_t at = 0;
    if (at < text.size() && (text[at] == '-' || text[at] == '+')) {
        // A leading plus is dropped, since from_chars accepts only a minus there.
        if (text[at] == '-') plain.push_back('-');
        ++at;
    }
    bool digits = false;
    for (; at < text.size(); ++at) {
        char c = text[at];
        if (IsDigit(c)) {
            plain.push_back(c);
            digits = true;
        } else if (c != ',' || !digits) {
            break;
        }
    }
    if (at < text.size() && text[at] == '.') {
        plain.push_back('.');
        for (++at; at < text.size() && IsDigit(text[at]); ++at) {
            plain.push_back(text[at]);
            digits = true;
        }
    }
    // One digit on either side of the point is enough, so ".5" and "5." pass and "." does not.
    if (!digits) return std::nullopt;
    if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
        plain.push_back('e');
        ++at;
        if (at < text.size() && (text[at] == '-' || text[at] == '+')) {
            if (text[at] == '-') plain.push_back('-');
            ++at;
        }
        // An exponent mark needs at least one digit after it; "2e" is refused as a whole rather
        // than read as 2.
        if (at == text.size() || !IsDigit(text[at])) return std::nullopt;
        for (; at < text.size() && IsDigit(text[at]); ++at) plain.push_back(text[at]);
    }
    if (at != text.size()) return std::nullopt;
    return plain;
}

template <typename Number>
Number ParseNumber(std::string_view text, const char* typeName) {
    auto plain = PlainNumber(text);
    if (!plain) FailToParse(text, typeName);
    Number value{};
    auto [end, error] = std::from_chars(plain->data(), plain->data() + plain->size(), value);
    // Catches values outside the type's range, such as "1e999", as well as text that was not read
    // to its end.
    if (error != std::errc() || end != plain->data() + plain->size()) FailToParse(text, typeName);
    return value;
}

}  // namespace

int32_t ParseUtils::ParseInt(std::string_view text) {
    // Only this exact spelling gives 0; ParseIntSafe has no such case and answers its default for
    // "NaN".
    if (text == "NaN") return 0;
    auto value = TryParseInt(text);
    if (!value) FailToParse(text, "int");
    return *value;
}

int32_t ParseUtils::ParseIntSafe(std::string_view text, int32_t defaultVal) {
    return TryParseInt(text).value_or(defaultVal);
}

// An exact match with no trimming: "yes", "true" and " 1" are all false.
bool ParseUtils::ParseBool(std::string_view text) { return text == "1" || text == "YES"; }

float ParseUtils::ParseFloat(std::string_view text) { return ParseNumber<float>(text, "float"); }

double ParseUtils::ParseDecimal(std::string_view text) { return ParseNumber<double>(text, "double"); }

// The lambda owns the text and its position, so the sequence does not depend on the caller's
// string. Pieces that are not integers are passed over: "1;x;;3" split at ";" gives 1 and 3.
Enumerator<int32_t> ParseUtils::ParseToListInt(std::string str, char elemSeparator) {
    return Enumerator<int32_t>([str = std::move(str), elemSeparator, at = std::size_t{0}]() mutable
                               -> std::optional<int32_t> {
        while (at <= str.size()) {
            auto next = str.find(elemSeparator, at);
            if (next == std::string::npos) next = str.size();
            auto value = TryParseInt(std::string_view(str).substr(at, next - at));
            // After the last piece this becomes size + 1, which ends the loop and keeps later
            // calls answering nothing.
            at = next + 1;
            if (value) return value;
        }
        return std::nullopt;
    });
}

}  // namespace Core::Utils

#pragma once
// Name tables of enumerations: every member with the exact name it is stored,
// read and logged by.
//
// An enumeration takes part by declaring, in its own namespace, a constexpr table
// and a lookup function that argument-dependent lookup finds:
//
//     enum class Fruit : int32_t { apple = 0, pear = 1 };
//     inline constexpr auto fruitNames = Core::Utils::MakeEnumNames<Fruit>({
//         {Fruit::apple, "apple"}, {Fruit::pear, "pear"}});
//     constexpr const auto& EnumNamesOf(Fruit) { return fruitNames; }
//     inline std::string ToString(Fruit value) { return Core::Utils::EnumToString(value); }
//
// Then Core::Utils::EnumName(Fruit::pear) is "pear" and
// Core::Utils::TryParse<Fruit>("pear") is Fruit::pear.

#include <array>
#include <charconv>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace Core::Utils {

template <typename E>
struct EnumNameEntry {
    E value;
    std::string_view name;
};

template <typename E, std::size_t N>
class EnumNameTable {
public:
    using Underlying = std::underlying_type_t<E>;

    constexpr explicit EnumNameTable(std::array<EnumNameEntry<E>, N> entries) : entries_(entries) {
        for (std::size_t i = 0; i < N; ++i) {
            if (static_cast<Underlying>(entries_[i].value) != static_cast<Underlying>(i)) dense_ = false;
        }
    }

    // The members in table order.
    constexpr const std::array<EnumNameEntry<E>, N>& entries() const { return entries_; }
    static constexpr std::size_t size() { return N; }

    // The member's name; empty for a value that is no member.
    constexpr std::string_view NameOf(E value) const {
        const auto number = static_cast<Underlying>(value);
        if (dense_) {
            if (number < 0 || static_cast<std::size_t>(number) >= N) return {};
            return entries_[static_cast<std::size_t>(number)].name;
        }
        for (const auto& entry : entries_) {
            if (entry.value == value) return entry.name;
        }
        return {};
    }

    // The member of exactly that name (case-sensitive).
    constexpr std::optional<E> FromName(std::string_view name) const {
        for (const auto& entry : entries_) {
            if (entry.name == name) return entry.value;
        }
        return std::nullopt;
    }

    constexpr bool IsDefined(E value) const { return !NameOf(value).empty(); }

private:
    std::array<EnumNameEntry<E>, N> entries_;
    bool dense_ = true;
};

template <typename E, std::size_t N>
EnumNameTable(std::array<EnumNameEntry<E>, N>) -> EnumNameTable<E, N>;

template <typename E, std::size_t N>
constexpr EnumNameTable<E, N> MakeEnumNames(const EnumNameEntry<E> (&entries)[N]) {
    std::array<EnumNameEntry<E>, N> table{};
    for (std::size_t i = 0; i < N; ++i) table[i] = entries[i];
    return EnumNameTable<E, N>(table);
}

template <typename E>
concept NamedEnum = std::is_enum_v<E> && requires(E value) { EnumNamesOf(value).NameOf(value); };

template <NamedEnum E>
constexpr const auto& NamesOf() {
    return EnumNamesOf(E{});
}

// The member's name; empty for a value that is no member.
template <NamedEnum E>
constexpr std::string_view EnumName(E value) {
    return EnumNamesOf(value).NameOf(value);
}

template <NamedEnum E>
constexpr bool IsDefined(E value) {
    return EnumNamesOf(value).IsDefined(value);
}

// The member's name, or the decimal number of a value that is no member.
template <NamedEnum E>
std::string EnumToString(E value) {
    const std::string_view name = EnumName(value);
    if (!name.empty()) return std::string(name);
    return std::to_string(static_cast<std::underlying_type_t<E>>(value));
}

// The member of exactly that name.
template <NamedEnum E>
constexpr std::optional<E> TryParse(std::string_view name) {
    return NamesOf<E>().FromName(name);
}

// The member of exactly that name, or the member whose value the text gives as a
// decimal number; a number that is no member's value is not accepted.
template <NamedEnum E>
std::optional<E> TryParseNameOrNumber(std::string_view text) {
    if (auto byName = TryParse<E>(text)) return byName;
    std::underlying_type_t<E> number{};
    const char* end = text.data() + text.size();
    const auto [at, error] = std::from_chars(text.data(), end, number);
    if (text.empty() || error != std::errc() || at != end) return std::nullopt;
    const auto value = static_cast<E>(number);
    if (!IsDefined(value)) return std::nullopt;
    return value;
}

}  // namespace Core::Utils

#pragma once
// Typed text ids: a key of the texts table that knows how many parameters its
// text takes. The fixed ids of the game are the static members of TextId (the
// registry); ids whose key depends on a game value come from TextIdFn.

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "foundation/texts/TextArgument.h"

namespace Core::Nls {

class TextId0;
class TextId1;
class TextId2;
class TextId3;
class TextIdPlural;

class TextId {
    // Declared first: a run-time key's view points into it.
    std::shared_ptr<const std::string> ownedKey;

public:
    // The key, parameter ending ("$1", "Plural$1") and end blanks included.
    std::string_view key;

    // The text of the key in the current language, nothing replaced.
    std::string GetRawText() const;
    std::string GetRawTextPlural(int64_t n) const;

    // Every member of the registry, in the order of the key list.
#include "foundation/texts/TextIdMembers.inc"
    static const std::array<const TextId*, registrySize>& RegistryMembers();

    // A key that lives for the whole run (a literal).
    template <std::size_t N>
    constexpr explicit TextId(const char (&literal)[N]) : key(literal, N - 1) {}
    // A key made at run time; copies share it.
    explicit TextId(std::string runtimeKey)
        : ownedKey(std::make_shared<const std::string>(std::move(runtimeKey))), key(*ownedKey) {}
};

class TextId0 : public TextId {
public:
    using TextId::TextId;

    std::string GetText() const { return GetRawText(); }
};

class TextId1 : public TextId {
public:
    using TextId::TextId;

    template <typename A1>
    std::string GetText(const A1& replace1) const {
        std::string text = GetRawText();
        ReplaceAll(text, "{1}", TextArgument(replace1));
        return text;
    }
};

class TextId2 : public TextId {
public:
    using TextId::TextId;

    template <typename A1, typename A2>
    std::string GetText(const A1& replace1, const A2& replace2) const {
        std::string text = GetRawText();
        ReplaceAll(text, "{1}", TextArgument(replace1));
        ReplaceAll(text, "{2}", TextArgument(replace2));
        return text;
    }
};

class TextId3 : public TextId {
public:
    using TextId::TextId;

    template <typename A1, typename A2, typename A3>
    std::string GetText(const A1& replace1, const A2& replace2, const A3& replace3) const {
        std::string text = GetRawText();
        ReplaceAll(text, "{1}", TextArgument(replace1));
        ReplaceAll(text, "{2}", TextArgument(replace2));
        ReplaceAll(text, "{3}", TextArgument(replace3));
        return text;
    }
};

class TextIdPlural : public TextId {
public:
    using TextId::TextId;

    // The plural form for n, with n in decimal in place of "{1}".
    std::string GetText(int64_t n) const;
};

}  // namespace Core::Nls

/*
 * Ties a source's path to its hash and text, both fetched only when asked for. Hash tries
 * SourceRecord first and maps the file only when no recorded hash fits; Text maps it at most once,
 * and Hash shares that mapping.
 */
#include "platform/resources/PreparedSource.h"

#include "platform/resources/ContentHash.h"
#include "platform/resources/Resources.h"
#include "platform/resources/SourceRecord.h"

namespace Platform {

std::optional<PreparedSource> PreparedSource::Find(std::string_view resourcePath, bool noted) {
    auto found = Resources::FindText(resourcePath);
    if (!found) return std::nullopt;
    if (noted) Resources::NoteRead(resourcePath);
    return PreparedSource(std::move(*found));
}

std::optional<uint64_t> PreparedSource::Hash() {
    // Once Text has tried the mapping, the record is skipped and the hash is computed from the
    // mapped bytes themselves.
    if (!hash && !mapTried) hash = SourceRecord::RecordedHash(path);
    if (!hash) {
        if (const auto source = Text()) hash = ContentHash(*source);
    }
    return hash;
}

std::optional<std::string_view> PreparedSource::Text() {
    if (!mapTried) {
        mapTried = true;
        text = MappedFile::Open(path.c_str());
    }
    if (!text) return std::nullopt;
    return text->text();
}

}  // namespace Platform

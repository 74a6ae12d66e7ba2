/*
 * Supplies the constants that have to be computed or read at run time. Keys come from KeySettings
 * and hosts, mail addresses and ids from ServiceSettings, both asked through Current() on each
 * call, while the version and the level set are built once, on first use. Addresses made through
 * On join a host and a fixed path, and text from outside goes through EscapeUrlSegment before it
 * enters a path.
 */
#include "common/Constants.h"

#include <fmt/format.h>

#include "common/ServiceSettings.h"
#include "foundation/core/crypto/KeySettings.h"
#include "platform/device/DataFolder.h"

namespace Core {

using Utils::Crypto::KeySettings;

void Constants::Initialize() { KeySettings::Current(); }

const Model::Players::Version& Constants::clientVersion() {
    static const Model::Players::Version version = Model::Players::Version::Parse(clientVersionText);
    return version;
}

std::string Constants::playerPath() { return Platform::DataFolder::PathOf(playerFileName); }

// Returns a reference into the KeySettings object, not a copy, so it is valid only as long as that
// object.
const std::string& Constants::alienMessage() { return KeySettings::Current().alienMessage; }

uint32_t Constants::signatureSeed() { return KeySettings::Current().signatureSeed; }

uint32_t Constants::signatureMultiplier() { return KeySettings::Current().signatureMultiplier; }

const std::set<int32_t>& Constants::noUpgradesPopupHotel1Levels() {
    static const std::set<int32_t> levels{1, 2, 3, 8, 9, 38, 39, 40};
    return levels;
}

namespace {

const ServiceSettings& Services() { return ServiceSettings::Current(); }

// A service without a host is not there this run: its address is empty, not a bare path.
std::string On(const std::string& host, const std::string& path) { return host.empty() ? std::string() : host + path; }

}  // namespace

std::string Constants::gameServerBaseUrl() { return Services().gameServerHost; }
// The path brings its own leading slash, so a host setting that ended in one would give a double
// slash.
std::string Constants::avatarsBaseUrl() { return On(Services().staticContentHost, "/avatars/"); }
std::string Constants::happeningsMetaUrl() { return On(Services().staticContentHost, "/events/happenings.json"); }
std::string Constants::happeningsDevMetaUrl() { return On(Services().staticContentHost, "/events/happenings-dev.json"); }
std::string Constants::analyticsUrlProd() { return On(Services().analyticsHost, "/api/v1/push"); }
std::string Constants::analyticsUrlDev() { return On(Services().analyticsStagingHost, "/api/v1/push"); }
std::string Constants::privacyPolicyUrl() { return Services().webSiteHost + "/res/privacy-policy.pdf"; }
std::string Constants::termsOfUseUrl() { return Services().webSiteHost + "/res/GDPR-and-privacy-policy.pdf"; }
std::string Constants::supportEmail() { return Services().supportEmail; }
std::string Constants::androidSupportEmail() { return Services().androidSupportEmail; }
std::string Constants::amazonSupportEmail() { return Services().amazonSupportEmail; }
std::string Constants::iosSupportEmail() { return Services().iosSupportEmail; }
std::string Constants::helpshiftDomainName() { return Services().helpshiftDomainName; }
std::string Constants::helpshiftAppId() { return Services().helpshiftAppId; }
std::string Constants::fbAppId() { return Services().fbAppId; }
std::string Constants::fbAppSecret() { return Services().fbAppSecret; }

std::string Constants::EscapeUrlSegment(const std::string& text) {
    std::string escaped;
    // Bytes are taken as unsigned, so those above 0x7F format as two hex digits and not as
    // negative numbers.
    for (unsigned char c : text) {
        const bool unreserved = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
                                c == '.' || c == '_' || c == '~';
        if (unreserved) {
            escaped += static_cast<char>(c);
        } else {
            // Two padded digits keep each escape three characters long: a newline becomes %0A and
            // a space %20. A percent sign is escaped as well, so escaping twice turns %20 into
            // %2520; pass raw text, once.
            escaped += fmt::format("%{:02X}", c);
        }
    }
    return escaped;
}

// Without the escape, a slash or question mark in the id would change the path or start the query
// early; "a/b" goes in as a%2Fb.
std::string Constants::MaxGrossBaseUrl(const std::string& userId) {
    return On(Services().analyticsApiHost,
              "/api/v1/app/qv/user/" + EscapeUrlSegment(userId) + "/max-gross?ver=1&period=30d");
}

}  // namespace Core

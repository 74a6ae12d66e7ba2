/*
 * Keeps one set of service settings for the whole process and fills it from a JSON resource when
 * it is first asked for. Current loads and parses only while nothing is held, so a Set made
 * earlier takes the place of the resource, and Reset makes the next Current read it again. Parse
 * and WithoutServers work on values and leave the held set alone.
 */
#include "common/ServiceSettings.h"

#include <initializer_list>
#include <memory>
#include <optional>

#include <nlohmann/json.hpp>

#include "foundation/core/log/Errors.h"
#include "platform/json/BoundedJson.h"
#include "platform/resources/Resources.h"

namespace Core {
namespace {

// An empty optional means not loaded yet. The static lives inside the function, so it is
// constructed on first use, whatever the order in which other statics start.
std::optional<ServiceSettings>& Held() {
    static std::optional<ServiceSettings> held;
    return held;
}

// An empty text passes, which lets a host be left blank; only an absent member or one that is no
// text throws. The message quotes the member's name and never its value.
std::string Member(const nlohmann::json& json, const char* name) {
    auto it = json.find(name);
    if (it == json.end() || !it->is_string()) {
        throw Core::Utils::InvalidOperationError(std::string("The service settings have no text ") + name);
    }
    return it->get<std::string>();
}

// A member of the wrong type counts as absent here and does not throw.
std::string OptionalMember(const nlohmann::json& json, const char* name) {
    auto it = json.find(name);
    return it != json.end() && it->is_string() ? it->get<std::string>() : std::string();
}

}  // namespace

ServiceSettings ServiceSettings::Parse(const std::string& text) {
    const auto json = ::Platform::ParseBoundedJsonOrDiscarded(text);
    // An array or a plain value is refused here, before members are looked up by name.
    if (!json.is_object()) throw Core::Utils::InvalidOperationError("The service settings are not a JSON object");
    ServiceSettings s;
    s.gameServerHost = Member(json, "gameServerHost");
    s.staticContentHost = Member(json, "staticContentHost");
    s.analyticsHost = Member(json, "analyticsHost");
    s.analyticsStagingHost = Member(json, "analyticsStagingHost");
    s.analyticsApiHost = Member(json, "analyticsApiHost");
    s.webSiteHost = Member(json, "webSiteHost");
    s.supportEmail = Member(json, "supportEmail");
    s.androidSupportEmail = Member(json, "androidSupportEmail");
    s.amazonSupportEmail = Member(json, "amazonSupportEmail");
    s.iosSupportEmail = Member(json, "iosSupportEmail");
    s.helpshiftDomainName = Member(json, "helpshiftDomainName");
    s.helpshiftAppId = Member(json, "helpshiftAppId");
    s.fbAppId = Member(json, "fbAppId");
    s.fbAppSecret = Member(json, "fbAppSecret");
    s.marathonHelpUrl = OptionalMember(json, "marathonHelpUrl");
    s.seasonPassHelpUrl = OptionalMember(json, "seasonPassHelpUrl");
    return s;
}

const ServiceSettings& ServiceSettings::Current() {
    if (!Held()) {
        const auto text = Platform::Resources::LoadText(resourcePath);
        if (!text) throw Core::Utils::InvalidOperationError("The service settings resource is missing");
        // Parse throws before the assignment, so after a failure nothing is held and the next call
        // tries again.
        Held() = Parse(*text);
    }
    // The reference points into the held set: a later Set changes what it shows, and Reset ends
    // its life.
    return *Held();
}

ServiceSettings ServiceSettings::WithoutServers() const {
    // Works on a copy, so the held settings keep their hosts unless the caller passes the result
    // to Set.
    ServiceSettings without = *this;
    for (std::string* host : {&without.gameServerHost, &without.staticContentHost, &without.analyticsHost,
                              &without.analyticsStagingHost, &without.analyticsApiHost})
        host->clear();
    return without;
}

void ServiceSettings::Set(ServiceSettings settings) { Held() = std::move(settings); }

void ServiceSettings::Reset() { Held().reset(); }

}  // namespace Core

#pragma once
// The hosts, outside-service ids, keys and e-mail addresses of the deployment:
// settings, not code. Read from the resource "settings/services" (a JSON object of
// texts); a build puts its own file in its resources folder. The social-login
// secret is never logged nor quoted by an error.

#include <string>

namespace Core {

struct ServiceSettings {
    static constexpr const char* resourcePath = "settings/services";

    // A host left empty is a service not there this run (a start without a server):
    // its addresses are empty and nothing calls it.
    std::string gameServerHost;        // "https://host[:port]", no path
    std::string staticContentHost;     // avatars and live-event definitions
    std::string analyticsHost;         // analytics batches, production
    std::string analyticsStagingHost;  // analytics batches, staging
    std::string analyticsApiHost;      // the user's gross (segmentation)
    std::string webSiteHost;           // privacy policy and terms of use
    std::string supportEmail;
    std::string androidSupportEmail;
    std::string amazonSupportEmail;
    std::string iosSupportEmail;
    std::string helpshiftDomainName;
    std::string helpshiftAppId;
    std::string fbAppId;      // 15 decimal digits
    std::string fbAppSecret;  // 32 lower-case hexadecimal digits, or empty when the build has none
    // The developers' help pages the admin panel opens; optional, empty when absent.
    std::string marathonHelpUrl;
    std::string seasonPassHelpUrl;

    // Read on first use; a missing resource or member is an InvalidOperationError
    // that names the member.
    static const ServiceSettings& Current();
    static void Set(ServiceSettings settings);
    static void Reset();
    static ServiceSettings Parse(const std::string& text);
    // These settings with the hosts of the game's own servers cleared (game server,
    // static content, analytics): the web site and the outside services' ids stay.
    ServiceSettings WithoutServers() const;
};

}  // namespace Core

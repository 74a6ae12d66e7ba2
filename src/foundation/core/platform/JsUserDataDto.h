#pragma once
// The start data that the hosting web page hands to a web build: the network's
// code and a record per network. Phone and desktop builds have none.

#include <cstdint>
#include <map>
#include <optional>
#include <string>

namespace Core::Managers {

struct VkDataDto {
    int32_t viewer_id = 0;
    std::string auth_key;
    std::string referrer;
    std::string hash;
    std::optional<int32_t> promoId;
};

struct DrgDataDto {
    std::string dr_auth_status;
    std::string dr_auth_code;
    int32_t session_hash = 0;
    std::string domain;
    std::string gift;
};

struct FbDataDto {
    std::string serverSigned;
    std::string referrer;
};

struct IgDataDto {
    std::string fbSignature;
    std::string playerName;
    std::string playerPhoto;
    bool hasPayments = false;
};

struct OkDataDto {
    int64_t logged_user_id = 0;
    std::string session_key;
    std::string session_secret_key;
    std::string auth_sig;
    std::string refplace;
    std::string referer;
    std::string custom_args;
    std::string application_key;
    bool mob = false;
};

struct FsDataDto {
    int32_t viewerId = 0;
    std::string authKey;
    std::string gift;
};

struct JsUserDataDto {
    std::string platform;
    std::string syncServerBaseUrl;
    std::optional<VkDataDto> vk;
    std::optional<DrgDataDto> drg;
    std::optional<FbDataDto> fb;
    std::optional<IgDataDto> ig;
    std::optional<OkDataDto> ok;
    std::optional<std::map<std::string, std::string>> mm;
    std::optional<FsDataDto> fs;
};

}  // namespace Core::Managers

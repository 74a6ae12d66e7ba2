#pragma once
// Where an avatar picture comes from: a built-in resource, a local file or a
// web address. Users tell the kinds apart by their class.

#include <string>
#include <utility>

#include "platform/async/Task.h"

namespace Model::GameData::Avatars {

class AvatarPic {
public:
    virtual ~AvatarPic() = default;
};

// A picture among the built-in resources.
class AvatarPicResource final : public AvatarPic {
public:
    explicit AvatarPicResource(std::string path) : path(std::move(path)) {}
    std::string path;
};

// A picture in a local file.
class AvatarPicFile final : public AvatarPic {
public:
    explicit AvatarPicFile(std::string path) : path(std::move(path)) {}
    std::string path;
};

// A picture downloaded from an address that may itself still be being looked up.
class AvatarPicUrl final : public AvatarPic {
public:
    AvatarPicUrl(Platform::Task<std::string> url, bool logRequest) : url(std::move(url)), logRequest(logRequest) {}
    AvatarPicUrl(std::string url, bool logRequest)
        : url(Platform::Task<std::string>::FromResult(std::move(url))), logRequest(logRequest) {}

    Platform::Task<std::string> url;
    bool logRequest;  // handed to the picture's download as its logging switch
};

}  // namespace Model::GameData::Avatars

#pragma once
// What one chain of station uses learns on the way: why the last use failed.

#include <optional>
#include <string>

namespace Model::Director::Entities {

class EntityInteractContext {
public:
    const std::optional<std::string>& failReason() const { return failReason_; }
    bool fail() const { return failReason_.has_value(); }
    void Fail(std::string failReason) { failReason_ = std::move(failReason); }

private:
    std::optional<std::string> failReason_;
};

}  // namespace Model::Director::Entities

#pragma once
// One row of the marathon leaderboard ("Units/Marathon/Components/MarathonPlayerRowLikes"
// or "...Smiles"): the place, the portrait, the nick (as plain text), the score and the
// place reward's look; the own row marked, a golden-ticket holder's row outlined in gold.

#include <cstdint>
#include <memory>
#include <string>

#include "data/player/happenings/HappeningMeta.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace Core::AppModule::PlayerInfos {
class AvatarCache;
struct PlayerInfo;
}  // namespace Core::AppModule::PlayerInfos
namespace Core::Components::Basic {
class Btn;
}
namespace Platform {
class ComponentRegistry;
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace Platform

namespace View::Popups::Marathon {

class MarathonPlayerRow : public Platform::Component {
public:
    Platform::Ref<Platform::GameObject> selfPlayerDecor, avatarLoading, normalOutline, goldOutline;
    Platform::Ref<Platform::Text> placeNumTxt, nickTxt, scoreTxt;
    Platform::Ref<Platform::Image> avatarPic;
    Platform::Ref<Core::Components::Basic::Btn> rewardIconBtn;
    Platform::Ref<Platform::GameObject> rewardChest1, rewardChest2, rewardChest3, rewardRedBox;

    static const char* TemplateFor(Model::Happenings::MarathonTarget target);
    static MarathonPlayerRow& Create(Platform::Transform& parent, Model::Happenings::MarathonTarget target);

    void Init(const std::string& userId, const Core::AppModule::PlayerInfos::PlayerInfo& info,
              const std::shared_ptr<Core::AppModule::PlayerInfos::AvatarCache>& avatarCache);
    // The place and the look of its reward in the league (none without a visible one).
    void UpdatePlace(int32_t place, const Model::Happenings::League* league);
    void UpdateScore(int32_t score);
    const std::string& userId() const { return id; }
    int32_t place() const { return shownPlace; }

    static void Register(Platform::ComponentRegistry& registry);

private:
    std::string id;
    int32_t shownPlace = 0;
    int32_t shownScore = -1;
};

}  // namespace View::Popups::Marathon

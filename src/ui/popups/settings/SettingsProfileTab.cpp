/*
 * Runs the Profile tab: nick editing, the avatar list and the first-time tips. Init stores the
 * app, fills the controls and subscribes to the field, the scroll list, the arrows and the game
 * events; from then on those callbacks keep the tab current. Typing passes through OnNickTyped and
 * the end of editing through ApplyNick, which leaves the decision to DecideNick and stores the
 * result with a command. OnTabActive runs on each selection of the tab and needs Init to have run
 * for its avatar and player steps to do anything.
 */
#include "ui/popups/settings/SettingsProfileTab.h"

#include "common/App.h"
#include "data/player/Player.h"
#include "foundation/core/platform/Platform.h"
#include "foundation/events/EventsPlayer.h"
#include "foundation/events/EventsShell.h"
#include "foundation/events/GameEventHandler.h"
#include "foundation/texts/FontGlyphValidator.h"
#include "foundation/texts/NLS.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectSubscriptions.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "platform/ui/UITemplates.h"
#include "progress/commands/CommandsModule.h"
#include "progress/commands/main/SocialCommands.h"
#include "ui/framework/buttons/Btn.h"
#include "ui/framework/text/TextField.h"
#include "ui/framework/tooltips/SimpleTextTooltip.h"
#include "ui/popups/settings/SettingsRules.h"
#include "ui/screens/avatar/FacebookBtn.h"
#include "ui/screens/avatar/SocialLoginHooks.h"

namespace View::Popups::Settings {

namespace Events = Model::GameEvents::Events;
using View::Components::AvatarTile;

// The constructor and destructor are defined here because the header only forward-declares
// FontGlyphValidator, and a unique_ptr needs the complete type to delete it.
SettingsProfileTab::SettingsProfileTab() = default;
SettingsProfileTab::~SettingsProfileTab() = default;

void SettingsProfileTab::Register(Platform::ComponentRegistry& registry) {
    registry.Add<SettingsProfileTab>("SettingsProfileTab")
        .Field("nickField", &SettingsProfileTab::nickField)
        .Field("nickPlaceholderTxt", &SettingsProfileTab::nickPlaceholderTxt)
        .Field("pickYourAvatarTxt", &SettingsProfileTab::pickYourAvatarTxt)
        .Field("loginWithFacebookTxt", &SettingsProfileTab::loginWithFacebookTxt)
        .Field("facebookBtn", &SettingsProfileTab::facebookBtn)
        .Field("defaultAvatarsPane", &SettingsProfileTab::defaultAvatarsPane)
        .Field("avatarScrollRect", &SettingsProfileTab::avatarScrollRect)
        .Field("avatarLeftBtn", &SettingsProfileTab::avatarLeftBtn)
        .Field("avatarRightBtn", &SettingsProfileTab::avatarRightBtn)
        .Field("nickTooltipAnchor", &SettingsProfileTab::nickTooltipAnchor)
        .Field("avatarTooltipAnchor", &SettingsProfileTab::avatarTooltipAnchor);
}

const Core::Nls::FontGlyphValidator& SettingsProfileTab::glyphs() {
    // The validator is made at the first check of a nick and then kept for the tab's lifetime, so
    // a tab whose nick is never edited does not build one.
    if (!fontGlyphValidator) fontGlyphValidator = std::make_unique<Core::Nls::FontGlyphValidator>();
    return *fontGlyphValidator;
}

const std::vector<Platform::Ref<AvatarTile>>& SettingsProfileTab::avatarTiles() const {
    // Before Init there is no collection, so a shared empty list gives the returned reference
    // something lasting to point to.
    static const std::vector<Platform::Ref<AvatarTile>> none;
    return avatars ? avatars->avatars() : none;
}

void SettingsProfileTab::Init(Core::App& owner) {
    // Set before anything else, since the steps below and the callbacks they register read the
    // player through this pointer.
    app = &owner;
    Platform::GameObject& object = gameObject();
    Platform::Ref<SettingsProfileTab> self(this);
    if (auto* field = nickField.Get()) {
        Platform::ObjectSubscriptions::Bind(object, field->onValueChanged.Subscribe([self] {
            if (auto* tab = self.Get()) tab->OnNickTyped();
        }));
        Platform::ObjectSubscriptions::Bind(object, field->onEndEdit.Subscribe([self] {
            if (auto* tab = self.Get()) tab->ApplyNick();
        }));
        const Model::Players::Player* player = app->player();
        // Filled without notification, so that showing the stored nick does not count as typing
        // and run OnNickTyped. A missing player or nick shows as an empty field.
        field->SetTextWithoutNotify(player && player->social.nick ? *player->social.nick : "");
    }
    UpdateTexts();
    if (auto* button = facebookBtn.Get()) button->Init(*app);

    Platform::ScrollRect* scroll = avatarScrollRect.Get();
    Platform::Transform* content = scroll && scroll->content ? scroll->content.Get() : nullptr;
    // The collection calls this factory for its tiles; each tile is created under the scroll
    // list's content. Without a scroll list or content the factory yields null instead of a tile.
    avatars = std::make_unique<View::Components::SelfAvatarCollection<AvatarTile>>(*app, [content]() -> AvatarTile* {
        if (!content) return nullptr;
        return Platform::UITemplates::Instantiate(AvatarTile::templatePath, content).GetComponent<AvatarTile>();
    });
    avatars->FillAvatars();
    avatars->UpdateSelection();

    if (scroll) {
        Platform::ObjectSubscriptions::Bind(object, scroll->onValueChanged.Subscribe([self](Platform::Vector2) {
            if (auto* tab = self.Get()) tab->UpdateScrollButtons();
        }));
        UpdateScrollButtons();
    }
    // Makes a click handler for one arrow. The speed is the content's own velocity: +1000 moves
    // the row right and uncovers tiles on the left, -1000 does the reverse, hence the negated
    // speed for the right arrow.
    auto push = [self](float speed) {
        return [self, speed] {
            if (auto* tab = self.Get())
                if (auto* list = tab->avatarScrollRect.Get()) list->SetVelocity({speed, 0});
        };
    };
    if (auto* button = avatarLeftBtn.Get())
        Platform::ObjectSubscriptions::Bind(object, button->onClick.Subscribe(push(scrollButtonSpeed)));
    if (auto* button = avatarRightBtn.Get())
        Platform::ObjectSubscriptions::Bind(object, button->onClick.Subscribe(push(-scrollButtonSpeed)));

    // Has to follow the creation of the avatar collection, or the social tile would not be updated
    // on this first pass.
    UpdateAvatarStatus();
    using Model::GameEvents::GameEventHandler;
    // Connecting or disconnecting can change both the nick and the avatar in use, so this handler
    // also refills the field and scrolls again, while the two events below only refresh the avatar
    // status.
    GameEventHandler::AddTo<Events::FacebookConnectDisconnectEvent>(object, [self](const auto&) {
        SettingsProfileTab* tab = self.Get();
        if (!tab) return;
        tab->UpdateAvatarStatus();
        const Model::Players::Player* player = tab->app->player();
        if (auto* field = tab->nickField.Get())
            field->SetTextWithoutNotify(player && player->social.nick ? *player->social.nick : "");
        tab->ScrollToChosenAvatar();
    });
    auto status = [self](const auto&) {
        if (auto* tab = self.Get()) tab->UpdateAvatarStatus();
    };
    GameEventHandler::AddTo<Events::FacebookPictureLoadedEvent>(object, status);
    GameEventHandler::AddTo<Events::PlayerAvatarChangedEvent>(object, status);
}

void SettingsProfileTab::UpdateTexts() {
    if (auto* text = nickPlaceholderTxt.Get()) text->key = "SettingsPopup.profile.nickPlaceholder";
    if (auto* text = pickYourAvatarTxt.Get()) text->key = "SettingsPopup.profile.pickYourAvatar";
    if (auto* text = loginWithFacebookTxt.Get()) text->key = "SettingsPopup.profile.loginWithFacebook";
}

void SettingsProfileTab::OnNickTyped() {
    Core::Components::Basic::TextField* field = nickField.Get();
    if (!field) return;
    // Filters the whole text, not just the last character, so pasted text is covered too.
    const std::string cleared = glyphs().ClearInvalidChars(field->text());
    // The field is rewritten only if something was dropped, and without notification, so the
    // correction does not call this method again.
    if (cleared != field->text()) field->SetTextWithoutNotify(cleared);
}

void SettingsProfileTab::ApplyNick() {
    Core::Components::Basic::TextField* field = nickField.Get();
    Model::Players::Player* player = app ? app->player() : nullptr;
    if (!field || !player) return;
    // DecideNick answers with a nick to store, a request to restore the field, or neither. For
    // example, with \"Ann\" stored, typing \" Bob \" stores \"Bob\" if the fonts can draw it;
    // otherwise nothing is stored and the field shows \"Ann\" again.
    const NickDecision decision =
        DecideNick(field->text(), player->social.nick, player->social.updatedByUser,
                   [this](std::string_view text) { return glyphs().HasCharacters(text); });
    if (decision.store) {
        Core::Commands::Main::SetSocialNickCommand store(*decision.store, true);
        app->commands->ExecuteOrFail(store);
    }
    if (decision.restoreField) field->SetTextWithoutNotify(player->social.nick.value_or(""));
}

void SettingsProfileTab::UpdateAvatarStatus() {
    if (!app) return;
    const bool connected = View::Screen::SocialLoginHooks::Installed().Connected();
    // The login prompt is shown only while no social account is connected and the platform offers
    // Facebook at all.
    if (auto* text = loginWithFacebookTxt.Get())
        text->gameObject().SetActive(!connected && Core::Managers::Platform::showFacebookConnect);
    if (avatars) {
        // The social tile is brought up to date first, so the selection is then marked on the
        // current set of avatars.
        avatars->UpdateSocialAvatar();
        avatars->UpdateSelection();
    }
}

void SettingsProfileTab::UpdateScrollButtons() {
    Platform::ScrollRect* scroll = avatarScrollRect.Get();
    if (!scroll) return;
    const float position = scroll->horizontalNormalizedPosition();
    // Within a thousandth of an end the list counts as being at that end, so a tiny float
    // remainder does not leave an arrow enabled with nowhere to go.
    if (auto* button = avatarLeftBtn.Get()) button->SetInteractable(position > 0.001f);
    if (auto* button = avatarRightBtn.Get()) button->SetInteractable(position < 0.999f);
}

void SettingsProfileTab::ScrollToChosenAvatar() {
    const Model::Players::Player* player = app ? app->player() : nullptr;
    Platform::ScrollRect* scroll = avatarScrollRect.Get();
    if (!player || !scroll) return;
    // The tiles' row must have its width before a position along it means anything.
    if (auto* content = scroll->content.Get()) Platform::LayoutRebuilder::ForceRebuildLayoutImmediate(*content);
    // Speed left over from an arrow click or a drag would carry the list away from the position
    // set next.
    scroll->StopMovement();
    scroll->SetHorizontalNormalizedPosition(
        AvatarScrollPosition(player->social.avatarEmbedded, player->social.useSocialAvatar));
    // Sets the arrows directly, so they are right even when the position did not change.
    UpdateScrollButtons();
}

void SettingsProfileTab::OnTabActive() {
    if (avatars) avatars->UpdateSelection();
    ScrollToChosenAvatar();
    Model::Players::Player* player = app ? app->player() : nullptr;
    // A player who has already made a choice gets no tips, and the nick is not stored again below.
    if (!player || player->social.updatedByUser) return;
    using View::Components::Tooltips::SimpleTextTooltip;
    if (auto* anchor = nickTooltipAnchor.Get())
        SimpleTextTooltip::ShowAndHideAt(*anchor, Core::Nls::NLS::GetText("SettingsPopup.profile.nickTooltip"), tipSeconds,
                                         tipTemplate);
    // The avatar tip is tied to the pane of built-in avatars and is left out while that pane is
    // hidden.
    if (auto* pane = defaultAvatarsPane.Get(); pane && pane->activeInHierarchy())
        if (auto* anchor = avatarTooltipAnchor.Get())
            SimpleTextTooltip::ShowAndHideAt(*anchor, Core::Nls::NLS::GetText("SettingsPopup.profile.avatarTooltip"),
                                             tipSeconds, tipTemplate);
    // For a connected player the current nick is stored unchanged with the same flag ApplyNick
    // passes, which marks it as the player's choice without any editing.
    if (View::Screen::SocialLoginHooks::Installed().Connected()) {
        Core::Commands::Main::SetSocialNickCommand store(player->social.nick, true);
        app->commands->ExecuteOrFail(store);
    }
}

}  // namespace View::Popups::Settings

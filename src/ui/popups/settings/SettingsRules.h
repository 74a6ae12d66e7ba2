#pragma once
// The settings' decisions that depend only on values: what the end of editing the
// nick stores, where the avatar list scrolls to, and the feedback mail's text.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace View::Popups::Settings {

// What to do with the nick field's text at the end of editing: store it as the
// player's own choice, or put the stored nick back into the field.
struct NickDecision {
    std::optional<std::string> store;
    bool restoreField = false;
};

// The text trimmed; nothing for an empty result. The stored nick itself is stored
// again only to mark it as chosen by the player; any other text only when the fonts
// can draw every character of it (`drawable` asks), else the field gets the stored
// nick back.
NickDecision DecideNick(std::string_view typed, const std::optional<std::string>& storedNick, bool chosenByPlayer,
                        const std::function<bool(std::string_view text)>& drawable);

// Without the blanks (spaces, tabs, line breaks) at both ends.
std::string TrimBlanks(std::string_view text);

// The list's horizontal position (0..1) that shows the chosen built-in avatar (1..16);
// the first three and the social avatar need none.
float AvatarScrollPosition(std::optional<int32_t> builtInAvatar, bool socialAvatarInUse);

struct FeedbackMail {
    std::string subject;
    std::string body;
};

FeedbackMail ComposeFeedbackMail(std::string_view subjectText, std::string_view bodyText, std::string_view userId,
                                 std::string_view deviceId, std::string_view version, std::string_view platform);

}  // namespace View::Popups::Settings

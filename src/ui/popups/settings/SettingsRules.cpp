/*
 * Holds the settings' rules as plain functions of their arguments, with no access to the app, the
 * player or the UI. The Profile tab uses the nick and scroll rules, and the support feedback uses
 * the mail text.
 */
#include "ui/popups/settings/SettingsRules.h"


namespace View::Popups::Settings {

std::string TrimBlanks(std::string_view text) {
    constexpr std::string_view blanks = " \t\r\n\v\f";
    const auto first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos) return {};
    // For \"  Ann \" the first kept index is 2 and the last is 4, so the length is 4 - 2 + 1 = 3.
    // The check above guarantees that a last index exists.
    return std::string(text.substr(first, text.find_last_not_of(blanks) - first + 1));
}

NickDecision DecideNick(std::string_view typed, const std::optional<std::string>& storedNick, bool chosenByPlayer,
                        const std::function<bool(std::string_view text)>& drawable) {
    const std::string nick = TrimBlanks(typed);
    // A blank entry neither stores nor restores, so the field stays as the player left it.
    if (nick.empty()) return {};
    if (storedNick && nick == *storedNick) {
        // The comparison uses the trimmed text, so blanks added around an already chosen nick
        // store nothing.
        if (chosenByPlayer) return {};
        return {nick, false};
    }
    if (drawable(nick)) return {nick, false};
    return {std::nullopt, true};
}

float AvatarScrollPosition(std::optional<int32_t> builtInAvatar, bool socialAvatarInUse) {
    if (socialAvatarInUse || !builtInAvatar || *builtInAvatar < 4) return 0;
    if (*builtInAvatar >= 14) return 1;
    // Avatar 4 gives 0.1, avatar 10 gives 0.7 and avatar 13 already reaches 1.0, which is why
    // everything from 14 up is held at 1.
    return static_cast<float>(*builtInAvatar - 3) / 10.0f;
}

FeedbackMail ComposeFeedbackMail(std::string_view subjectText, std::string_view bodyText, std::string_view userId,
                                 std::string_view deviceId, std::string_view version, std::string_view platform) {
    FeedbackMail mail;
    mail.subject = "QV: " + std::string(subjectText);
    const std::string lines[] = {"",
                                 "UserId: " + std::string(userId),
                                 "DeviceId: " + std::string(deviceId),
                                 "Version: " + std::string(version),
                                 "Platform: " + std::string(platform),
                                 "",
                                 std::string(bodyText)};
    // The newline goes before every line but the first, and the first is empty, so the body starts
    // with a line break above the UserId line.
    for (std::size_t i = 0; i < std::size(lines); ++i) mail.body += (i ? "\n" : "") + lines[i];
    mail.body += "\n\n";
    return mail;
}

}  // namespace View::Popups::Settings

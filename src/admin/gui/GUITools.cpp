/*
 * Draws small editors that write straight into the caller's variables during the pass, so the
 * caller owns the values and the fold-out flags. Typed numbers go through ToIntOrZero, which makes
 * unreadable text 0 instead of an error. The list editors scope each row by its index, because the
 * rows repeat the same control ids, and take a removed row out while the loop runs.
 */
#include "admin/gui/GUITools.h"

#include <algorithm>
#include <charconv>

#include "platform/gui/Gui.h"

namespace View::Components::ImmediateGUI {
namespace {

std::string Trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string::npos) return {};
    const auto last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

}  // namespace

// The flag flips before it is returned, so the content appears or disappears in the same pass as
// the click.
bool GUISection::Title(const std::string& title, int titleWidth, bool& opened) {
    if (Platform::Gui::Button((opened ? "[-] " : "[+] ") + title, float(titleWidth))) opened = !opened;
    return opened;
}

int GUITools::ToIntOrZero(const std::optional<std::string>& value) {
    if (!value) return 0;
    std::string text = Trimmed(*value);
    // With the trailing "-" removed, a leading one is taken away or added: "12-" becomes "-12" and
    // "-12-" becomes "12". A lone "-" ends up as "-" again and reads as 0.
    if (!text.empty() && text.back() == '-') {
        text.pop_back();
        if (!text.empty() && text.front() == '-') text.erase(0, 1);
        else text.insert(0, "-");
    }
    if (!text.empty() && text.front() == '+') text.erase(0, 1);
    int number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // Text left over after the number, or a number too large for an int, gives 0, not a partial or
    // clamped value.
    if (text.empty() || error != std::errc{} || end != text.data() + text.size()) return 0;
    return number;
}

std::optional<int> GUITools::ToIntOptional(const std::optional<std::string>& value) {
    const int number = ToIntOrZero(value);
    // A typed "0" cannot be told from empty or unreadable text here.
    if (number == 0) return std::nullopt;
    return number;
}

void GUITools::FieldListInt(std::vector<int>& items, int itemWidth, bool horizontalWrapper) {
    for (size_t i = 0; i < items.size();) {
        Platform::Gui::PushId(std::to_string(i));
        std::string text = std::to_string(items[i]);
        // Written only on a change; clearing the field stores 0 at once.
        if (Platform::Gui::TextField("item", text, float(itemWidth))) items[i] = ToIntOrZero(text);
        Platform::Gui::SameLine();
        const bool removed = Platform::Gui::Button("x", 20);
        Platform::Gui::PopId();
        if (horizontalWrapper) Platform::Gui::SameLine();
        // After an erase the index stays, as the next item has moved into its place: removing 5
        // from 4, 5, 6 leaves i at 1, where 6 is drawn next.
        if (removed) items.erase(items.begin() + std::ptrdiff_t(i));
        else ++i;
    }
    if (!items.empty()) {
        Platform::Gui::Space(5);
        if (horizontalWrapper) Platform::Gui::SameLine();
    }
    // Comes after the loop, so the new item gets its field in the next pass.
    if (Platform::Gui::Button("+", 30)) items.push_back(0);
}

void GUITools::RewardField(Model::Rewards::RewardDto& reward, int itemWidth, int countWidth, bool horizontalWrapper) {
    const auto next = [horizontalWrapper] {
        if (horizontalWrapper) Platform::Gui::SameLine();
    };
    const auto optionalText = [itemWidth](const std::string& id, std::optional<std::string>& value) {
        std::string text = value.value_or("");
        // No value is shown as an empty text, and emptying the text brings back no value.
        if (Platform::Gui::TextField(id, text, float(itemWidth))) value = text.empty() ? std::nullopt : std::optional(text);
    };
    optionalText("itemId", reward.itemId);
    next();
    std::string count = std::to_string(reward.count);
    // Typing "0", "-3" or nothing all give a count of 1.
    if (Platform::Gui::TextField("count", count, float(countWidth))) reward.count = std::max(1, ToIntOrZero(count));
    next();
    Platform::Gui::Label("Avatar:", 45);
    optionalText("avatar", reward.avatar);
    next();
    Platform::Gui::Label("Skin:", 35);
    optionalText("skin", reward.skin);
}

void GUITools::RewardFieldList(std::vector<Model::Rewards::RewardDto>& rewards, int itemWidth, int countWidth,
                               bool horizontalWrapper) {
    for (size_t i = 0; i < rewards.size();) {
        Platform::Gui::PushId("reward " + std::to_string(i));
        // Always true, to keep one reward and its "x" on a line; the caller's horizontalWrapper
        // decides only whether the rewards follow each other on that line.
        RewardField(rewards[i], itemWidth, countWidth, true);
        Platform::Gui::SameLine();
        const bool removed = Platform::Gui::Button("x", 20);
        Platform::Gui::PopId();
        if (horizontalWrapper) Platform::Gui::SameLine();
        if (removed) rewards.erase(rewards.begin() + std::ptrdiff_t(i));
        else ++i;
    }
    if (!rewards.empty()) {
        Platform::Gui::Space(10);
        if (horizontalWrapper) Platform::Gui::SameLine();
    }
    if (Platform::Gui::Button("+", 30)) rewards.push_back(Model::Rewards::RewardDto::SimpleReward("rewardCoin", 1));
}

bool GUITools::DropdownRow(const std::string& title, bool current, int itemWidth, int itemsIndent, size_t index) {
    // The index keeps rows with equal titles apart.
    Platform::Gui::PushId(std::to_string(index));
    if (itemsIndent > 0) Platform::Gui::Label("", float(itemsIndent));
    const bool clicked = Platform::Gui::Button(current ? title + " \u2713" : title, float(itemWidth));
    Platform::Gui::PopId();
    return clicked;
}

// Each string serves as both value and title. Through Dropdown2, currentValue can change without a
// click, even while folded: a value not in a non-empty list becomes the first item unless
// allowUndefined is set.
void GUITools::Dropdown(const std::vector<std::string>& items, std::string& currentValue, bool& dropdownOpened,
                        int itemWidth, int itemsIndent, bool allowUndefined) {
    std::vector<std::pair<std::string, std::string>> pairs;
    pairs.reserve(items.size());
    for (const auto& item : items) pairs.emplace_back(item, item);
    Dropdown2(pairs, currentValue, dropdownOpened, itemWidth, itemsIndent, allowUndefined);
}

}  // namespace View::Components::ImmediateGUI

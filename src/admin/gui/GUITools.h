#pragma once
// Small controls and readers of the admin drawing that keep no state: the fold-out
// section title, numbers read from text fields, and list and choice editors.

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "common/RewardDto.h"

namespace View::Components::ImmediateGUI {

struct GUISection {
    // A button "[-] TITLE" or "[+] TITLE" that folds the section; opened after the click.
    static bool Title(const std::string& title, int titleWidth, bool& opened);
};

struct GUITools {
    // The integer of a text field, 0 for anything that is none. A trailing "-" toggles
    // the sign: "12-" is -12 and "-12-" is 12.
    static int ToIntOrZero(const std::optional<std::string>& value);
    // ToIntOrZero with 0 as no value.
    static std::optional<int> ToIntOptional(const std::optional<std::string>& value);

    // Edits the list in place: a field per item with an "x" that removes it, and "+".
    static void FieldListInt(std::vector<int>& items, int itemWidth, bool horizontalWrapper);
    // A reward's item, count (at least 1), avatar and skin; an emptied text is none.
    static void RewardField(Model::Rewards::RewardDto& reward, int itemWidth, int countWidth, bool horizontalWrapper);
    // The rewards in place, each with an "x" that removes it, and "+" for rewardCoin x 1.
    static void RewardFieldList(std::vector<Model::Rewards::RewardDto>& rewards, int itemWidth, int countWidth,
                                bool horizontalWrapper);

    // A fold-out choice list; the current value not among the items shows
    // "<undefined>" when allowed, else becomes the first item.
    template <class T>
    static void Dropdown2(const std::vector<std::pair<T, std::string>>& items, T& currentValue, bool& dropdownOpened,
                          int itemWidth, int itemsIndent, bool allowUndefined);
    static void Dropdown(const std::vector<std::string>& items, std::string& currentValue, bool& dropdownOpened,
                         int itemWidth, int itemsIndent, bool allowUndefined);

private:
    static bool DropdownRow(const std::string& title, bool current, int itemWidth, int itemsIndent, size_t index);
};

template <class T>
void GUITools::Dropdown2(const std::vector<std::pair<T, std::string>>& items, T& currentValue, bool& dropdownOpened,
                         int itemWidth, int itemsIndent, bool allowUndefined) {
    const std::pair<T, std::string>* found = nullptr;
    for (const auto& item : items)
        if (item.first == currentValue) found = &item;
    std::string title = "<undefined>";
    if (found) {
        title = found->second;
    } else if (!allowUndefined && !items.empty()) {
        currentValue = items.front().first;
        title = items.front().second;
    }
    if (!GUISection::Title(title, 200, dropdownOpened)) return;
    for (size_t i = 0; i < items.size(); ++i) {
        if (DropdownRow(items[i].second, items[i].first == currentValue, itemWidth, itemsIndent, i)) {
            currentValue = items[i].first;
            dropdownOpened = false;
        }
    }
}

}  // namespace View::Components::ImmediateGUI

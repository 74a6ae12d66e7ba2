/*
 * Each class picks the type an edit is held in and the type handed to the callback, and supplies
 * the conversions between them. The render methods pass the caller's value and a control to the
 * base, which keeps the edit between passes, so a field object must outlive the pass in which
 * typing starts.
 */
#pragma once
// The four fields of the admin drawing: an integer, a text, a toggle and a list of
// integers, each over BaseField.

#include <optional>
#include <string>
#include <vector>

#include "admin/gui/BaseField.h"

namespace View::Components::ImmediateGUI {

// The edit is held as text, so an unfinished entry such as "-" survives from pass to pass although
// it is no integer yet.
class IntField final : public BaseField<std::string, int, int> {
public:
    explicit IntField(std::optional<std::string> label, std::optional<int> labelWidth = {},
                      bool forceShowApplyBtn = false)
        : BaseField(std::move(label), labelWidth, forceShowApplyBtn, false) {}

    // A width of 0 or less takes the default of 100. The other variant differs in leaving "apply"
    // off the control's line.
    void RenderField(int value, const std::function<void(int)>& onApplyChanges, float width = 0);
    void RenderFieldNoHorizontalLayout(int value, const std::function<void(int)>& onApplyChanges, float width = 0);

    // A 32-bit integer with an optional sign and blanks around it.
    static std::optional<int> Parse(const std::string& text);

protected:
    std::string ToDirty(const int& value) const override { return std::to_string(value); }
    bool ParseValue(const std::optional<std::string>& edit, int& value) const override;
};

// Edit and value are both text, so any typing can be applied, an empty text included.
class StringField final : public BaseField<std::string, std::string, std::string> {
public:
    explicit StringField(std::optional<std::string> label, std::optional<int> labelWidth = {},
                         bool forceShowApplyBtn = false)
        : BaseField(std::move(label), labelWidth, forceShowApplyBtn, false) {}

    void RenderField(const std::string& value, const std::function<void(std::string)>& onApplyChanges,
                     float width = 0);
    void RenderFieldNoHorizontalLayout(const std::string& value,
                                       const std::function<void(std::string)>& onApplyChanges, float width = 0);

protected:
    std::string ToDirty(const std::string& value) const override { return value; }
    bool ParseValue(const std::optional<std::string>& edit, std::string& value) const override {
        value = edit.value_or(std::string());
        return true;
    }
};

// The edit type is itself optional, which makes the base's dirty a nested optional: the outer
// level says whether there is an edit, the inner one whether it has a state.
class BoolField final : public BaseField<std::optional<bool>, bool, bool> {
public:
    // Of the four fields, this one alone lets the caller set autoApply. With it, a click on the
    // checkbox reaches the callback in the same pass and no "apply" button is drawn.
    BoolField(std::optional<std::string> label, std::optional<int> labelWidth = {}, bool forceShowApplyBtn = false,
              bool autoApply = false)
        : BaseField(std::move(label), labelWidth, forceShowApplyBtn, autoApply) {}

    void RenderField(bool value, const std::string& text, const std::function<void(bool)>& onApplyChanges);

protected:
    std::optional<bool> ToDirty(const bool& value) const override { return value; }
    bool ParseValue(const std::optional<std::optional<bool>>& edit, bool& value) const override {
        // Both levels must be filled before the double dereference below.
        if (!edit || !*edit) return false;
        value = **edit;
        return true;
    }
};

// Edits a whole list as one comma-separated line. Comparison with the clean text is literal: for
// the list 1, 2 the typing "1,2" counts as a change, since ToDirty writes "1, 2".
class IntArrayField final : public BaseField<std::string, std::vector<int>, std::vector<int>> {
public:
    explicit IntArrayField(std::optional<std::string> label, std::optional<int> labelWidth = {})
        : BaseField(std::move(label), labelWidth, false, false) {}

    void RenderTextField(const std::vector<int>& value, const std::function<void(std::vector<int>)>& onApplyChanges,
                         float width = 0);

protected:
    std::string ToDirty(const std::vector<int>& value) const override;
    bool ParseValue(const std::optional<std::string>& edit, std::vector<int>& value) const override;
};

}  // namespace View::Components::ImmediateGUI

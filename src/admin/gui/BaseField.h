#pragma once
// A field of the admin drawing that edits one value: it shows the caller's value
// until the user types, then the typing until "apply" hands the parsed value to the
// callback (an edit that does not parse greys "apply" out). One object per edited
// value, kept by its tab between passes; its only state is the edit in progress.

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>

#include "platform/gui/Gui.h"

namespace View::Components::ImmediateGUI {

template <class DirtyType, class ValueType, class InValueType>
class BaseField {
public:
    static constexpr int defaultLabelWidth = 150;

    virtual ~BaseField() = default;

    std::optional<DirtyType> dirty;
    std::optional<std::string> label;
    int labelWidth = defaultLabelWidth;
    bool forceShowApplyBtn = false;
    bool autoApply = false;

protected:
    BaseField(std::optional<std::string> label, std::optional<int> labelWidth, bool forceShowApplyBtn, bool autoApply)
        : label(std::move(label)),
          labelWidth(labelWidth.value_or(defaultLabelWidth)),
          forceShowApplyBtn(forceShowApplyBtn),
          autoApply(autoApply) {}

    virtual DirtyType ToDirty(const InValueType& value) const = 0;
    // False (or a thrown error) when the edit is not a valid value.
    virtual bool ParseValue(const std::optional<DirtyType>& edit, ValueType& value) const = 0;

    // The control: shows `shown` and answers what it shows after this pass.
    using Control = std::function<DirtyType(const DirtyType& shown)>;

    void RenderField0(const InValueType& value, const std::function<void(ValueType)>& onApplyChanges,
                      const Control& control, bool useHorizontalLayout) {
        const DirtyType clean = ToDirty(value);
        // A labelled field scopes its controls by its label; an unlabelled one is
        // scoped by its caller.
        if (label) {
            Platform::Gui::PushId(*label);
            Platform::Gui::Label(*label, float(labelWidth));
        }
        const DirtyType result = control(dirty ? *dirty : clean);
        if (dirty || !(result == clean)) dirty = result;
        if (forceShowApplyBtn || (dirty && !(*dirty == clean))) {
            ValueType parsed{};
            bool valid = false;
            try {
                // An untouched field applies the value it shows.
                valid = ParseValue(dirty ? dirty : std::optional<DirtyType>(clean), parsed);
            } catch (const std::exception&) {
                valid = false;
            }
            bool apply = valid && autoApply;
            if (!autoApply) {
                if (useHorizontalLayout) Platform::Gui::SameLine();
                apply = Platform::Gui::Button("apply", 50, valid) && valid;
            }
            if (apply) {
                dirty.reset();
                try {
                    onApplyChanges(parsed);
                } catch (const std::invalid_argument&) {
                    // A value the callback refuses leaves the edit cleared.
                }
            }
        }
        if (label) Platform::Gui::PopId();
    }
};

}  // namespace View::Components::ImmediateGUI

// The text field: a tap gives it the keyboard, the placeholder and the caret follow the
// focus, an input method's unfinished text shows without being typed, and editing ends
// (with onEndEdit) when another field takes the keyboard or the field is switched off.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/UiFixture.h"
#include "platform/input/TextInput.h"
#include "platform/input/TextInputScript.h"
#include "platform/reactive/Subscription.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIEventSystem.h"
#include "ui/framework/text/TextField.h"

using namespace Platform;
using Core::Components::Basic::TextField;

namespace {

// Builds fields on one canvas and counts their events, so a test can compare the keys it sent with
// the changes and ends that came out.
class TextFieldTest : public UiTest {
protected:
    struct Made {
        TextField* field = nullptr;
        // The tap point on the screen, worked out once when the field is made; it is right only as
        // long as the field does not move.
        Vector2 centre;
        int changes = 0, ends = 0;
    };

    // A 300 x 60 field at a height of the canvas, with its text and placeholder.
    Made& MakeField(const std::string& name, float y) {
        // All fields of a test share one canvas, made with the first of them.
        if (!canvas) canvas = &MakeCanvas();
        RectTransform& rect = Child(*canvas, name, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {300, 60}, {0, y});
        rect.gameObject().AddComponent<Image>();
        RectTransform& text = Child(rect.gameObject(), "Text", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0});
        RectTransform& hint = Child(rect.gameObject(), "Placeholder", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0});
        auto* field = rect.gameObject().AddComponent<TextField>();
        field->textView = text.gameObject().AddComponent<Text>();
        field->placeholder = hint.gameObject().AddComponent<Text>();
        // Set once both views are in place and before anyone subscribes, so a fresh field shows
        // its placeholder and its counts start at zero.
        field->SetTextWithoutNotify("");
        fields.push_back(Made{field, OnScreen(rect).center()});
        Made& made = fields.back();
        // The handlers hold a reference to the element in the vector, not to a local copy.
        subscriptions.push_back(field->onValueChanged.Subscribe([&made] { ++made.changes; }));
        subscriptions.push_back(field->onEndEdit.Subscribe([&made] { ++made.ends; }));
        return made;
    }
    static void Tap(Vector2 at) {
        UIEventSystem::PointerDown(0, at);
        UIEventSystem::PointerUp(0, at);
    }

    GameObject* canvas = nullptr;
    std::vector<Made> fields = [] {
        std::vector<Made> v;
        // This limits a test to four fields: a fifth would move the elements and leave the
        // handlers and the returned references dangling.
        v.reserve(4);  // the subscriptions hold the addresses
        return v;
    }();
    // Declared after the fields, so it is destroyed before the counters its handlers write to.
    std::vector<Subscription> subscriptions;
};

TEST_F(TextFieldTest, ATapFocusesTheFieldWhoseCaretAndPlaceholderFollowTheFocus) {
    Made& made = MakeField("Name", 0);
    TextField& field = *made.field;
    EXPECT_TRUE(field.placeholder->gameObject().activeSelf());
    field.interactable = false;
    Tap(made.centre);
    EXPECT_FALSE(field.isFocused()) << "not interactable";
    field.interactable = true;
    Tap(made.centre);
    ASSERT_TRUE(field.isFocused());
    EXPECT_FALSE(field.placeholder->gameObject().activeSelf());
    // An empty focused field shows nothing but the caret, which is part of the view's text and
    // never of text().
    EXPECT_EQ(field.textView->text, "|");

    // An input method's unfinished text shows but is not typed until committed.
    TextInput::Deliver({TextInputEvent::Kind::composition, "ни"});
    EXPECT_EQ(field.text(), "");
    EXPECT_EQ(field.textView->text, "ни|");
    TextInput::Deliver({TextInputEvent::Kind::backspace, ""});
    EXPECT_EQ(made.changes, 0) << "backspace belongs to the input method while it composes";
    // The commit replaces the unfinished letters, and three letters that arrive together count as
    // one change.
    TextInput::Deliver({TextInputEvent::Kind::text, "ник"});
    EXPECT_EQ(field.text(), "ник");
    EXPECT_EQ(field.textView->text, "ник|");
    EXPECT_EQ(made.changes, 1);

    // Three of the four keys find a letter, so the changes go from 1 to 4. Each letter here takes
    // two bytes in UTF-8, so an empty text also shows that a backspace removes a whole letter.
    TextInputScript::Type("{backspace}{backspace}{backspace}{backspace}");
    EXPECT_EQ(field.text(), "");
    EXPECT_EQ(made.changes, 4) << "a backspace on empty text changes nothing";
    TextInputScript::Type("{enter}");
    EXPECT_EQ(made.ends, 1);
    EXPECT_TRUE(field.placeholder->gameObject().activeSelf()) << "empty and no longer focused";
    EXPECT_EQ(field.textView->text, "");
}

TEST_F(TextFieldTest, EditingEndsWhenAnotherFieldTakesTheKeyboardOrTheFieldIsSwitchedOff) {
    // The fields are 60 high and 200 apart, so they do not overlap and each tap reaches just one.
    Made& first = MakeField("First", 100);
    Made& second = MakeField("Second", -100);
    Tap(first.centre);
    TextInputScript::Type("ab");
    Tap(second.centre);
    EXPECT_TRUE(second.field->isFocused());
    EXPECT_EQ(first.ends, 1) << "what was typed counts";
    EXPECT_EQ(first.field->textView->text, "ab") << "no caret left behind";
    TextInputScript::Type("c");
    EXPECT_EQ(first.field->text(), "ab");
    EXPECT_EQ(second.field->text(), "c");

    // Switching off the focused field ends its edit inside this call and gives up the keyboard; no
    // frame is needed.
    second.field->gameObject().SetActive(false);
    EXPECT_EQ(second.ends, 1);
    EXPECT_EQ(TextInput::focused(), nullptr);
    GameObject::DestroyImmediate(&first.field->gameObject());
    // With no field focused the keys go nowhere, and Type tells so by returning 0.
    EXPECT_EQ(TextInputScript::Type("d"), 0);
    EXPECT_EQ(first.ends, 1) << "not focused when it went: nothing more";
}

TEST_F(TextFieldTest, EscapePutsBackTheTextEditingBeganWithWithoutEndingTheEdit) {
    Made& made = MakeField("Name", 0);
    // The text has to be set before the focus, since escape goes back to what the field held when
    // editing began.
    made.field->SetTextWithoutNotify("Zev");
    made.field->Focus();
    // The text goes from "Zev" to "Ze" to "Zeb" and back to "Zev", which makes the three changes
    // expected below.
    TextInputScript::Type("{backspace}b{escape}");
    EXPECT_FALSE(made.field->isFocused());
    EXPECT_EQ(made.field->text(), "Zev");
    EXPECT_EQ(made.field->textView->text, "Zev");
    EXPECT_EQ(made.ends, 0);
    EXPECT_EQ(made.changes, 3) << "the two keys, then the text put back";
}

}  // namespace

// Keyboard text for the focused receiver: what one backspace removes from UTF-8 text,
// scripted typing, the focus passing between receivers, and the window turning its
// system's text and key events into the same events.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "RuntimeFixture.h"
#include "platform/camera/Screen.h"
#include "platform/input/TextInput.h"
#include "platform/input/TextInputScript.h"
#include "platform/window/Window.h"

using namespace Platform;
using Kind = TextInputEvent::Kind;

namespace {

// Records what it is told, so that a test can check both the events and how often the loss of
// focus was announced.
struct Receiver : TextInputReceiver {
    std::vector<TextInputEvent> got;
    int focusLost = 0;
    void OnTextInput(const TextInputEvent& event) override { got.push_back(event); }
    void OnTextFocusLost() override { ++focusLost; }
};

// The expected numbers are bytes, not characters: the Cyrillic case is six bytes long and loses
// two, leaving four. Where the end of the text is not a whole UTF-8 character, one byte goes, so a
// backspace always makes progress on text that is not empty.
TEST(TextInputTest, OneBackspaceRemovesOneWholeCodePoint) {
    struct Case {
        const char* what;
        std::string text;
        std::size_t removed;
    };
    const std::vector<Case> cases{
        {"empty", "", 0},
        {"ascii", "Zev", 1},
        {"two bytes (Cyrillic)", "Зев", 2},
        {"three bytes (euro sign)", "5\u20AC", 3},
        {"four bytes (emoji)", "a\U0001F600", 4},
        {"a stray continuation byte", "a\x80", 1},
        {"a lead byte without its tail", "a\xD0", 1},
        {"a cut three-byte character", "a\xE2\x82", 1},
    };
    for (const Case& c : cases) EXPECT_EQ(LastCodePointLength(c.text), c.removed) << c.what;
}

TEST(TextInputTest, AScriptTypesCodePointsAndNamesTheEditingKeys) {
    // A doubled brace stands for a literal one. After {backspace} the script reads {{ as the text
    // "{" and then {enter} as a key. A name it does not know and a brace left open both throw.
    EXPECT_EQ(TextInputScript::Parse("Жb{backspace}{{{enter}{escape}"),
              (std::vector<TextInputEvent>{{Kind::text, "Ж"}, {Kind::text, "b"}, {Kind::backspace, ""},
                                           {Kind::text, "{"}, {Kind::enter, ""}, {Kind::escape, ""}}));
    EXPECT_TRUE(TextInputScript::Parse("").empty());
    EXPECT_THROW(TextInputScript::Parse("a{tab}"), TextInputScriptError);
    EXPECT_THROW(TextInputScript::Parse("a{enter"), TextInputScriptError);
}

class TextInputFocusTest : public RuntimeTest {};

TEST_F(TextInputFocusTest, OnlyTheFocusedReceiverHearsAndTheOneThatLosesTheFocusIsTold) {
    std::vector<bool> active;
    // The listener already hears false before the first Focus, while nobody has the focus, which
    // is why the list expected below begins with false.
    TextInput::SetActiveListener([&](bool on) { active.push_back(on); });
    Receiver first, second;
    EXPECT_EQ(TextInputScript::Type("x"), 0) << "no one has the focus";

    TextInput::Focus(first);
    TextInput::Focus(first);  // again: nothing
    EXPECT_EQ(TextInputScript::Type("ab"), 2);
    EXPECT_EQ(first.got.size(), 2u);

    // Passing the focus on tells the first receiver once. Text input stays on throughout, so the
    // listener hears nothing.
    TextInput::Focus(second);
    EXPECT_EQ(first.focusLost, 1);
    TextInputScript::Type("{enter}");
    EXPECT_EQ(first.got.size(), 2u);
    EXPECT_EQ(second.got, (std::vector<TextInputEvent>{{Kind::enter, ""}}));

    TextInput::Blur(first);  // has it no more: nothing
    EXPECT_EQ(TextInput::focused(), &second);
    TextInput::Blur(second);
    EXPECT_EQ(second.focusLost, 1);
    EXPECT_EQ(TextInput::focused(), nullptr);
    // The listener hears the first focus (not the passing on) and the end.
    EXPECT_EQ(active, (std::vector<bool>{false, true, false}));

    TextInput::Focus(first);
    FrameLoop::Reset();
    EXPECT_EQ(TextInput::focused(), nullptr);
    EXPECT_EQ(first.focusLost, 1) << "a reset forgets the focus without telling";
    // The listener refers to the local list and would outlive it, so it is removed before the test
    // ends.
    TextInput::SetActiveListener({});
}

class WindowTextInputTest : public RuntimeTest {
protected:
    void SetUp() override {
        RuntimeTest::SetUp();
        // SDL reads this when its video starts, so it has to be set before the window is made. The
        // offscreen driver needs no display.
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        WindowOptions options;
        options.width = 320;
        options.height = 180;
        options.software = true;
        options.vsync = false;
        window = std::make_unique<Window>(options);
    }
    void TearDown() override {
        window.reset();
        Screen::Reset();
        RuntimeTest::TearDown();
    }
    std::unique_ptr<Window> window;
};

TEST_F(WindowTextInputTest, TheSystemsTextAndKeysReachTheFocusedReceiverWhoseFocusRunsTheSystemsTextInput) {
    EXPECT_FALSE(SDL_IsTextInputActive()) << "no field has the focus";
    Receiver field;
    // With a window present, the focus also switches SDL's own text input on, and the Blur below
    // switches it off.
    TextInput::Focus(field);
    EXPECT_TRUE(SDL_IsTextInputActive());

    window->PushText({Kind::text, "Зе"});
    window->PushText({Kind::composition, "в"});
    window->PushText({Kind::backspace, ""});
    window->PushText({Kind::enter, ""});
    window->PushText({Kind::escape, ""});
    // An SDL text event holds 32 bytes with the closing zero, so 31 letters would be the most that
    // fit. The refused text leaves no event behind: the receiver gets only the five others, in the
    // order they were pushed.
    EXPECT_THROW(window->PushText({Kind::text, std::string(32, 'a')}), WindowError);
    window->PollEvents();
    EXPECT_EQ(field.got, (std::vector<TextInputEvent>{{Kind::text, "Зе"},
                                                      {Kind::composition, "в"},
                                                      {Kind::backspace, ""},
                                                      {Kind::enter, ""},
                                                      {Kind::escape, ""}}));

    TextInput::Blur(field);
    EXPECT_FALSE(SDL_IsTextInputActive());
    window->PushText({Kind::text, "x"});
    window->PollEvents();
    EXPECT_EQ(field.got.size(), 5u) << "no one has the focus: the text goes nowhere";
}

}  // namespace

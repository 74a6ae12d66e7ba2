// The audio manager on its shipped template, heard through the audio recorder: frames
// of 0.05 s, so the recorder's stamps are multiples of the music fade's step.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "foundation/core/Singletons.h"
#include "foundation/events/EventsLevel.h"
#include "foundation/events/EventsShell.h"
#include "foundation/events/GameEvents.h"
#include "platform/Log.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioOutput.h"
#include "platform/audio/AudioRecorder.h"
#include "platform/scene/GameObject.h"
#include "platform/time/FrameLoop.h"
#include "platform/time/HeadlessPump.h"
#include "scene/audio/Sounds.h"

using Core::Managers::Audio::Sounds;
using Theme = Sounds::MusicTheme;
namespace Events = Model::GameEvents::Events;

namespace {

// Puts a recorder in place of the audio output and drives time by hand, so a test can compare the
// exact lines the manager caused. The output owns the recorder; the raw pointer kept here is only
// good between SetUp and TearDown.
class SoundsTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto output = std::make_unique<Platform::AudioRecorder>();
        // Taken before the move below, which leaves output empty.
        recorder = output.get();
        Platform::Audio::SetOutput(std::move(output));
    }
    void TearDown() override {
        Core::Utils::Singletons::Reset();
        Platform::FrameLoop::Reset();
        // From here on recorder must not be used: the output it points to has been given up.
        Platform::Audio::SetOutput(nullptr);
    }

    // The player's settings applied: sounds, then music.
    void SettingsOn() {
        Sounds::EnableSounds(true);
        Sounds::EnableMusic(true);
    }
    // Asks for a hair less than the round figure, so that float error cannot run one frame too
    // many: Seconds(1.2f) is 24 frames of 0.05 s and ends at stamp 1.20.
    void Seconds(float seconds) { pump.Advance(seconds - 1e-4f); }
    // Returns what was recorded since the last Take, so an expectation sees only its own step. The
    // clock is not reset with the lines: the stamps go on counting from the start of the test.
    std::vector<std::string> Take() {
        auto lines = recorder->lines();
        recorder->Clear();
        return lines;
    }
    static void Focus(bool focused) {
        Model::GameEvents::GameEvents<Events::ApplicationFocusEvent>::Fire(Events::ApplicationFocusEvent(focused));
    }
    static void Pause(bool paused) {
        Model::GameEvents::GameEvents<Events::PauseGameEvent>::Fire(Events::PauseGameEvent(paused));
    }

    Platform::AudioRecorder* recorder = nullptr;
    Platform::HeadlessPump pump{0.05f};
};

}  // namespace

// The lines of starts, stops, pauses and the ends of fades; the steps between are left out.
std::vector<std::string> Milestones(const std::vector<std::string>& lines) {
    std::vector<std::string> kept;
    for (const auto& line : lines) {
        const bool volume = line.find(" volume ") != std::string::npos;
        // 0.00 is silence and 0.30 the music's full volume, so a step such as 0.15 is dropped. An
        // effect coming back to 1.00 is dropped too, which is why the tests of effects compare the
        // raw lines.
        const bool end = line.ends_with(" 0.00") || line.ends_with(" 0.30");
        if (!volume || end) kept.push_back(line);
    }
    return kept;
}

TEST_F(SoundsTest, HotelViewThenLevelStartFocusLossAndWin) {
    SettingsOn();
    // Set before the switch, so the theme starts with this clip and not with Hotel01Theme, which
    // plays when no clip is given.
    Sounds::UpdateMainTheme(Platform::AudioClip::Load("Audio/Music/Hotel04Theme.wav"));
    Sounds::SwitchMusic(Theme::mainTheme);  // the hotel view
    Seconds(1.2f);
    Sounds::SwitchMusic(Theme::levelTheme);  // the level screen
    Seconds(3.5f);
    Focus(false);
    Seconds(0.2f);
    Focus(true);
    Sounds::PlayLevelWin();
    Seconds(2);
    // The stamps add up from the calls above: the level theme starts at 1.20, its fade of 1 s ends
    // at 2.20, focus goes at 1.2 + 3.5 = 4.70 and is back at 4.90. Losing focus takes the volume
    // to 0.00 in one step, without a fade, and the loop is neither stopped nor restarted by it.
    const std::vector<std::string> expected = {
        "0.00 Sounds/MainTheme/Loop start Hotel04Theme loop 0.00",
        "1.00 Sounds/MainTheme/Loop volume 0.30",
        // The level's intro fades in while the hotel's music fades out and stops.
        "1.20 Sounds/LevelTheme/Start start LevelStart 0.00",
        "2.20 Sounds/LevelTheme/Start volume 0.30",
        "2.20 Sounds/MainTheme/Loop stop Hotel04Theme",
        // The loop follows the intro.
        "3.00 Sounds/LevelTheme/Start stop LevelStart",
        "3.00 Sounds/LevelTheme/Loop start LevelTheme loop 0.30",
        // Focus lost and back.
        "4.70 Sounds/LevelTheme/Loop volume 0.00",
        "4.90 Sounds/LevelTheme/Loop volume 0.30",
        "4.90 Sounds/Effects start level_win 1.00",
        "6.60 Sounds/Effects stop level_win",
    };
    EXPECT_EQ(Milestones(Take()), expected);
}

TEST_F(SoundsTest, MusicSwitchesOffWithAFadeAndOnFromSilence) {
    SettingsOn();
    Sounds::SwitchMusic(Theme::levelTheme);
    // Past the intro, which lasts 1.8 s, so it is the loop that plays when the music is switched
    // off.
    Seconds(3);
    Take();
    Sounds::EnableMusic(true);  // unchanged: nothing
    EXPECT_TRUE(Take().empty());

    Sounds::EnableMusic(false);
    Seconds(1.1f);
    auto off = Take();
    EXPECT_EQ(off.back(), "4.00 Sounds/LevelTheme/Loop stop LevelTheme") << "a fade of 1 s that ends in a stop";
    // Milestones keeps a volume line ending in 0.00, so a mute before the stop would show up here
    // as a second entry.
    EXPECT_EQ(Milestones(off).size(), 1u) << "no muting on the way";
    EXPECT_FALSE(Sounds::IsMusicEnabled());

    Sounds::EnableMusic(true);
    // The switch comes at 3 + 1.1 = 4.10 s, so the fade of 1 s reaches full volume at 5.10, inside
    // this wait.
    Seconds(1.1f);
    const auto on = Milestones(Take());
    ASSERT_GE(on.size(), 2u);
    EXPECT_EQ(on[0], "4.10 Sounds/LevelTheme/Start start LevelStart 0.00") << "restarted from the intro, from silence";
    EXPECT_EQ(on[1], "5.10 Sounds/LevelTheme/Start volume 0.30");
}

TEST_F(SoundsTest, SwitchingToThePlayingThemeRestartsIt) {
    SettingsOn();
    Sounds::SwitchMusic(Theme::mainTheme);
    // Longer than the fade in, so the theme is at full volume when it is asked for again.
    Seconds(1.5f);
    Take();
    Sounds::SwitchMusic(Theme::mainTheme);
    // No frame runs between the switch and this line: the old play is silenced, stopped and
    // started anew at the same stamp, with no fade out.
    const auto lines = Take();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], "1.50 Sounds/MainTheme/Loop volume 0.00");
    EXPECT_EQ(lines[1], "1.50 Sounds/MainTheme/Loop stop Hotel01Theme");
    EXPECT_EQ(lines[2], "1.50 Sounds/MainTheme/Loop start Hotel01Theme loop 0.00") << "from the start, from silence";
}

TEST_F(SoundsTest, WithSoundsOffOneShotsAreSilentAndLoopsPlayMuted) {
    Sounds::EnableSounds(false);
    Sounds::PlayRequest();
    Sounds::PlayCookingSounds();
    // The request left no line at all, while the loop was started at volume 0.00. That is what
    // lets the sounds come on later by a volume change alone, without starting the loop again.
    EXPECT_EQ(Take(), std::vector<std::string>{"0.00 Sounds/Cooking start cooking_loop loop 0.00"});
    Sounds::EnableSounds(true);
    EXPECT_EQ(Take(), std::vector<std::string>{"0.00 Sounds/Cooking volume 1.00"});
    Sounds::PlayRequest();
    EXPECT_EQ(Take(), std::vector<std::string>{"0.00 Sounds/Effects start request 1.00"});
}

TEST_F(SoundsTest, ListsOfClips) {
    Platform::LogCapture log;
    SettingsOn();
    // Fixes the list at two clips. The argument counts from 1, so 2 is the last clip, while 3 and
    // 0 both fall outside and play nothing.
    Sounds::Instance().dailyGiftCollect.resize(2);
    Sounds::PlayDailyGiftCollect(3);
    Sounds::PlayDailyGiftCollect(0);
    EXPECT_TRUE(Take().empty());
    Sounds::PlayDailyGiftCollect(2);
    EXPECT_EQ(Take(), std::vector<std::string>{"0.00 Sounds/Effects start daily_gift_collect_2 1.00"});

    Sounds::PlayRandomSound({});
    EXPECT_TRUE(log.Contains("Sounds: PlaySoundRandom was called with a null AudioClip."));
    Sounds::PlayDropItemOrDisabled(false);
    // Covers the empty list above as well: it is logged but starts nothing.
    EXPECT_TRUE(Take().empty());
    // Which of the take_item_ clips plays is left open, so only the prefix is checked, over 20
    // calls.
    for (int i = 0; i < 20; ++i) Sounds::PlayZevTookItem();
    for (const auto& line : Take()) EXPECT_NE(line.find(" start take_item_"), std::string::npos) << line;
}

TEST_F(SoundsTest, PausingTheLevelPausesItsEffectsButNotTheMusic) {
    SettingsOn();
    Sounds::SwitchMusic(Theme::levelTheme);
    Sounds::PlayCookingSounds();
    Sounds::PlayMoneyCounterSounds();
    Seconds(1);
    Take();
    Pause(true);
    // The whole list is compared, so a pause of the level theme would fail here as an extra line.
    EXPECT_EQ(Take(), std::vector<std::string>{"1.00 Sounds/Cooking pause cooking_loop"});
    Pause(false);
    EXPECT_EQ(Take(), std::vector<std::string>{"1.00 Sounds/Cooking resume cooking_loop"});
    Sounds::StopFxSounds();
    EXPECT_EQ(Take(), std::vector<std::string>{"1.00 Sounds/Cooking stop cooking_loop"});
}

TEST_F(SoundsTest, FocusMutesEverythingAndGivesBackTheSettings) {
    Sounds::EnableSounds(true);  // music stays off
    Sounds::PlayCleaningSounds();
    Take();
    Focus(false);
    EXPECT_EQ(Take(), std::vector<std::string>{"0.00 Sounds/Cleaning volume 0.00"});
    Focus(true);
    EXPECT_EQ(Take(), std::vector<std::string>{"0.00 Sounds/Cleaning volume 1.00"});
    // Getting the focus back restores the settings and does not simply unmute: the sounds return
    // to 1.00, but the music source stays muted because EnableMusic was never called.
    EXPECT_TRUE(Sounds::Instance().levelThemeSource->mute()) << "music is off in the settings";
}

TEST_F(SoundsTest, FadeDownAndUpForALostLevel) {
    SettingsOn();
    Sounds::SwitchMusic(Theme::levelTheme);
    Seconds(3);
    Take();
    Sounds::FadeMusic();
    Seconds(0.4f);
    // The last line is stamped 3.30 although 0.4 s have run: the fade takes 0.3 s and then writes
    // nothing more. The way back starts at 3.40 and so ends at 3.70.
    EXPECT_EQ(Take().back(), "3.30 Sounds/LevelTheme/Loop volume 0.05");
    Sounds::UnFadeMusic();
    Seconds(0.4f);
    EXPECT_EQ(Take().back(), "3.70 Sounds/LevelTheme/Loop volume 0.30");
}

// Instance() creates the manager on demand, while Exists() and StopFxSounds() leave it uncreated.
// After the reset the reference first is dead, and the next Instance() builds a fresh manager with
// no theme playing.
TEST_F(SoundsTest, TheManagerComesBackAfterItsObjectIsGone) {
    EXPECT_FALSE(Sounds::Exists());
    Sounds::StopFxSounds();  // does not make one
    EXPECT_FALSE(Sounds::Exists());
    Sounds& first = Sounds::Instance();
    EXPECT_EQ(first.gameObject().name(), "Sounds");
    EXPECT_TRUE(Sounds::Exists());
    Platform::FrameLoop::Reset();  // destroys every object
    EXPECT_FALSE(Sounds::Exists());
    EXPECT_EQ(Sounds::Instance().musicTheme(), Theme::none);
}

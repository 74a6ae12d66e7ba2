/*
 * Drives audio sources frame by frame and compares what reaches the output with an exact list of
 * timed lines, then checks how clips get their length and bytes. The source tests go through the
 * one output set in Audio, a recorder except where SDL's mixer takes its place. The clip loading
 * tests do without the fixture: they set the search path and a read observer themselves, count
 * file reads through it, and put both back at the end.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "RuntimeFixture.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioRecorder.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/SdlMixerAudioOutput.h"
#include "platform/resources/Resources.h"
#include "platform/resources/SoundRecord.h"
#include "platform/scene/GameObject.h"
#include "support/TempFolder.h"

using namespace Platform;

namespace {

// A mono 16-bit PCM WAV of silence.
std::vector<uint8_t> Wav(float seconds, uint32_t rate = 8000) {
    // Two bytes a sample: half a second at 8000 Hz is 4000 samples, 8000 data bytes and, with the
    // 44 of the header, 8044 in all.
    uint32_t dataBytes = uint32_t(seconds * float(rate)) * 2;
    std::vector<uint8_t> b;
    auto put = [&](const void* p, size_t n) { b.insert(b.end(), (const uint8_t*)p, (const uint8_t*)p + n); };
    auto u32 = [&](uint32_t v) { put(&v, 4); };
    auto u16 = [&](uint16_t v) { put(&v, 2); };
    // The RIFF size leaves out its own first 8 bytes, hence 36 and not 44. Numbers are copied in
    // the machine's byte order, which matches WAV's on a little-endian one.
    put("RIFF", 4), u32(36 + dataBytes), put("WAVE", 4);
    put("fmt ", 4), u32(16), u16(1), u16(1), u32(rate), u32(rate * 2), u16(2), u16(16);
    put("data", 4), u32(dataBytes);
    b.resize(b.size() + dataBytes, 0);
    return b;
}

class AudioTest : public RuntimeTest {
protected:
    void SetUp() override {
        RuntimeTest::SetUp();
        auto owned = std::make_unique<AudioRecorder>();
        // Taken before the move, which empties owned. The pointer is only borrowed and is of use
        // while this recorder is the output.
        recorder = owned.get();
        Audio::SetOutput(std::move(owned));
    }
    void TearDown() override {
        // The fixture is torn down with the output still set, so anything it stops on the way
        // still has one to reach.
        RuntimeTest::TearDown();
        Audio::SetOutput(nullptr);
    }
    AudioSource& Source(const char* name) {
        auto* root = GameObject::Create("Sounds");
        return *GameObject::Create(name, &root->transform())->AddComponent<AudioSource>();
    }
    AudioRecorder* recorder = nullptr;
};

TEST_F(AudioTest, TheRecorderWritesMusicWithItsFadesAndOneShotsOverIt) {
    AudioSource& music = Source("Music");
    music.clip = std::make_shared<AudioClip>("theme", 30.f);
    music.loop = true;
    music.SetVolume(0);
    AudioSource& fx = Source("Fx");
    auto click = std::make_shared<AudioClip>("click", 0.25f);

    music.Play();
    // A frame here is 0.1 s, so the fade takes five of them and adds 0.06 in each, reaching 0.30
    // at 0.50.
    music.FadeVolume(0.3f, 0.5f);
    pump.Frames(3);
    // Started at 0.30 and 0.25 s long, the click runs out at 0.55; that is noticed on a frame, so
    // its stop is recorded at 0.60.
    fx.PlayOneShot(click, 0.5f);
    pump.Frames(5);
    // Asked at 0.80, this fade halves 0.30 on the first frame and reaches 0 on the second. The
    // true makes it stop the music there, so the third frame writes nothing.
    music.FadeVolume(0, 0.2f, true);
    pump.Frames(3);
    EXPECT_FALSE(music.isPlaying());

    EXPECT_EQ(recorder->lines(), (std::vector<std::string>{
                                     "0.00 Sounds/Music start theme loop 0.00",
                                     "0.10 Sounds/Music volume 0.06",
                                     "0.20 Sounds/Music volume 0.12",
                                     "0.30 Sounds/Music volume 0.18",
                                     "0.30 Sounds/Fx start click 0.50",
                                     "0.40 Sounds/Music volume 0.24",
                                     "0.50 Sounds/Music volume 0.30",
                                     "0.60 Sounds/Fx stop click",  // 0.25 s played
                                     "0.90 Sounds/Music volume 0.15",
                                     "1.00 Sounds/Music volume 0.00",
                                     "1.00 Sounds/Music stop theme",
                                 }));
}

TEST_F(AudioTest, MutePauseStopAndDelayedPlay) {
    AudioSource& source = Source("Cooking");
    source.clip = std::make_shared<AudioClip>("sizzle", 2.f);
    source.loop = true;
    source.PlayDelayed(0.3f);
    pump.Frames(2);
    EXPECT_FALSE(source.isPlaying());
    pump.Frames(1);
    EXPECT_TRUE(source.isPlaying());

    source.SetMute(true);
    // A one-shot started under mute keeps its own 0.8: it starts at 0.00, and unmuting brings it
    // to 0.80 while the looping clip goes to 1.00.
    source.PlayOneShot(std::make_shared<AudioClip>("ding", 1.f), 0.8f);
    source.Pause();
    EXPECT_FALSE(source.isPlaying());
    EXPECT_TRUE(source.isPaused());
    float at = source.time();
    pump.Frames(5);
    EXPECT_FLOAT_EQ(source.time(), at) << "paused voices do not advance";
    source.UnPause();
    source.SetMute(false);
    source.Stop();
    EXPECT_EQ(recorder->liveVoices(), 0);

    EXPECT_EQ(recorder->lines(), (std::vector<std::string>{
                                     "0.30 Sounds/Cooking start sizzle loop 1.00",
                                     "0.30 Sounds/Cooking volume 0.00",
                                     "0.30 Sounds/Cooking start ding 0.00",
                                     "0.30 Sounds/Cooking pause sizzle",
                                     "0.30 Sounds/Cooking pause ding",
                                     "0.80 Sounds/Cooking resume sizzle",
                                     "0.80 Sounds/Cooking resume ding",
                                     "0.80 Sounds/Cooking volume 1.00",
                                     "0.80 Sounds/Cooking volume 0.80",
                                     "0.80 Sounds/Cooking stop sizzle",
                                     "0.80 Sounds/Cooking stop ding",
                                 }));
}

// A source with nothing to count down leaves its updates out; a fade, a delayed play
// or an unpause asked of it later runs from the frame it is asked in.
TEST_F(AudioTest, AnIdleSourceTakesUpAFadeADelayAndAnUnpauseWhenAsked) {
    AudioSource& source = Source("Bell");
    source.clip = std::make_shared<AudioClip>("ring", 0.25f);
    pump.Frames(3);
    // Nothing is playing, so the fade moves the source's volume from 1 to 0.5 over two frames
    // without a line in the record. The later starts show the 0.50 it left.
    source.FadeVolume(0.5f, 0.2f);
    pump.Frames(1);
    EXPECT_FLOAT_EQ(source.volume(), 0.75f) << "half the fade";
    pump.Frames(3);
    EXPECT_FLOAT_EQ(source.volume(), 0.5f);
    // Asked at 0.70, it starts at 0.90. The frame it starts in counts as played, so 0.90, 1.00 and
    // 1.10 make 0.3 s, past the clip's 0.25, and the stop falls at 1.10.
    source.PlayDelayed(0.2f);
    pump.Frames(5);
    // Played and paused at 1.20 with no frame between, the voice has its whole 0.25 s left when it
    // resumes at 1.50; the third frame after that ends it at 1.80.
    source.Play();
    source.Pause();
    pump.Frames(3);
    source.UnPause();
    pump.Frames(4);

    EXPECT_EQ(recorder->lines(), (std::vector<std::string>{
                                     "0.90 Sounds/Bell start ring 0.50",
                                     "1.10 Sounds/Bell stop ring",  // 0.25 s played, counted from its start
                                     "1.20 Sounds/Bell start ring 0.50",
                                     "1.20 Sounds/Bell pause ring",
                                     "1.50 Sounds/Bell resume ring",
                                     "1.80 Sounds/Bell stop ring",
                                 }));
}

TEST_F(AudioTest, ClipLengthsComeFromTheWavHeader) {
    auto clip = AudioClip::FromWav("beep", Wav(0.5f));
    ASSERT_TRUE(clip);
    EXPECT_FLOAT_EQ(clip->length(), 0.5f);
    EXPECT_FALSE(AudioClip::FromWav("junk", {1, 2, 3}));
    // 16044 bytes cut to 8022 leave 7978 of data, about 0.4986 s, while the header still claims a
    // full second.
    auto truncated = Wav(1);
    truncated.resize(truncated.size() / 2);
    EXPECT_LT(AudioClip::WavLength(truncated).value(), 0.5f) << "only what is there counts";
}

TEST_F(AudioTest, TheMixerOutputPlaysThroughSdlsDummyDriver) {
    // SDL picks its driver when audio is opened, so this must come before Open. The dummy driver
    // needs no sound device.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    std::string error;
    auto output = SdlMixerAudioOutput::Open(&error);
    ASSERT_TRUE(output) << error;
    // Replaces the fixture's recorder, so the recorder pointer must not be used from here on.
    Audio::SetOutput(std::move(output));
    AudioSource& source = Source("Beeper");
    source.clip = AudioClip::FromWav("beep", Wav(0.2f));
    source.Play();
    EXPECT_TRUE(source.isPlaying());
    source.SetVolume(0.5f);
    pump.Frames(3);
    EXPECT_FALSE(source.isPlaying());
    source.PlayOneShot(std::make_shared<AudioClip>("undecodable", 1.f));  // no bytes: nothing plays
    source.Stop();
    Audio::SetOutput(nullptr);
}

// A clip loaded by path is one per path, its length from the header; its bytes are
// read when first asked for (by the output), whole.
TEST(AudioClipLoad, OneClipPerPathWithItsBytesReadWhenFirstAskedFor) {
    TestSupport::TempFolder folder;
    Resources::SetSearchPath({folder.Path()});
    const std::vector<uint8_t> shortWav = Wav(0.1f), longWav = Wav(2);
    folder.Write("Audio/Short.wav", std::string(shortWav.begin(), shortWav.end()));
    folder.Write("Audio/Long.wav", std::string(longWav.begin(), longWav.end()));
    folder.Write("Audio/Junk.wav", std::string(8000, 'x'));
    std::vector<std::string> reads;
    // The path comes as a view, so a string copy is kept. The observer refers to the local reads
    // and must be cleared before that goes out of scope.
    Resources::SetReadObserver([&](std::string_view path) { reads.emplace_back(path); });

    for (auto [path, seconds, wav] : {std::tuple{"Audio/Short.wav", 0.1f, &shortWav}, std::tuple{"Audio/Long.wav", 2.f, &longWav}}) {
        reads.clear();
        auto clip = AudioClip::Load(path);
        ASSERT_TRUE(clip) << path;
        EXPECT_NEAR(clip->length(), seconds, 1e-3) << path;
        EXPECT_EQ(AudioClip::Load(path), clip) << path;
        EXPECT_EQ(reads.size(), 1u) << path << ": read once, the header of a long one";
        EXPECT_EQ(clip->bytes(), *wav) << path;
        // Asking again must add no read: the list checked after the loop has one entry for the
        // long file's header and one for its bytes.
        EXPECT_EQ(clip->bytes(), *wav) << path;
    }
    EXPECT_EQ(reads, (std::vector<std::string>{"Audio/Long.wav", "Audio/Long.wav"})) << "the long one's bytes, once";
    EXPECT_FALSE(AudioClip::Load("Audio/Junk.wav"));
    EXPECT_FALSE(AudioClip::Load("Audio/Missing.wav"));
    Resources::SetReadObserver({});
    Resources::ResetSearchPath();
}

// The content build's record of the sounds: a clip of a file as recorded takes the
// recorded length without opening the file, and its header is read again once the file
// was written; the recorded length is the one Load reads.
TEST(AudioClipLoad, AFileAsRecordedHasItsLengthFromTheRecordUntilItIsWritten) {
    TestSupport::TempFolder built, authored;
    Resources::SetSearchPath({built.Path(), authored.Path()});
    const std::vector<uint8_t> shortWav = Wav(0.1f), longWav = Wav(2);
    const std::string shortFile = authored.Write("Recorded/Short.wav", std::string(shortWav.begin(), shortWav.end()));
    const std::string longFile = authored.Write("Recorded/Long.wav", std::string(longWav.begin(), longWav.end()));
    const std::string rewritten = authored.Write("Recorded/Rewritten.wav", std::string(longWav.begin(), longWav.end()));
    const std::string junk = authored.Write("Recorded/Junk.wav", std::string(8000, 'x'));
    EXPECT_NEAR(*AudioClip::FileLength(shortFile), 0.1f, 1e-3);
    EXPECT_NEAR(*AudioClip::FileLength(longFile), 2.f, 1e-3);
    EXPECT_FALSE(AudioClip::FileLength(junk));
    EXPECT_FALSE(AudioClip::FileLength(authored / "Recorded/Missing.wav"));

    // Lengths only the record gives, trusted as of a minute after the files were written.
    std::vector<SoundRecord::Entry> entries;
    for (const std::string& file : {longFile, rewritten, shortFile}) {
        // The sum is in nanoseconds; int64_t comes first because a minute of them, 60000000000,
        // overflows a 32-bit int.
        const int64_t later = SourceRecord::StampOf(file.c_str())->changed + int64_t(60) * 1000 * 1000 * 1000;
        // None of the files lasts 7 s, so a clip of that length can only have it from the record.
        entries.push_back(*SoundRecord::Record(file, 7.f, later));
    }
    const std::string bytes = SoundRecord::Write(entries);
    built.Write(SoundRecord::fileName, bytes);
    Resources::SetSearchPath({built.Path(), authored.Path()});
    const std::vector<uint8_t> changedWav = Wav(0.5f);
    // Written after its entry was made, and now 8044 bytes instead of 32044, so the recorded 7 s
    // must give way to the new header's 0.5.
    authored.Write("Recorded/Rewritten.wav", std::string(changedWav.begin(), changedWav.end()));

    std::vector<std::string> reads;
    Resources::SetReadObserver([&](std::string_view path) { reads.emplace_back(path); });
    for (auto [path, seconds, wav] : {std::tuple{"Recorded/Long.wav", 7.f, &longWav}, std::tuple{"Recorded/Short.wav", 7.f, &shortWav},
                                      std::tuple{"Recorded/Rewritten.wav", 0.5f, &changedWav}}) {
        auto clip = AudioClip::Load(path);
        ASSERT_TRUE(clip) << path;
        EXPECT_NEAR(clip->length(), seconds, 1e-3) << path;
        EXPECT_EQ(clip->bytes(), *wav) << path;
    }
    EXPECT_EQ(reads, (std::vector<std::string>{"Recorded/Long.wav", "Recorded/Short.wav", "Recorded/Rewritten.wav",
                                               "Recorded/Rewritten.wav"}))
        << "a recorded file is read once, for its bytes; the rewritten one's header is read too";
    Resources::SetReadObserver({});

    const auto read = SoundRecord::Read(bytes);
    ASSERT_TRUE(read);
    ASSERT_EQ(read->size(), 3u);
    EXPECT_EQ(read->at(2).path, shortFile);
    EXPECT_EQ(read->at(2).seconds, 7.f);
    std::string otherVersion = bytes;
    otherVersion[4] = 2;
    // One byte short, one too many, a changed byte at index 4, and four characters alone: each
    // must give nothing rather than some of the entries. The four sizes differ, so the printed one
    // tells which failed.
    for (const std::string& bad : {bytes.substr(0, bytes.size() - 1), bytes + "x", otherVersion, std::string("HSDR")})
        EXPECT_FALSE(SoundRecord::Read(bad)) << bad.size();
    Resources::ResetSearchPath();
}

}  // namespace

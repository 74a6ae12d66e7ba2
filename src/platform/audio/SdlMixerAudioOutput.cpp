// The only file of the audio part that includes SDL.
#include "platform/audio/SdlMixerAudioOutput.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

#include <fmt/format.h>

#include "platform/Log.h"
#include "platform/audio/AudioClip.h"

namespace Platform {

namespace {

// Sizes both the mixer's channels and channelVoice, which is indexed by channel number, so the two
// must agree.
constexpr int channelCount = 32;

// Owns one decoded sound. The clip holds it as a shared pointer to void, which still runs this
// destructor when the last reference goes.
struct Chunk {
    Mix_Chunk* chunk = nullptr;
    ~Chunk() {
        if (chunk) Mix_FreeChunk(chunk);
    }
};

// Maps voice ids to mixer channels in both directions, because the mixer reuses a channel once its
// sound ends. A voice counts as current only while both tables agree. Ids start at 1, so 0 in
// channelVoice means the channel has had no voice.
class MixerOutput final : public AudioOutput {
public:
    MixerOutput() : channelVoice(channelCount, 0) {}
    ~MixerOutput() override {
        // Playback halts before the device closes, and the subsystem quits last, the reverse of
        // Open.
        Mix_HaltChannel(-1);
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    int Start(AudioClip& clip, bool loop, float volume, std::string_view source) override {
        Mix_Chunk* chunk = Decode(clip);
        if (!chunk) return -1;
        // The first -1 asks for any free channel. The loop count is of repeats: -1 repeats without
        // end, 0 plays once.
        int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
        if (channel < 0 || channel >= channelCount) {
            LogWrite(LogLevel::warning, "Audio", fmt::format("{}: no free channel for \"{}\"", source, clip.name()));
            return -1;
        }
        int id = nextVoice++;
        channelVoice[size_t(channel)] = id;
        voiceChannel[id] = channel;
        // The volume belongs to the channel and would otherwise stay as the previous voice left
        // it.
        Mix_Volume(channel, MixVolume(volume));
        // Run after the new id is stored, so the channel's former voice no longer matches and is
        // dropped. This keeps the map to at most 32 entries.
        Forget();
        return id;
    }
    void Stop(int voice) override {
        if (int c = ChannelOf(voice); c >= 0) Mix_HaltChannel(c);
        voiceChannel.erase(voice);
    }
    void Pause(int voice) override {
        if (int c = ChannelOf(voice); c >= 0) Mix_Pause(c);
    }
    void Resume(int voice) override {
        if (int c = ChannelOf(voice); c >= 0) Mix_Resume(c);
    }
    void SetVolume(int voice, float volume) override {
        if (int c = ChannelOf(voice); c >= 0) Mix_Volume(c, MixVolume(volume));
    }
    void Prepare(AudioClip& clip) override { Decode(clip); }

private:
    // Scales to the mixer's whole steps, 0 to 128: 0.5 gives 64 and 0.3 gives 38.
    static int MixVolume(float v) { return int(std::lround(std::clamp(v, 0.f, 1.f) * MIX_MAX_VOLUME)); }

    // The channel still playing this voice, or -1 (it ended and the channel went to another).
    int ChannelOf(int voice) const {
        // If voice 5 ended on channel 2 and voice 9 now plays there, asking for 5 gives -1, so a
        // late stop of 5 cannot cut off 9.
        auto it = voiceChannel.find(voice);
        if (it == voiceChannel.end() || channelVoice[size_t(it->second)] != voice) return -1;
        return it->second;
    }
    // Drops voices whose channels went to others.
    void Forget() {
        std::erase_if(voiceChannel, [&](const auto& e) { return channelVoice[size_t(e.second)] != e.first; });
    }

    Mix_Chunk* Decode(AudioClip& clip) {
        // The cast relies on this class being the one that fills the decoded field.
        if (clip.decoded) return static_cast<Chunk*>(clip.decoded.get())->chunk;
        if (clip.bytes().empty()) return nullptr;
        SDL_RWops* rw = SDL_RWFromConstMem(clip.bytes().data(), int(clip.bytes().size()));
        // The 1 has the mixer close the stream, on failure too. A failed decode is not remembered,
        // so the next start tries again and warns again.
        Mix_Chunk* chunk = rw ? Mix_LoadWAV_RW(rw, 1) : nullptr;
        if (!chunk) {
            LogWrite(LogLevel::warning, "Audio", fmt::format("cannot decode \"{}\": {}", clip.name(), Mix_GetError()));
            return nullptr;
        }
        auto holder = std::make_shared<Chunk>();
        holder->chunk = chunk;
        clip.decoded = holder;
        return chunk;
    }

    int nextVoice = 1;
    std::vector<int> channelVoice;  // the voice each channel last started
    std::map<int, int> voiceChannel;
};

}  // namespace

std::unique_ptr<AudioOutput> SdlMixerAudioOutput::Open(std::string* error) {
    auto fail = [&](const char* what) -> std::unique_ptr<AudioOutput> {
        if (error) *error = fmt::format("{}: {}", what, SDL_GetError());
        return nullptr;
    };
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return fail("SDL audio");
    // Stereo at 44100 Hz with a buffer of 1024 frames, about 23 ms of sound.
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return fail("audio device");
    }
    Mix_AllocateChannels(channelCount);
    return std::make_unique<MixerOutput>();
}

}  // namespace Platform

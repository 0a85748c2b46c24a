/*
 * Plays clips through SDL2_mixer, giving each voice an id that callers hold instead of a channel
 * number. Play converts a clip once to the output format, picks a channel and starts it; the audio
 * thread only counts channel ends, and the other methods compare those counts to learn what still
 * sounds. A one-shot that is merged with a recent start, pushed off its channel or left without
 * one lives on as a silent voice that ends by the clock. Converted sounds are cached by clip
 * address and dropped once their clip is gone.
 */
#include "engine/backend/sdl/SdlAudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstring>
#include <functional>

#include "engine/base/Log.h"

namespace engine {
namespace {

// How many times each channel has finished, counted on the audio thread. The callback carries
// no user data and may touch nothing but these atomics.
std::atomic<uint32_t> channelEnds[SdlAudioDevice::maxChannels];
// The mixer, its callbacks and the end counts are shared by the whole process, so only one device
// may exist at a time.
std::atomic<bool> deviceOpen{false};

void SDLCALL OnChannelFinished(int channel) {
    if (channel >= 0 && channel < SdlAudioDevice::maxChannels)
        channelEnds[channel].fetch_add(1, std::memory_order_release);
}

constexpr int kFrequency = 44100;
constexpr int kChunkSize = 1024;  // ~23 ms: short enough for hits to feel immediate
// Each voice enters the mix 12 dB down, so four full-scale voices in step still add up without
// clipping; the limiter gives the 12 dB back and holds louder moments under -1 dBFS.
constexpr float kHeadroom = 0.25f;
constexpr float kCeiling = 0.89f;

// Runs on the audio thread after the channels are mixed.
void SDLCALL LimitOutput(void* limiter, Uint8* stream, int bytes) {
    // A stereo frame is two 16-bit samples, 4 bytes: 4096 bytes are 1024 frames.
    int frames = bytes / int(2 * sizeof(int16_t));
    static_cast<Limiter*>(limiter)->Process(reinterpret_cast<int16_t*>(stream), frames, 2);
}

}  // namespace

std::unique_ptr<SdlAudioDevice> SdlAudioDevice::Open(std::string& error, int channels) {
    channels = std::clamp(channels, 1, maxChannels);
    if (deviceOpen.exchange(true)) {
        error = "a sound device is already open";
        return nullptr;
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = std::string("cannot start SDL audio: ") + SDL_GetError();
        deviceOpen = false;
        return nullptr;
    }
    if (Mix_OpenAudio(kFrequency, MIX_DEFAULT_FORMAT, 2, kChunkSize) != 0) {
        error = std::string("cannot open the sound output: ") + Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        deviceOpen = false;
        return nullptr;
    }
    // The output may open with other settings than those asked for; Convert targets the ones read
    // here.
    int frequency = 0, outputChannels = 0;
    Uint16 format = 0;
    Mix_QuerySpec(&frequency, &format, &outputChannels);
    Mix_AllocateChannels(channels);
    for (auto& ends : channelEnds) ends.store(0);
    Mix_ChannelFinished(OnChannelFinished);
    // The post-mix hook keeps a pointer to limiter_, so the device must stay at this address until
    // the destructor removes the hook.
    std::unique_ptr<SdlAudioDevice> device(
        new SdlAudioDevice(channels, frequency, format, outputChannels));
    // The headroom and the limiter work on 16-bit stereo, what the mixer was asked for.
    if (format == AUDIO_S16SYS && outputChannels == 2)
        Mix_SetPostMix(LimitOutput, &device->limiter_);
    return device;
}

SdlAudioDevice::SdlAudioDevice(int channels, int frequency, uint16_t format, int outputChannels)
    : channels_(size_t(channels)),
      limiter_(1 / kHeadroom, kCeiling, frequency),
      frequency_(frequency),
      format_(format),
      outputChannels_(outputChannels) {}

// The order matters: the hook goes first because it uses limiter_, and the channels are halted
// before the chunks they read are freed. The open flag clears last, so a new device can't start
// while this one is closing.
SdlAudioDevice::~SdlAudioDevice() {
    Mix_SetPostMix(nullptr, nullptr);
    Mix_HaltChannel(-1);
    Mix_ChannelFinished(nullptr);
    for (auto& [key, converted] : converted_) Mix_FreeChunk(converted.chunk);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    deviceOpen = false;
}

// A channel is busy while its end count still equals the one noted at the start. Voice 0 marks a
// channel whose voice was stopped or did not start.
bool SdlAudioDevice::Busy(int channel) const {
    const Channel& c = channels_[size_t(channel)];
    return c.voice != 0 && channelEnds[channel].load(std::memory_order_acquire) == c.endsAtStart;
}

// The table can still list a voice that has ended, so the channel must also hold this very id and
// be busy.
int SdlAudioDevice::ChannelOf(VoiceId voice) const {
    auto it = channelOf_.find(voice);
    if (voice == 0 || it == channelOf_.end()) return -1;
    return channels_[size_t(it->second)].voice == voice && Busy(it->second) ? it->second : -1;
}

// Takes the first free channel, else the one-shot that started earliest. Returns -1 when loops
// hold them all.
int SdlAudioDevice::PickChannel() const {
    int oldest = -1;
    for (int i = 0; i < channelCount(); ++i) {
        if (!Busy(i)) return i;
        const Channel& c = channels_[size_t(i)];
        if (!c.loop && (oldest < 0 || c.started < channels_[size_t(oldest)].started)) oldest = i;
    }
    return oldest;
}

double SdlAudioDevice::Now() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

// Ids wrap past 0, which means no voice: after 4294967295 comes 1.
VoiceId SdlAudioDevice::NextVoice() {
    VoiceId v = nextVoice_++;
    if (nextVoice_ == 0) nextVoice_ = 1;
    return v;
}

VoiceId SdlAudioDevice::PlaySilently(const AudioClip& clip) {
    DropEndedSilentVoices();
    VoiceId v = NextVoice();
    KeepSilent(v, Now() + clip.length());
    return v;
}

// Compares clip addresses, so two clips with equal samples do not merge.
bool SdlAudioDevice::StartedMomentsAgo(const AudioClip* clip) const {
    double now = Now();
    for (int i = 0; i < channelCount(); ++i) {
        const Channel& c = channels_[size_t(i)];
        if (c.clip.get() == clip && now - c.startedAt < mergeSeconds && Busy(i)) return true;
    }
    return false;
}

// Must run before the channel is halted, since halting raises the end count and Busy would then
// say no. A 2-second clip started at 10.0 and displaced at 10.5 stays on as a silent voice until
// 12.0.
void SdlAudioDevice::GiveWay(int channel) {
    Channel& c = channels_[size_t(channel)];
    if (!Busy(channel) || c.loop || !c.clip) return;
    KeepSilent(c.voice, c.startedAt + c.clip->length());
}

// The map answers whether a voice is playing, the heap which one ends next. Stop erases only from
// the map, so the heap may hold stale entries.
void SdlAudioDevice::KeepSilent(VoiceId voice, double endsAt) {
    silent_[voice] = endsAt;
    silentEnds_.push_back({endsAt, voice});
    std::push_heap(silentEnds_.begin(), silentEnds_.end(), std::greater<>{});
}

void SdlAudioDevice::DropEndedSilentVoices() {
    double now = Now();
    while (!silentEnds_.empty() && silentEnds_.front().endsAt <= now) {
        std::pop_heap(silentEnds_.begin(), silentEnds_.end(), std::greater<>{});
        SilentEnd end = silentEnds_.back();
        silentEnds_.pop_back();
        auto it = silent_.find(end.voice);
        // The voice may have been stopped, or its id given out again with a later end; only an
        // entry whose own time has come is erased.
        if (it != silent_.end() && it->second <= now) silent_.erase(it);
    }
}

VoiceId SdlAudioDevice::Play(std::shared_ptr<const AudioClip> clip, float volume, bool loop) {
    if (!clip || clip->length() <= 0) return 0;
    if (!loop && StartedMomentsAgo(clip.get())) return PlaySilently(*clip);
    int channel = PickChannel();
    if (channel < 0) return loop ? 0 : PlaySilently(*clip);  // every channel holds a loop
    // Converting before the channel is touched means a failure here leaves its present voice
    // playing.
    Mix_Chunk* chunk = ChunkFor(clip);
    if (!chunk) return 0;
    GiveWay(channel);
    // Halting first means the only end counted from here on is the new voice's own.
    Mix_HaltChannel(channel);
    Channel& c = channels_[size_t(channel)];
    channelOf_.erase(c.voice);
    // The voice stays 0 until the mixer has accepted the chunk, so a failed start leaves the
    // channel free.
    c = {0,
         channelEnds[channel].load(std::memory_order_acquire),
         ++plays_,
         loop,
         std::clamp(volume, 0.f, 1.f),
         chunk,
         clip,
         Now()};
    // Set before the start, so the sound doesn't begin at the channel's previous volume.
    ApplyVolume(channel);
    if (Mix_PlayChannel(channel, chunk, loop ? -1 : 0) < 0) return 0;
    c.voice = NextVoice();
    channelOf_[c.voice] = channel;
    return c.voice;
}

void SdlAudioDevice::Stop(VoiceId voice) {
    silent_.erase(voice);
    // Looked up before the erase below, because ChannelOf reads that table.
    int channel = ChannelOf(voice);
    channelOf_.erase(voice);
    if (channel < 0) return;
    Mix_HaltChannel(channel);
    channels_[size_t(channel)].voice = 0;
}

bool SdlAudioDevice::IsPlaying(VoiceId voice) const {
    if (voice == 0) return false;
    if (ChannelOf(voice) >= 0) return true;
    // An ended silent voice stays in the map until the next clean-up, hence the time check.
    auto it = silent_.find(voice);
    return it != silent_.end() && it->second > Now();
}

void SdlAudioDevice::SetVolume(VoiceId voice, float volume) {
    // A silent voice has no channel, so a volume change for it is ignored.
    int channel = ChannelOf(voice);
    if (channel < 0) return;
    channels_[size_t(channel)].volume = std::clamp(volume, 0.f, 1.f);
    ApplyVolume(channel);
}

void SdlAudioDevice::SetMasterVolume(float volume) {
    master_ = std::clamp(volume, 0.f, 1.f);
    for (int i = 0; i < channelCount(); ++i)
        if (Busy(i)) ApplyVolume(i);
}

void SdlAudioDevice::ApplyVolume(int channel) {
    // The channel keeps its volume without the master, so either can change alone: 0.5 under a
    // master of 0.5 gives 32 of the mixer's 128.
    float v = channels_[size_t(channel)].volume * master_;
    Mix_Volume(channel, static_cast<int>(std::lround(v * MIX_MAX_VOLUME)));
}

int SdlAudioDevice::MixerVolumeOf(VoiceId voice) const {
    int channel = ChannelOf(voice);
    // Passing -1 reads the mixer's volume without changing it.
    return channel < 0 ? -1 : Mix_Volume(channel, -1);
}

void SdlAudioDevice::Advance(float) {
    // The mixer keeps its own time; finished voices are read from the end counts, silent ones
    // from the clock.
    DropEndedSilentVoices();
}

int SdlAudioDevice::playingCount() const {
    int n = 0;
    for (int i = 0; i < channelCount(); ++i) n += Busy(i) ? 1 : 0;
    double now = Now();
    for (const auto& [voice, endsAt] : silent_) n += endsAt > now ? 1 : 0;
    return n;
}

Mix_Chunk* SdlAudioDevice::ChunkFor(const std::shared_ptr<const AudioClip>& clip) {
    auto it = converted_.find(clip.get());
    if (it != converted_.end()) {
        // Same address, same clip? A freed clip's address can be handed to a new one.
        if (it->second.clip.lock() == clip) return it->second.chunk;
        Release(it->second);
        converted_.erase(it);
    }
    // Runs only when a clip has to be converted, so cached plays skip the walk.
    DropForgottenClips();
    Converted converted;
    converted.clip = clip;
    if (!Convert(*clip, converted)) {
        // Only the first failure of this device is logged, so a clip that fails at every play
        // doesn't flood the log.
        if (!conversionFailureLogged_)
            Log::Write("Cannot convert the sound " + clip->name + ": " + SDL_GetError());
        conversionFailureLogged_ = true;
        return nullptr;
    }
    Mix_Chunk* chunk = converted.chunk;
    converted_.emplace(clip.get(), std::move(converted));
    return chunk;
}

bool SdlAudioDevice::Convert(const AudioClip& clip, Converted& out) const {
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, 1, clip.sampleRate, format_,
                          static_cast<Uint8>(outputChannels_), frequency_) < 0)
        return false;
    size_t bytes = clip.samples.size() * sizeof(int16_t);
    // SDL converts in place, so the buffer must hold the largest stage: 1000 mono samples fill
    // 2000 bytes but need 4000 as stereo at the same rate.
    out.samples.resize(bytes * size_t(std::max(1, cvt.len_mult)));
    std::memcpy(out.samples.data(), clip.samples.data(), bytes);
    cvt.buf = out.samples.data();
    cvt.len = static_cast<int>(bytes);
    if (cvt.needed && SDL_ConvertAudio(&cvt) != 0) return false;
    out.samples.resize(cvt.needed ? size_t(cvt.len_cvt) : bytes);
    if (format_ == AUDIO_S16SYS && outputChannels_ == 2) {
        auto* pcm = reinterpret_cast<int16_t*>(out.samples.data());
        // A full-scale 32767 becomes 8192, which the limiter's make-up of 4 brings back. Other
        // formats get neither step.
        for (size_t i = 0; i < out.samples.size() / sizeof(int16_t); ++i)
            pcm[i] = static_cast<int16_t>(std::lround(pcm[i] * kHeadroom));
    }
    // The chunk points into out.samples without copying. Moving the Converted into the cache keeps
    // that buffer, but resizing it afterwards could leave the chunk dangling.
    out.chunk = Mix_QuickLoad_RAW(out.samples.data(), static_cast<Uint32>(out.samples.size()));
    return out.chunk != nullptr;
}

// A chunk may only go once no channel is reading it.
void SdlAudioDevice::Release(Converted& converted) {
    for (int i = 0; i < channelCount(); ++i) {
        Channel& c = channels_[size_t(i)];
        if (c.chunk != converted.chunk) continue;
        if (Busy(i)) Mix_HaltChannel(i);
        c.voice = 0;
        c.chunk = nullptr;
        c.clip.reset();
    }
    Mix_FreeChunk(converted.chunk);
    converted.chunk = nullptr;
}

void SdlAudioDevice::DropForgottenClips() {
    // Idle channels let go of their clips first, or those clips would not expire. A busy channel
    // keeps its clip alive, so this clean-up doesn't cut off a sounding voice.
    for (int i = 0; i < channelCount(); ++i)
        if (!Busy(i)) channels_[size_t(i)].clip.reset();
    for (auto it = converted_.begin(); it != converted_.end();) {
        if (it->second.clip.expired()) {
            Release(it->second);
            it = converted_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace engine

/*
 * Plays audio sources on a fixed pool of OpenAL voices. Both ways of opening make a device with a
 * current context and hand it to FromDevice, whose constructor call fills the pool. Play then
 * picks a voice, attaches the clip's cached buffer and notes on the steady clock when the clip
 * will end. Those noted times, not OpenAL's own source states, decide which voice is free and when
 * PauseWhenQuiet may pause the device.
 */
#include "engine/app/OpenAlOutput.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <limits>

#include "engine/app/OpenAlExtensions.h"
#include "engine/core/Log.h"

namespace engine {

struct OpenAlOutput::Device {
  ALCdevice* device = nullptr;
  ALCcontext* context = nullptr;
  LPALCDEVICEPAUSESOFT pause = nullptr;  // the pause-device extension, when the library has it
  LPALCDEVICERESUMESOFT resume = nullptr;
  LPALCRENDERSAMPLESSOFT render = nullptr;  // set for a loopback device

  // The context stops being current before it is destroyed, and the device closes last because it
  // cannot close while it still has a context. The null checks let a device that opened only
  // halfway clean up too.
  ~Device() {
    alcMakeContextCurrent(nullptr);
    if (context != nullptr) alcDestroyContext(context);
    if (device != nullptr) alcCloseDevice(device);
  }
};

namespace {

// The audio libraries tell standard error about every device they fail to open while they look for
// one; the one line that matters is the log's.
ALCdevice* OpenQuietly() {
  const int saved = dup(STDERR_FILENO);
  const int nothing = open("/dev/null", O_WRONLY);
  // The redirection holds for the whole process, so it is made only when both descriptors were
  // obtained and standard error can be put back afterwards.
  if (saved >= 0 && nothing >= 0) dup2(nothing, STDERR_FILENO);
  ALCdevice* device = alcOpenDevice(nullptr);
  if (saved >= 0 && nothing >= 0) dup2(saved, STDERR_FILENO);
  if (nothing >= 0) close(nothing);
  if (saved >= 0) close(saved);
  return device;
}

}  // namespace

std::unique_ptr<OpenAlOutput> OpenAlOutput::Open() {
  auto device = std::make_unique<Device>();
  device->device = OpenQuietly();
  if (device->device != nullptr) device->context = alcCreateContext(device->device, nullptr);
  // A device that did not open leaves the context null, so this one test covers all three
  // failures. The context must be current before FromDevice, as the al calls in the constructor
  // act on the current one.
  if (device->context == nullptr || alcMakeContextCurrent(device->context) == ALC_FALSE) {
    Log::Warning("sound: no audio device opens; the game runs silent");
    return nullptr;
  }
  return FromDevice(std::move(device));
}

std::unique_ptr<OpenAlOutput> OpenAlOutput::OpenLoopback(int sampleRate) {
  if (alcIsExtensionPresent(nullptr, "ALC_SOFT_loopback") != ALC_TRUE) return nullptr;
  const auto open = reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
  auto device = std::make_unique<Device>();
  device->device = open != nullptr ? open(nullptr) : nullptr;
  if (device->device == nullptr) return nullptr;
  // Pairs of attribute and value, ended by a zero.
  const ALCint attributes[] = {ALC_FORMAT_CHANNELS_SOFT, ALC_MONO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_SHORT_SOFT,
                               ALC_FREQUENCY, sampleRate, 0};
  device->context = alcCreateContext(device->device, attributes);
  if (device->context == nullptr || alcMakeContextCurrent(device->context) == ALC_FALSE) return nullptr;
  // Set before FromDevice, which takes a non-null render function as the mark of a loopback
  // device.
  device->render = reinterpret_cast<LPALCRENDERSAMPLESSOFT>(alcGetProcAddress(device->device, "alcRenderSamplesSOFT"));
  return FromDevice(std::move(device));
}

std::vector<std::int16_t> OpenAlOutput::Render(int frames) {
  std::vector<std::int16_t> samples;
  if (device_->render == nullptr || frames <= 0) return samples;
  samples.resize(static_cast<std::size_t>(frames));
  // With one 16-bit channel a frame is one sample, so the buffer holds exactly `frames` elements.
  device_->render(device_->device, samples.data(), frames);
  return samples;
}

std::unique_ptr<OpenAlOutput> OpenAlOutput::FromDevice(std::unique_ptr<Device> device) {
  // A loopback device plays only as it is asked to; there is nothing to pause.
  if (device->render == nullptr && alcIsExtensionPresent(device->device, "ALC_SOFT_pause_device") == ALC_TRUE) {
    device->pause = reinterpret_cast<LPALCDEVICEPAUSESOFT>(alcGetProcAddress(device->device, "alcDevicePauseSOFT"));
    device->resume = reinterpret_cast<LPALCDEVICERESUMESOFT>(alcGetProcAddress(device->device, "alcDeviceResumeSOFT"));
  }
  return std::unique_ptr<OpenAlOutput>(new OpenAlOutput(std::move(device)));
}

OpenAlOutput::OpenAlOutput(std::unique_ptr<Device> device) : device_(std::move(device)) {
  for (int index = 0; index < kVoices; ++index) {
    ALuint source = 0;
    alGenSources(1, &source);
    // The pool keeps the voices made so far when the library runs out, so it can be smaller than
    // kVoices or even empty; Play then does nothing. Each voice starts with its end at the
    // present, which makes it free at once.
    if (alGetError() != AL_NO_ERROR) break;
    voices_.push_back({source, nullptr, Clock::now()});
  }
}

OpenAlOutput::~OpenAlOutput() {
  // Sources go before buffers, because OpenAL refuses to delete a buffer still attached to a
  // source. The context is still there for these calls: device_ is destroyed only after this body.
  for (const Voice& voice : voices_) {
    alSourceStop(voice.source);
    alDeleteSources(1, &voice.source);
  }
  for (const auto& [clip, buffer] : buffers_) alDeleteBuffers(1, &buffer.buffer);
}

unsigned OpenAlOutput::BufferOf(const std::shared_ptr<const AudioClip>& clip) {
  // A clip not seen before gets an entry with buffer 0. The entry holds the clip weakly, so the
  // cache does not keep clips alive.
  Buffer& buffer = buffers_[clip.get()];
  // A clip made where a freed one lived is uploaded anew.
  if (buffer.buffer != 0 && buffer.clip.lock() == clip) return buffer.buffer;
  if (buffer.buffer == 0) alGenBuffers(1, &buffer.buffer);
  const auto& samples = clip->samples();
  alBufferData(buffer.buffer, AL_FORMAT_MONO16, samples.data(),
               static_cast<ALsizei>(samples.size() * sizeof(std::int16_t)), clip->sampleRate());
  buffer.clip = clip;
  return buffer.buffer;
}

// Prefers the voice the source already has, so playing again cuts off its own earlier sound, then
// any voice whose clip has ended. With all busy, a voice with 0.2 s left is taken before one with
// 3 s. The pool must not be empty, which Play checks.
OpenAlOutput::Voice& OpenAlOutput::VoiceFor(const AudioSource& source) {
  const Clock::time_point now = Clock::now();
  auto voice = std::find_if(voices_.begin(), voices_.end(), [&](const Voice& v) { return v.owner == &source; });
  if (voice == voices_.end()) {
    voice = std::find_if(voices_.begin(), voices_.end(), [&](const Voice& v) { return v.ends <= now; });
  }
  if (voice == voices_.end()) {
    // Every voice sounds: the one that has least left gives way.
    voice = std::min_element(voices_.begin(), voices_.end(), [](const Voice& a, const Voice& b) { return a.ends < b.ends; });
  }
  return *voice;
}

void OpenAlOutput::Play(const AudioSource& source, const AudioClip& clip, float volume) {
  // The source holds the clip it plays; its shared pointer tells a clip from a later one at the
  // same address.
  if (voices_.empty() || source.clip().get() != &clip || clip.samples().empty() || clip.sampleRate() <= 0) return;
  // PauseWhenQuiet may have paused the device, and a source started on a paused device would not
  // be heard.
  if (paused_ && device_->resume != nullptr) device_->resume(device_->device);
  paused_ = false;
  Voice& voice = VoiceFor(source);
  // OpenAL does not let the buffer of a playing source be changed, so the voice is stopped first.
  alSourceStop(voice.source);
  alSourcei(voice.source, AL_BUFFER, static_cast<ALint>(BufferOf(source.clip())));
  alSourcef(voice.source, AL_GAIN, volume);
  alSourcePlay(voice.source);
  voice.owner = &source;
  voice.ends = Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(clip.length()));
}

void OpenAlOutput::Stop(const AudioSource& source) {
  for (Voice& voice : voices_) {
    if (voice.owner != &source) continue;
    alSourceStop(voice.source);
    voice.owner = nullptr;
    // Ending the voice now frees it for VoiceFor and keeps PauseWhenQuiet from waiting for the
    // rest of the clip.
    voice.ends = Clock::now();
  }
}

double OpenAlOutput::PauseWhenQuiet() {
  const Clock::time_point now = Clock::now();
  // Starting from the present means ended voices cannot move it; if it is still the present after
  // the loop, nothing sounds.
  Clock::time_point last = now;
  for (Voice& voice : voices_) {
    if (voice.ends <= now) voice.owner = nullptr;
    last = std::max(last, voice.ends);
  }
  // With voices ending in 0.3 s and 0.8 s this returns 0.8, and the device stays running until a
  // later call finds them ended.
  if (last > now) return std::chrono::duration<double>(last - now).count();
  if (!paused_ && device_->pause != nullptr) device_->pause(device_->device);
  // Set even where the library cannot pause, so the flag says only that the output is quiet; Play
  // clears it.
  paused_ = true;
  return std::numeric_limits<double>::infinity();
}

}  // namespace engine

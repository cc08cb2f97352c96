/*
 * Queues a short square wave on an SDL audio device that the first bell opens and later bells
 * reuse. A failed open is remembered too, so later bells return at once until close_bell resets
 * the state.
 */
#include "hosts/sdl/sdl_beep.h"

#include <SDL.h>

#include <cstdint>
#include <vector>

namespace vexa::sdl {

namespace {
constexpr int kRate = 22050;
constexpr int kToneHz = 880;
constexpr int kToneMs = 120;
constexpr int16_t kAmplitude = 3000;

SDL_AudioDeviceID g_device = 0;
bool g_tried = false;

bool open_device() {
  if (g_tried) return g_device != 0;
  g_tried = true;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
  SDL_AudioSpec want{};
  want.freq = kRate;
  want.format = AUDIO_S16SYS;
  want.channels = 1;
  want.samples = 1024;
  g_device = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
  if (g_device) SDL_PauseAudioDevice(g_device, 0);
  return g_device != 0;
}
}  // namespace

void sound_bell() {
  if (!open_device()) return;
  std::vector<int16_t> tone(kRate * kToneMs / 1000);
  // Whole-number division gives 22050 / 880 / 2 = 12 samples, so a full wave takes 24 samples,
  // about 919 Hz.
  const int half_period = kRate / kToneHz / 2;
  for (size_t i = 0; i < tone.size(); ++i)
    tone[i] = (static_cast<int>(i) / half_period) % 2 ? kAmplitude : -kAmplitude;
  // Drops what remains of an earlier tone, so quick bells restart the sound instead of piling up.
  SDL_ClearQueuedAudio(g_device);
  SDL_QueueAudio(g_device, tone.data(), static_cast<Uint32>(tone.size() * sizeof(int16_t)));
}

void close_bell() {
  if (g_device) SDL_CloseAudioDevice(g_device);
  g_device = 0;
  g_tried = false;
}

}  // namespace vexa::sdl

/*
 * Plays the bell as a short square wave through SDL's audio queue. The device is opened by the
 * first bell, kept for later ones and given back by close_bell, which run_sdl calls before
 * SDL_Quit.
 */
#include "hosts/sdl/sdl_beep.h"

#include <SDL.h>

#include <cstdint>
#include <cstdio>
#include <vector>

#include "hosts/sdl/quiet_stderr.h"

namespace vexa::sdl {

namespace {
constexpr int kRate = 22050;
constexpr int kToneHz = 880;
constexpr int kToneMs = 120;
constexpr int16_t kAmplitude = 3000;

SDL_AudioDeviceID g_device = 0;
bool g_tried = false;

constexpr int kSamplesPerBuffer = 1024;

// Opens the sound device at the first bell; without one the program says so once, in one
// line, and the bell stays silent.
bool open_device() {
  // A failed open is remembered too, so later bells neither try again nor repeat the message.
  if (g_tried) return g_device != 0;
  g_tried = true;
  {
    QuietStderr quiet;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
      SDL_AudioSpec want{};
      want.freq = kRate;
      want.format = AUDIO_S16SYS;
      want.channels = 1;
      want.samples = kSamplesPerBuffer;
      g_device = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
    }
  }
  if (!g_device) {
    std::fprintf(stderr, "vexa: no sound device (%s): the bell is silent\n", SDL_GetError());
    return false;
  }
  // SDL opens a device paused; without this the queued samples would never play.
  SDL_PauseAudioDevice(g_device, 0);
  return true;
}
}  // namespace

void sound_bell() {
  if (!open_device()) return;
  std::vector<int16_t> tone(kRate * kToneMs / 1000);
  // In whole samples: 22050 / 880 gives 25, halved to 12 samples at each level.
  const int half_period = kRate / kToneHz / 2;
  for (size_t i = 0; i < tone.size(); ++i)
    tone[i] = (static_cast<int>(i) / half_period) % 2 ? kAmplitude : -kAmplitude;
  // Drops what is left of an earlier bell, so quick repeats do not pile up.
  SDL_ClearQueuedAudio(g_device);
  SDL_QueueAudio(g_device, tone.data(), static_cast<Uint32>(tone.size() * sizeof(int16_t)));
}

void close_bell() {
  if (g_device) SDL_CloseAudioDevice(g_device);
  g_device = 0;
  g_tried = false;
}

}  // namespace vexa::sdl

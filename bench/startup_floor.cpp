// The floor of the start-up benchmark: the least a game on SDL does before its first frame.
// Opens video and audio, a window and an accelerated renderer, presents one cleared frame,
// and prints the milliseconds from process start to each step on one line:
//   video MS audio MS window MS first_frame MS
#include <SDL.h>

#include <cstdio>

#include "platform/ProcessClock.h"

int main(int, char**) {
  const double video = [] {
    SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    return msSinceProcessStart();
  }();
  SDL_InitSubSystem(SDL_INIT_AUDIO);
  SDL_AudioSpec want{}, have{};
  want.freq = 44100;
  want.format = AUDIO_S16SYS;
  want.channels = 2;
  want.samples = 1024;
  SDL_AudioDeviceID dev = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
  const double audio = msSinceProcessStart();
  SDL_Window* win = SDL_CreateWindow("floor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1280,
                                     720, SDL_WINDOW_ALLOW_HIGHDPI);
  SDL_Renderer* r =
      win ? SDL_CreateRenderer(win, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC)
          : nullptr;
  if (win && !r) r = SDL_CreateRenderer(win, -1, SDL_RENDERER_SOFTWARE);
  const double window = msSinceProcessStart();
  if (r) {
    SDL_SetRenderDrawColor(r, 18, 22, 40, 255);
    SDL_RenderClear(r);
    SDL_RenderPresent(r);
  }
  const double first = msSinceProcessStart();
  std::printf("video %.1f audio %.1f window %.1f first_frame %.1f\n", video, audio, window, first);
  std::fflush(stdout);
  if (dev) SDL_CloseAudioDevice(dev);
  if (r) SDL_DestroyRenderer(r);
  if (win) SDL_DestroyWindow(win);
  SDL_Quit();
  return r ? 0 : 1;
}

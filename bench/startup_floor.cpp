// The floor of the start-up benchmark: the least a game on SDL does before its first frame.
// Opens video and audio, a window and an accelerated renderer, presents one cleared frame,
// and prints the milliseconds from process start to each step on one line:
//   video MS audio MS window MS first_frame MS
// With `--present-for SECONDS` it then goes on clearing and presenting at 60 frames a second
// (the idle benchmark's floor: the least a game that presents every frame costs), handling
// events, until the time is up or it is asked to quit.
#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/ProcessClock.h"

namespace {

void presentFor(SDL_Renderer* r, double seconds) {
  const Uint64 freq = SDL_GetPerformanceFrequency();
  const Uint64 start = SDL_GetPerformanceCounter();
  Uint64 next = start;
  for (;;) {
    SDL_Event ev;
    while (SDL_PollEvent(&ev))
      if (ev.type == SDL_QUIT) return;
    const Uint64 now = SDL_GetPerformanceCounter();
    if (double(now - start) / double(freq) >= seconds) return;
    SDL_SetRenderDrawColor(r, 18, 22, 40, 255);
    SDL_RenderClear(r);
    SDL_RenderPresent(r);
    // Without vsync (a virtual display) the frame rate is kept by sleeping, as a game does.
    next += freq / 60;
    const Uint64 after = SDL_GetPerformanceCounter();
    if (next > after)
      SDL_Delay(Uint32((next - after) * 1000 / freq));
    else
      next = after;
  }
}

}  // namespace

int main(int argc, char** argv) {
  double presentSeconds = 0;
  if (argc == 3 && std::strcmp(argv[1], "--present-for") == 0) presentSeconds = std::atof(argv[2]);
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
  if (r && presentSeconds > 0) presentFor(r, presentSeconds);
  if (dev) SDL_CloseAudioDevice(dev);
  if (r) SDL_DestroyRenderer(r);
  if (win) SDL_DestroyWindow(win);
  SDL_Quit();
  return r ? 0 : 1;
}

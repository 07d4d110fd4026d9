// Compares two PNGs pixel by pixel: prints the largest channel difference and how many pixels
// differ by more than the tolerance; exits 1 when any does or the sizes differ.
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

// Both images are converted to one 32-bit ARGB layout on load, so main can compare them word by
// word whatever format the PNGs use; a failed read or conversion comes back as null, which main
// tests.
SDL_Surface* load(const char* file) {
  SDL_Surface* raw = IMG_Load(file);
  if (!raw) return nullptr;
  SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(raw);
  return s;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: %s A.png B.png [TOLERANCE]\n", argv[0]);
    return 2;
  }
  // Text that is not a number gives 0, an exact match.
  const int tol = argc > 3 ? std::atoi(argv[3]) : 0;
  SDL_Surface* a = load(argv[1]);
  SDL_Surface* b = load(argv[2]);
  // Status 2 keeps bad input distinct from a real difference, 1.
  if (!a || !b) {
    std::fprintf(stderr, "%s: cannot read %s\n", argv[1], !a ? argv[1] : argv[2]);
    return 2;
  }
  if (a->w != b->w || a->h != b->h) {
    std::printf("%s: sizes differ (%dx%d, %dx%d)\n", argv[1], a->w, a->h, b->w, b->h);
    return 1;
  }
  int worst = 0;
  long over = 0;
  for (int y = 0; y < a->h; ++y) {
    // Pitch is in bytes and may include row padding, so the offset is applied before the cast.
    auto* pa = reinterpret_cast<const std::uint32_t*>(static_cast<std::uint8_t*>(a->pixels) +
                                                      std::ptrdiff_t(y) * a->pitch);
    auto* pb = reinterpret_cast<const std::uint32_t*>(static_cast<std::uint8_t*>(b->pixels) +
                                                      std::ptrdiff_t(y) * b->pitch);
    for (int x = 0; x < a->w; ++x) {
      int d = 0;
      // Shifts 0, 8 and 16 cover blue, green and red; alpha is ignored. 0x102030 against 0x102835
      // gives d = 8.
      for (int s = 0; s < 24; s += 8)
        d = std::max(d, std::abs(int((pa[x] >> s) & 255) - int((pb[x] >> s) & 255)));
      worst = std::max(worst, d);
      // A difference equal to the tolerance passes.
      over += d > tol;
    }
  }
  std::printf("%s: largest difference %d, %ld of %d pixels beyond %d\n", argv[1], worst, over,
              a->w * a->h, tol);
  SDL_FreeSurface(a);
  SDL_FreeSurface(b);
  return over > 0 ? 1 : 0;
}

// Music made a block at a time, as it streams, is the whole loop's render to the sample.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "presentation/MusicTracks.h"

namespace {

TEST(MusicBlocks, OddBlocksAcrossTheLoopPointAreTheWholeRenderBitForBit) {
  constexpr int kSpan = 3 * 44100;  // frames compared, half of them past the loop point
  const int sizes[] = {1237, 4099, 1, 3001, 2048};
  for (const synth::MusicTrack& t : synth::musicTracks()) {
    const std::vector<std::int16_t> whole = t.render();
    ASSERT_EQ(whole.size(), std::size_t(t.frames) * 2) << t.name;
    int from = t.frames - kSpan / 2, mismatched = 0;
    std::vector<std::int16_t> block;
    for (int i = 0, done = 0; done < kSpan; done += sizes[i % 5], ++i) {
      const int n = sizes[i % 5];
      block.assign(std::size_t(n) * 2, 0);
      t.renderBlock(from, n, block.data());
      for (std::size_t k = 0; k < block.size(); ++k)
        mismatched += block[k] != whole[(std::size_t(from) * 2 + k) % whole.size()];
      from = (from + n) % t.frames;
    }
    EXPECT_EQ(mismatched, 0) << t.name;
  }
}

}  // namespace

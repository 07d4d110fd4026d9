// The mixer as the sound card hears it: rendered straight from SoftMixer, no device needed.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <future>
#include <thread>
#include <vector>

#include "platform/Audio.h"
#include "platform/AudioLimiter.h"
#include "platform/SoftMixer.h"
#include "platform/TruePeak.h"

namespace {

using tw::ClipPtr;
using namespace std::chrono_literals;

constexpr int kRate = 44100;

ClipPtr constantClip(float seconds, std::int16_t value) {
  return std::make_shared<tw::AudioClip>(
      "dc", std::vector<std::int16_t>(std::size_t(seconds * kRate) * 2, value));
}

// A clip whose every frame differs, so two copies out of step cannot add up to it.
ClipPtr rampClip(int frames) {
  std::vector<std::int16_t> s(std::size_t(frames) * 2);
  for (int i = 0; i < frames; ++i)
    s[2 * std::size_t(i)] = s[2 * std::size_t(i) + 1] = std::int16_t((i * 37) % 20000 - 10000);
  return std::make_shared<tw::AudioClip>("ramp", std::move(s));
}

// Left channel of the next `frames` frames.
std::vector<int> renderLeft(tw::SoftMixer& mixer, int frames) {
  std::vector<std::int16_t> out(std::size_t(frames) * 2);
  mixer.render(out.data(), frames);
  std::vector<int> left(static_cast<std::size_t>(frames));
  for (int i = 0; i < frames; ++i) left[std::size_t(i)] = out[2 * std::size_t(i)];
  return left;
}

// Polls for up to two seconds for what the mixer's worker does on its own thread.
template <class Pred>
bool eventually(Pred pred) {
  for (int i = 0; i < 2000 && !pred(); ++i) std::this_thread::sleep_for(1ms);
  return pred();
}

int maxStep(const std::vector<int>& v) {
  int m = 0;
  for (std::size_t i = 1; i < v.size(); ++i) m = std::max(m, std::abs(v[i] - v[i - 1]));
  return m;
}

// Frames until the signal first stays within `tolerance` of `target`.
int settleFrames(const std::vector<int>& v, int target, int tolerance) {
  for (std::size_t i = v.size(); i-- > 0;) {
    if (std::abs(v[i] - target) > tolerance) return int(i) + 1;
  }
  return 0;
}

TEST(SoftMixer, StartStopAndVolumeStepsAreShortFadesNotJumps) {
  tw::SoftMixer mixer(kRate);
  auto source = mixer.createSource();
  source->setClip(constantClip(1.0f, 16000));
  source->setLoop(true);

  struct Step {
    const char* what;
    void (*act)(tw::AudioSource&);
    int target;  // the level it settles at, before the limiter's ceiling
  };
  const Step steps[] = {
      {"start", [](tw::AudioSource& s) { s.play(); }, 16000},
      {"volume step", [](tw::AudioSource& s) { s.setVolume(0.25f); }, 4000},
      {"mute", [](tw::AudioSource& s) { s.setMute(true); }, 0},
      {"unmute", [](tw::AudioSource& s) { s.setMute(false); }, 4000},
      {"stop", [](tw::AudioSource& s) { s.stop(); }, 0},
  };
  renderLeft(mixer, 256);
  for (const Step& step : steps) {
    step.act(*source);
    const auto out = renderLeft(mixer, kRate / 10);
    const double settled = settleFrames(out, step.target, 2) / double(kRate);
    EXPECT_GE(settled, 0.02) << step.what;
    EXPECT_LE(settled, 0.05) << step.what;
    EXPECT_LE(maxStep(out), 16000 / 800) << step.what;  // at least 800 steps for full scale
  }
  EXPECT_FALSE(source->isPlaying());
}

TEST(SoftMixer, CrossFadeBetweenTracksStartedTogetherStaysInStep) {
  tw::SoftMixer mixer(kRate);
  const ClipPtr clip = rampClip(kRate / 4);
  auto a = mixer.createSource();
  auto b = mixer.createSource();
  for (auto* s : {a.get(), b.get()}) {
    s->setClip(clip);
    s->setLoop(true);
  }
  b->setVolume(0);
  std::array<tw::AudioSource* const, 2> both{a.get(), b.get()};
  mixer.playTogether(both);
  renderLeft(mixer, kRate / 10);  // past the start fade
  a->fadeVolume(0, 0.75f);
  b->fadeVolume(1, 0.75f);
  EXPECT_EQ(a->volume(), 0.0f);  // the state reads the new value at once
  EXPECT_EQ(b->volume(), 1.0f);

  // In step, the two halves of the fade always add up to the clip itself (the limiter runs
  // 64 frames behind).
  const int frames = kRate;
  const auto out = renderLeft(mixer, frames);
  const int start = kRate / 10 - tw::AudioLimiter::kLookahead;
  const auto& s = clip->samples();
  int worst = 0;
  for (int i = 0; i < frames; ++i) {
    const int expect = s[2 * std::size_t((start + i) % int(clip->frames()))];
    worst = std::max(worst, std::abs(out[std::size_t(i)] - expect));
  }
  EXPECT_LE(worst, 2);
  EXPECT_TRUE(a->isPlaying() && b->isPlaying());
}

// The same clip started again while its last start is fresh comes in lower, and keeps that
// share through a volume change; another clip, or the same one later, adds in full.
TEST(SoftMixer, SameClipAgainWithinTheRepeatWindowPlaysLower) {
  constexpr int kLevel = 4000;
  const int window = int(tw::SoftMixer::kRepeatWindow * kRate);
  struct Case {
    const char* what;
    int gap;  // frames between the two starts
    bool sameClip;
    double second;  // the second copy's share of the first
  };
  const Case cases[] = {{"at once", 0, true, tw::SoftMixer::kRepeatGain},
                        {"inside the window", window - 200, true, tw::SoftMixer::kRepeatGain},
                        {"after the window", window + 200, true, 1.0},
                        {"another clip", 300, false, 1.0}};
  for (const Case& c : cases) {
    tw::SoftMixer mixer(kRate);
    auto fx = mixer.createSource();
    const ClipPtr first = constantClip(1.0f, kLevel);
    fx->playOneShot(first);
    if (c.gap) renderLeft(mixer, c.gap);
    fx->playOneShot(c.sameClip ? first : constantClip(1.0f, kLevel));
    EXPECT_NEAR(renderLeft(mixer, 100).back(), kLevel * (1 + c.second), 2) << c.what;
    fx->setVolume(0.5f);
    EXPECT_NEAR(renderLeft(mixer, 4000).back(), 0.5 * kLevel * (1 + c.second), 2) << c.what;
  }
}

TEST(SoftMixer, LoudestPossibleSumStaysUnderTheCeiling) {
  tw::SoftMixer mixer(kRate);
  auto music = mixer.createSource();
  music->setClip(constantClip(1.0f, 30000));
  music->setLoop(true);
  music->play();
  auto fx = mixer.createSource();
  for (int i = 0; i < 6; ++i) fx->playOneShot(constantClip(0.5f, 32767));
  std::vector<std::int16_t> out(std::size_t(kRate) * 2);
  mixer.render(out.data(), kRate);
  int peak = 0;
  for (auto v : out) peak = std::max(peak, std::abs(int(v)));
  EXPECT_LE(20 * std::log10(peak / 32768.0), -1.0);
  EXPECT_GT(peak, 28000);  // limited, not muted
}

// A quarter-rate sine sampled 45 degrees off its crests: every sample is at 0.71 of the wave's
// height, so a sample-peak limiter lets it through while the wave a converter rebuilds goes
// past full scale.
std::vector<std::int16_t> offCrestSine(float height, int frames) {
  std::vector<std::int16_t> s(std::size_t(frames) * 2);
  for (int i = 0; i < frames; ++i) {
    const float v = height * std::sin(1.5707963f * float(i) + 0.7853982f);
    s[2 * std::size_t(i)] = s[2 * std::size_t(i) + 1] = std::int16_t(std::lround(v * 32767));
  }
  return s;
}

std::vector<float> toFloat(const std::vector<std::int16_t>& s) {
  std::vector<float> f(s.size());
  for (std::size_t i = 0; i < s.size(); ++i) f[i] = float(s[i]) / 32768.0f;
  return f;
}

TEST(TruePeak, ReadsTheWaveBetweenTheSamples) {
  const struct {
    float height;
    double expect;  // dBTP
  } cases[] = {{1.0f, 0.0}, {0.5f, -6.02}, {1.25f, 1.94}};
  for (auto c : cases) {
    const auto f = toFloat(offCrestSine(std::min(c.height, 1.0f), 4410));
    // Heights past full scale cannot be held in samples: scale the floats instead.
    std::vector<float> g(f);
    for (float& v : g) v *= c.height / std::min(c.height, 1.0f);
    EXPECT_NEAR(tw::truePeakDb(g, 2), c.expect, 0.3) << c.height;
  }
  EXPECT_EQ(tw::truePeakDb(std::vector<float>(100, 0.0f)), -200);
}

TEST(SoftMixer, LimiterHoldsTheTruePeakNotOnlyTheSamples) {
  tw::SoftMixer mixer(kRate);
  auto a = mixer.createSource(), b = mixer.createSource();
  // Two copies at 0.62 of full scale: samples at 0.88, the wave at 1.24 (+1.9 dBTP).
  const auto clip = std::make_shared<tw::AudioClip>("offCrest", offCrestSine(0.62f, kRate));
  a->setClip(clip);
  b->setClip(clip);
  std::array<tw::AudioSource* const, 2> both{a.get(), b.get()};
  mixer.playTogether(both);
  std::vector<std::int16_t> out(std::size_t(kRate) * 2);
  mixer.render(out.data(), kRate);
  EXPECT_LE(tw::truePeakDb(toFloat(out), 2), -1.0);
  EXPECT_GT(tw::truePeakDb(toFloat(out), 2), -2.0);  // limited, not muted
  EXPECT_GT(mixer.takeLimiterReading().reductionDb, 2.5);
  // Idle again once the sound has gone: nothing quiet is touched.
  a->stop();
  b->stop();
  mixer.render(out.data(), kRate);
  mixer.takeLimiterReading();
  mixer.render(out.data(), kRate);
  EXPECT_LT(mixer.takeLimiterReading().reductionDb, 0.01);
}

TEST(SoftMixer, TracksNotMadeYetStartTogetherOnceMadeWithoutHoldingTheGameUp) {
  tw::SoftMixer mixer(kRate);
  const ClipPtr made = rampClip(kRate / 4);
  std::promise<void> release;
  std::shared_future<void> released = release.get_future().share();
  auto lazy = std::make_shared<tw::AudioClip>("slow", made->frames(), [&, released] {
    released.wait();  // a track still being synthesised
    return made->samples();
  });
  mixer.prepare({});
  auto a = mixer.createSource();
  auto b = mixer.createSource();
  a->setClip(made);
  b->setClip(lazy);
  for (auto* s : {a.get(), b.get()}) {
    s->setLoop(true);
    s->setVolume(0.5f);
  }
  std::array<tw::AudioSource* const, 2> both{a.get(), b.get()};
  mixer.playTogether(both);  // returns while "slow" is still being made
  EXPECT_TRUE(a->isPlaying() && b->isPlaying());
  const auto before = renderLeft(mixer, 2048);
  EXPECT_TRUE(std::ranges::all_of(before, [](int v) { return v == 0; }));  // neither alone

  release.set_value();
  ASSERT_TRUE(eventually([&] { return lazy->made(); }));
  // Both from their first frame, in step: the two halves add up to the clip.
  const auto out = renderLeft(mixer, kRate / 2);
  const auto& s = made->samples();
  int worst = 0;
  for (int i = kRate / 10; i < kRate / 2; ++i) {
    const int expect = s[2 * std::size_t((i - tw::AudioLimiter::kLookahead) % int(made->frames()))];
    worst = std::max(worst, std::abs(out[std::size_t(i)] - expect));
  }
  EXPECT_LE(worst, 2);
}

TEST(SoftMixer, TrackStartedSilentIsMadeOnlyWhenRaisedAndJoinsInStep) {
  tw::SoftMixer mixer(kRate);
  const ClipPtr made = rampClip(kRate / 4);
  std::atomic<int> makes{0};
  auto lazy = std::make_shared<tw::AudioClip>("quiet", made->frames(), [&] {
    ++makes;
    return made->samples();
  });
  mixer.prepare({});
  auto heard = mixer.createSource();
  auto quiet = mixer.createSource();
  heard->setClip(made);
  quiet->setClip(lazy);
  for (auto* s : {heard.get(), quiet.get()}) s->setLoop(true);
  quiet->setVolume(0);
  std::array<tw::AudioSource* const, 2> both{heard.get(), quiet.get()};
  mixer.playTogether(both);
  int rendered = 0;
  for (int i = 0; i < 10; ++i, rendered += 4410) renderLeft(mixer, 4410);
  // The worker makes what it is asked for in turn: once a clip asked for after these renders
  // is made, a request for the silent track would have been served before it.
  auto after =
      std::make_shared<tw::AudioClip>("after", made->frames(), [&] { return made->samples(); });
  mixer.prepare({after});
  ASSERT_TRUE(eventually([&] { return after->made(); }));
  EXPECT_EQ(makes.load(), 0);
  EXPECT_TRUE(quiet->isPlaying());

  heard->fadeVolume(0, 0.1f);
  quiet->fadeVolume(1, 0.1f);
  ASSERT_TRUE(eventually([&] { return lazy->made(); }));
  renderLeft(mixer, kRate / 2);  // both fades done
  rendered += kRate / 2;
  // Only the raised track is heard now, at the place it kept: the clip itself, in step.
  const auto out = renderLeft(mixer, kRate / 4);
  const auto& s = made->samples();
  int worst = 0;
  for (int i = 0; i < kRate / 4; ++i) {
    const int at = (rendered + i - tw::AudioLimiter::kLookahead) % int(made->frames());
    worst = std::max(worst, std::abs(out[std::size_t(i)] - s[2 * std::size_t(at)]));
  }
  EXPECT_LE(worst, 2);
  EXPECT_EQ(makes.load(), 1);
}

// A clip like `source` that can only be streamed: making it whole counts in `wholes`; `made`
// counts the frames its blocks have made.
ClipPtr streamedClip(const ClipPtr& source, std::atomic<int>& wholes, std::atomic<long>& made) {
  return std::make_shared<tw::AudioClip>(
      "streamed", source->frames(),
      [&wholes, source] {
        ++wholes;
        return source->samples();
      },
      [source, &made](std::size_t from, int count, std::int16_t* out) {
        const auto& s = source->samples();
        for (int i = 0; i < count; ++i) {
          const std::size_t at = (from + std::size_t(i)) % source->frames() * 2;
          out[2 * i] = s[at];
          out[2 * i + 1] = s[at + 1];
        }
        made += count;
      });
}

// A stream to be heard: the frames its blocks have made, from its voice's frame `from` on.
struct Heard {
  const std::atomic<long>& made;
  long from;
};

// Renders like the sound card, each part once the worker has made what the heard streams
// play in it; `played` counts the frames rendered since the streams started.
std::vector<int> renderPaced(tw::SoftMixer& mixer, int frames, long& played,
                             const std::vector<Heard>& heard) {
  std::vector<int> out;
  for (int done = 0; done < frames; done += 1024) {
    const int n = std::min(1024, frames - done);
    EXPECT_TRUE(eventually([&] {
      return std::ranges::all_of(heard,
                                 [&](const Heard& h) { return h.from + h.made >= played + n; });
    })) << "the worker fell behind at frame "
        << played;
    const auto part = renderLeft(mixer, n);
    played += n;
    out.insert(out.end(), part.begin(), part.end());
  }
  return out;
}

TEST(SoftMixer, StreamedTracksPlayTheirSamplesInStepWithoutEverBeingHeldWhole) {
  tw::SoftMixer mixer(kRate);
  const ClipPtr source = rampClip(kRate / 4);
  std::atomic<int> wholes{0};
  std::atomic<long> heardMade{0}, quietMade{0};
  mixer.prepare({});
  auto heard = mixer.createSource();
  auto quiet = mixer.createSource();
  heard->setClip(streamedClip(source, wholes, heardMade));
  quiet->setClip(streamedClip(source, wholes, quietMade));
  for (auto* s : {heard.get(), quiet.get()}) s->setLoop(true);
  quiet->setVolume(0);
  std::array<tw::AudioSource* const, 2> both{heard.get(), quiet.get()};
  mixer.playTogether(both);
  long played = 0;
  const auto& s = source->samples();
  auto worstFrom = [&](const std::vector<int>& out, int from, int skip) {
    int worst = 0;
    for (int i = skip; i < int(out.size()); ++i) {
      const int at = (from + i - tw::AudioLimiter::kLookahead) % int(source->frames());
      worst = std::max(worst, std::abs(out[std::size_t(i)] - s[2 * std::size_t(at)]));
    }
    return worst;
  };
  // From its first frame, across the loop point (past the start fade and the limiter's delay).
  EXPECT_LE(worstFrom(renderPaced(mixer, kRate / 2, played, {{heardMade, 0}}), 0, kRate / 20), 2);
  EXPECT_EQ(quietMade.load(), 0);  // not heard, not made

  heard->fadeVolume(0, 0.1f);
  quiet->fadeVolume(1, 0.1f);
  const std::vector<Heard> raised = {{quietMade, played}};
  renderPaced(mixer, kRate / 2, played, raised);
  // Only the raised track now, at the place it kept while silent.
  EXPECT_LE(worstFrom(renderPaced(mixer, kRate / 4, played, raised), kRate, 0), 2);
  EXPECT_TRUE(heard->isPlaying() && quiet->isPlaying());
  EXPECT_EQ(wholes.load(), 0);
}

// A one-channel clip is heard exactly as the stereo clip with both sides equal: through
// start and volume fades, a fade-out, one-shots layered over a loop, a clip at another rate
// (played between frames) and the limiter holding a sum past full scale.
TEST(SoftMixer, MonoClipMixesBitForBitAsTheEqualStereoClip) {
  struct Case {
    const char* what;
    int clipRate;
    float volume;  // the loud ones drive the limiter
  };
  const Case cases[] = {{"at the mixer's rate", kRate, 0.6f},
                        {"at another rate", 32000, 0.6f},
                        {"into the limiter", kRate, 1.0f}};
  for (const Case& c : cases) {
    const int frames = 7919;
    std::vector<std::int16_t> mono(static_cast<std::size_t>(frames)),
        stereo(std::size_t(frames) * 2);
    for (int i = 0; i < frames; ++i) {
      const auto v = std::int16_t(std::lround(30000 * std::sin(i * 0.05) * std::sin(i * 0.0007)));
      mono[std::size_t(i)] = stereo[2 * std::size_t(i)] = stereo[2 * std::size_t(i) + 1] = v;
    }
    auto render = [&](int channels) {
      const ClipPtr clip = std::make_shared<tw::AudioClip>("tone", channels == 1 ? mono : stereo,
                                                           c.clipRate, channels);
      EXPECT_EQ(clip->frames(), std::size_t(frames)) << c.what;
      tw::SoftMixer mixer(kRate);
      auto loop = mixer.createSource();
      auto shots = mixer.createSource();
      loop->setClip(clip);
      loop->setLoop(true);
      loop->setVolume(c.volume);
      loop->play();
      std::vector<std::int16_t> out(std::size_t(kRate) * 2 * 2);
      std::int16_t* at = out.data();
      auto run = [&](int n) {
        mixer.render(at, n);
        at += std::size_t(n) * 2;
      };
      run(3000);
      shots->playOneShot(clip);
      run(1500);
      shots->playOneShot(clip);
      loop->fadeVolume(0.2f, 0.25f);
      run(12000);
      loop->setVolume(c.volume);
      run(20000);
      loop->fadeOut(0.3f);
      run(kRate * 2 - 36500);
      return out;
    };
    EXPECT_EQ(render(1), render(2)) << c.what;
  }
}

TEST(SoftMixer, SourcesOutlivingTheMixerKeepTheirState) {
  auto mixer = std::make_unique<tw::SoftMixer>(kRate);
  auto s = mixer->createSource();
  s->setClip(constantClip(0.2f, 1000));
  s->setVolume(0.5f);
  s->play();
  EXPECT_TRUE(s->isPlaying());
  mixer.reset();
  EXPECT_FALSE(s->isPlaying());
  EXPECT_EQ(s->volume(), 0.5f);
  s->play();  // harmless
}

TEST(AudioClip, MadeOnceOnFirstUseAndKeepsItsPromisedLength) {
  int calls = 0;
  tw::AudioClip lazy("lazy", 10, [&] {
    ++calls;
    return std::vector<std::int16_t>(8, 5);  // two frames short
  });
  EXPECT_FALSE(lazy.made());
  EXPECT_FLOAT_EQ(lazy.seconds(), 10.0f / 44100.0f);
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(lazy.samples().size(), 20u);
  EXPECT_EQ(lazy.samples().size(), 20u);
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(lazy.made());
}

}  // namespace

#include "platform/SoftMixer.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <deque>
#include <mutex>

#include "platform/Log.h"

namespace tw {

namespace {

constexpr std::uint64_t kOne = std::uint64_t(1) << 32;  // one clip frame in 32.32 fixed point
constexpr std::size_t kMaxVoices = 48;
constexpr int kChunk = 1024;  // frames mixed per pass

// A streamed clip's samples for one voice: made a block at a time on the worker, a little
// ahead of where the voice plays and only while it is heard, so the whole clip is never
// held. Frames count from the voice's start; its frame f is the clip's frame f % length.
struct Feed {
  static constexpr int kBlock = 2048;
  static constexpr std::uint64_t kRing = std::uint64_t(kBlock) * 8;  // 0.37 s ahead

  explicit Feed(ClipPtr c) : clip(std::move(c)) {}

  ClipPtr clip;
  std::mutex m;  // over ring, begin and end
  // Made with the first block: a layer started silent in step with others (the fight tracks
  // under the map's) holds nothing until it is heard.
  std::vector<std::int16_t> ring;
  std::uint64_t begin = 0, end = 0;  // the voice's next frame; made up to here
  std::atomic<bool> heard{false};
  std::vector<std::int16_t> block;  // the worker's

  bool ready() {
    std::lock_guard g(m);
    return end > begin;
  }
  // The worker's step: makes the next block if heard and there is room; true if it did.
  bool fill() {
    std::uint64_t at = 0;
    {
      std::lock_guard g(m);
      end = std::max(end, begin);  // fell behind, or was silent: go on from the voice
      if (!heard.load() || end - begin + kBlock > kRing) return false;
      at = end;
    }
    block.resize(std::size_t(kBlock) * 2);
    clip->renderBlock(std::size_t(at % clip->frames()), kBlock, block.data());
    std::lock_guard g(m);
    ring.resize(std::size_t(kRing) * 2);
    // Into the ring, wrapping at its end (a block starts wherever the voice was).
    const std::size_t head = std::size_t(at % kRing) * 2;
    const std::size_t first = std::min(block.size(), ring.size() - head);
    std::copy_n(block.begin(), first, ring.begin() + std::ptrdiff_t(head));
    std::copy(block.begin() + std::ptrdiff_t(first), block.end(), ring.begin());
    end = at + kBlock;
    return true;
  }
};

}  // namespace

// Everything the audio thread reads, behind one lock that the game's thread holds only for
// a few assignments at a time.
class MixCore {
 public:
  explicit MixCore(int rate) : rate_(rate), limiter_(rate), mix_(std::size_t(kChunk) * 2) {}

  std::recursive_mutex lock;

  struct Start {
    const void* owner;
    bool main;
    ClipPtr clip;
    bool loop;
    float gain;
    float fadeIn;  // seconds; 0 starts at full gain
  };

  // Adds a voice; a main voice replaces the owner's previous one, which fades out. A main
  // clip not made yet, while the worker makes clips, is asked for at the head of its queue
  // and the voice waits, silent, until it is there; everything else is made here and now.
  // Such a voice started silent asks for nothing: it keeps time without its samples until it
  // is to be heard, so a track started in step with others but never raised is never made.
  // A clip that streams is not made at all: the worker makes its voice's blocks as it plays.
  std::uint64_t start(const Start& s) {
    const std::uint64_t step =
        std::uint64_t(std::llround(double(s.clip->sampleRate) / rate_ * double(kOne)));
    const bool stream = s.main && !s.clip->made() && preparing_.load() && s.clip->streams() &&
                        step == kOne && s.clip->channels == 2 &&
                        s.clip->frames() >= std::size_t(Feed::kBlock);
    const bool unmade = s.main && !s.clip->made() && preparing_.load() && !stream;
    const bool keepTime = unmade && s.gain <= 0;
    const bool wait = unmade && !keepTime;
    if (wait) want(s.clip, true);
    const std::int16_t* pcm = unmade || stream ? nullptr : s.clip->samples().data();
    std::lock_guard g(lock);
    if (s.main) end(s.owner, true, kStop);
    if (voices_.size() >= kMaxVoices) dropOldestOneShot();
    Voice v;
    // The same clip again while its last start is still fresh is heard as part of it, a
    // little lower: a flurry of dice lands as one clatter, and two starts at once do not
    // double up.
    const std::uint64_t fresh =
        std::uint64_t(SoftMixer::kRepeatWindow * float(s.clip->sampleRate)) * kOne;
    if (!s.main && std::any_of(voices_.begin(), voices_.end(), [&](const Voice& o) {
          return !o.main && o.clip == s.clip && o.pos < fresh;
        })) {
      v.scale = SoftMixer::kRepeatGain;
    }
    v.id = ++lastId_;
    v.group = group_ ? group_ : v.id;
    // A group begins as one, on the next mixing step; a stream heard from its first block.
    v.waiting = wait || group_ != 0 || (stream && s.gain > 0);
    v.keepingTime = keepTime;
    if (stream) {
      v.feed = std::make_shared<Feed>(s.clip);
      v.feed->heard = s.gain > 0;
      std::lock_guard w(wantLock_);
      feeds_.push_back(v.feed);
      poked_ = true;
      wantCv_.notify_one();
    }
    v.owner = s.owner;
    v.main = s.main;
    v.clip = s.clip;
    v.pcm = pcm;
    v.frames = s.clip->frames();
    v.channels = std::max(1, s.clip->channels);
    v.step = step;
    v.loop = s.loop;
    v.target = s.gain * v.scale;
    v.gain = s.fadeIn > 0 ? 0.0f : v.target;
    v.rate = ramp(v.gain, v.target, s.fadeIn);
    if (v.frames == 0 || v.step == 0 || (!unmade && !stream && !pcm)) return 0;
    voices_.push_back(std::move(v));
    return lastId_;
  }

  // Voices started between these two wait for each other: none begins before all can.
  void beginGroup() {
    lock.lock();
    group_ = ++lastId_;
  }
  void endGroup() {
    group_ = 0;
    lock.unlock();
  }
  bool preparing() const { return preparing_.load(); }

  // The worker's queue of clips to make.
  void want(ClipPtr clip, bool urgent) {
    std::lock_guard g(wantLock_);
    if (urgent) {
      wanted_.push_front(std::move(clip));
    } else {
      wanted_.push_back(std::move(clip));
    }
    wantCv_.notify_one();
  }
  void setPreparing(bool on) { preparing_ = on; }
  // Keeps the heard streams ahead and makes wanted clips, until told to stop.
  void work(const std::atomic<bool>& stop) {
    while (!stop.load()) {
      std::vector<std::shared_ptr<Feed>> feeds;
      {
        std::lock_guard g(wantLock_);
        std::erase_if(feeds_, [](const std::weak_ptr<Feed>& f) { return f.expired(); });
        for (auto& f : feeds_)
          if (auto live = f.lock()) feeds.push_back(std::move(live));
      }
      bool made = false;
      for (auto& f : feeds) made |= f->fill();
      if (made) continue;
      feeds.clear();
      ClipPtr next;
      {
        std::unique_lock g(wantLock_);
        wantCv_.wait_for(g, std::chrono::milliseconds(10),
                         [&] { return !wanted_.empty() || poked_; });
        poked_ = false;
        if (wanted_.empty()) continue;
        next = std::move(wanted_.front());
        wanted_.pop_front();
      }
      if (next) next->samples();
    }
  }

  // Fades the owner's voices (only the main one, or all) out and lets them go.
  void end(const void* owner, bool mainOnly, float seconds) {
    std::lock_guard g(lock);
    for (Voice& v : voices_) {
      if (v.owner != owner || (mainOnly && !v.main) || v.ending) continue;
      v.ending = true;
      v.target = 0;
      v.rate = ramp(v.gain, 0, seconds);
    }
  }
  // The owner is gone: its voices fade out without it.
  void forget(const void* owner) {
    std::lock_guard g(lock);
    end(owner, false, kStop);
    for (Voice& v : voices_) {
      if (v.owner == owner) v.owner = nullptr;
    }
  }

  void retarget(const void* owner, float gain, float seconds) {
    std::lock_guard g(lock);
    for (Voice& v : voices_) {
      if (v.owner != owner || v.ending) continue;
      v.target = gain * v.scale;
      v.rate = ramp(v.gain, v.target, seconds);
      if (v.feed) {
        v.feed->heard = v.feed->heard || gain > 0;
        poke();
      }
      if (v.keepingTime && gain > 0) {
        // To be heard now: its clip goes to the head of the worker's queue and the voice
        // joins at the place it kept, its fade heard in full once the samples are there.
        v.keepingTime = false;
        want(v.clip, true);
      }
    }
  }

  void setLoop(std::uint64_t id, bool loop) {
    std::lock_guard g(lock);
    if (Voice* v = find(id)) v->loop = loop;
  }

  bool active(std::uint64_t id) {
    std::lock_guard g(lock);
    const Voice* v = find(id);
    return v && !v->ending;
  }

  void render(std::int16_t* out, int frames) {
    std::lock_guard g(lock);
    startWaiting();
    for (Voice& v : voices_) {
      if (!v.pcm && !v.feed && !v.waiting && !v.keepingTime && v.clip->made()) {
        v.pcm = v.clip->samples().data();  // made: returns at once
      }
    }
    while (frames > 0) {
      const int n = std::min(frames, kChunk);
      std::fill_n(mix_.begin(), std::size_t(n) * 2, 0.0f);
      for (Voice& v : voices_) mixVoice(v, n);
      std::erase_if(voices_, [](const Voice& v) { return v.done || (v.ending && v.gain <= 0); });
      limiter_.process(mix_.data(), out, n);
      out += std::size_t(n) * 2;
      frames -= n;
    }
  }

  AudioLimiter::Reading takeLimiterReading() {
    std::lock_guard g(lock);
    return limiter_.takeReading();
  }

  static constexpr float kStop = SoftMixer::kEdgeFade;

 private:
  struct Voice {
    std::uint64_t id = 0, group = 0;
    bool waiting = false;        // its clip is still being made, or its group has not begun
    bool keepingTime = false;    // silent, its clip not asked for; pcm is null meanwhile
    std::shared_ptr<Feed> feed;  // a streamed clip's blocks; pcm stays null
    std::uint64_t played = 0;    // frames, for the feed
    const void* owner = nullptr;
    bool main = false;
    ClipPtr clip;  // keeps the samples alive while they play
    const std::int16_t* pcm = nullptr;
    std::size_t frames = 0;
    int channels = 2;
    std::uint64_t pos = 0, step = kOne;
    bool loop = false;
    float gain = 0, target = 0, rate = 0;  // gain moves toward target by rate per frame
    float scale = 1;                       // of the source's gain: below 1 for a repeat
    bool ending = false, done = false;
  };

  float ramp(float from, float to, float seconds) const {
    const float frames = std::max(1.0f, seconds * float(rate_));
    return std::abs(to - from) / frames;
  }

  Voice* find(std::uint64_t id) {
    if (id == 0) return nullptr;
    for (Voice& v : voices_) {
      if (v.id == id) return &v;
    }
    return nullptr;
  }

  void dropOldestOneShot() {
    auto it = std::find_if(voices_.begin(), voices_.end(), [](const Voice& v) { return !v.main; });
    if (it != voices_.end()) voices_.erase(it);
  }

  // Waiting voices begin together once every clip of their group that is to be heard is
  // made; the others keep time from there. A group none of which is heard yet waits for
  // one to be raised, so the track first heard starts at its beginning.
  void startWaiting() {
    auto heard = [](const Voice& w) { return !w.keepingTime && !(w.feed && w.target <= 0); };
    auto ready = [](const Voice& w) { return w.feed ? w.feed->ready() : w.clip->made(); };
    for (Voice& v : voices_) {
      if (!v.waiting || !heard(v) || !ready(v)) continue;
      const bool all = std::none_of(voices_.begin(), voices_.end(), [&](const Voice& w) {
        return w.waiting && w.group == v.group && heard(w) && !ready(w);
      });
      if (!all) continue;
      for (Voice& w : voices_) {
        if (!w.waiting || w.group != v.group) continue;
        if (!w.keepingTime && !w.feed) w.pcm = w.clip->samples().data();  // made: at once
        w.waiting = false;
      }
    }
  }

  void poke() {
    std::lock_guard g(wantLock_);
    poked_ = true;
    wantCv_.notify_one();
  }

  // A streamed voice: its feed's frames, silence where the worker has not made them yet.
  void mixFeed(Voice& v, int n) {
    constexpr float kScale = 1.0f / 32768.0f;
    Feed& f = *v.feed;
    const std::uint64_t end = std::uint64_t(v.frames) * kOne;
    float* out = mix_.data();
    std::lock_guard g(f.m);
    for (int i = 0; i < n; ++i) {
      if (v.pos >= end) {
        if (!v.loop) {
          v.done = true;
          break;
        }
        v.pos -= end;
      }
      if (v.gain != v.target) {
        v.gain = v.gain < v.target ? std::min(v.target, v.gain + v.rate)
                                   : std::max(v.target, v.gain - v.rate);
      }
      const std::uint64_t at = v.played++;
      if (at >= f.begin && at < f.end) {
        const std::int16_t* s = f.ring.data() + (at % Feed::kRing) * 2;
        const float gn = v.gain * kScale;
        out[2 * i] += float(s[0]) * gn;
        out[2 * i + 1] += float(s[1]) * gn;
      }
      v.pos += v.step;
    }
    f.begin = v.played;
  }

  void mixVoice(Voice& v, int n) {
    if (v.feed) v.feed->heard = v.target > 0 || v.gain > 0;
    if (v.waiting) return;
    if (v.feed) return mixFeed(v, n);
    constexpr float kScale = 1.0f / 32768.0f;
    const std::size_t ch = std::size_t(v.channels);
    const std::uint64_t end = std::uint64_t(v.frames) * kOne;
    if (!v.pcm) {
      // No samples yet: only the place moves on, and the gain holds until they are there.
      v.pos += v.step * std::uint64_t(n);
      if (v.pos >= end) {
        if (!v.loop) {
          v.done = true;
          return;
        }
        v.pos %= end;
      }
      return;
    }
    float* out = mix_.data();
    for (int i = 0; i < n; ++i) {
      if (v.pos >= end) {
        if (!v.loop) {
          v.done = true;
          return;
        }
        v.pos -= end;
      }
      if (v.gain != v.target) {
        v.gain = v.gain < v.target ? std::min(v.target, v.gain + v.rate)
                                   : std::max(v.target, v.gain - v.rate);
      }
      const std::size_t at = std::size_t(v.pos >> 32);
      const std::int16_t* s = v.pcm + at * ch;
      float l = float(s[0]), r = float(ch > 1 ? s[1] : s[0]);
      if (const std::uint64_t frac = v.pos & (kOne - 1)) {
        // Between two frames (a clip at another rate): straight-line between them.
        const std::size_t next = at + 1 < v.frames ? at + 1 : (v.loop ? 0 : at);
        const std::int16_t* t = v.pcm + next * ch;
        const float f = float(double(frac) / double(kOne));
        l += (float(t[0]) - l) * f;
        r += (float(ch > 1 ? t[1] : t[0]) - r) * f;
      }
      const float g = v.gain * kScale;
      out[2 * i] += l * g;
      out[2 * i + 1] += r * g;
      v.pos += v.step;
    }
  }

  int rate_;
  AudioLimiter limiter_;
  std::vector<float> mix_;
  std::vector<Voice> voices_;
  std::uint64_t lastId_ = 0, group_ = 0;
  std::atomic<bool> preparing_{false};
  std::mutex wantLock_;
  std::condition_variable wantCv_;
  std::deque<ClipPtr> wanted_;
  std::vector<std::weak_ptr<Feed>> feeds_;  // the worker's, under wantLock_
  bool poked_ = false;                      // a stream is to be heard
};

namespace {

class MixSource : public AudioSource {
 public:
  explicit MixSource(const std::shared_ptr<MixCore>& core) : core_(core) {}
  ~MixSource() override {
    if (auto core = core_.lock()) core->forget(this);
  }

  void setClip(ClipPtr clip) override {
    if (auto core = core_.lock()) core->end(this, true, MixCore::kStop);
    mainId_ = 0;
    clip_ = std::move(clip);
  }
  ClipPtr clip() const override { return clip_; }
  void setLoop(bool loop) override {
    loop_ = loop;  // a loop switched off ends at the end of the pass it is in
    if (auto core = core_.lock()) core->setLoop(mainId_, loop);
  }
  bool loop() const override { return loop_; }

  void play() override {
    auto core = core_.lock();
    if (!core) return;
    if (!clip_ || clip_->frames() == 0) {
      core->end(this, true, MixCore::kStop);
      mainId_ = 0;
      return;
    }
    mainId_ = core->start({this, true, clip_, loop_, gain(), SoftMixer::kEdgeFade});
  }
  void stop() override { fadeOut(MixCore::kStop); }
  void fadeOut(float seconds) override {
    if (auto core = core_.lock()) core->end(this, false, seconds);
    mainId_ = 0;
  }
  void playOneShot(ClipPtr clip) override {
    auto core = core_.lock();
    if (!core || !clip || clip->frames() == 0) return;
    core->start({this, false, std::move(clip), false, gain(), 0});
  }

  void setVolume(float v) override { fadeVolume(v, SoftMixer::kEdgeFade); }
  void fadeVolume(float v, float seconds) override {
    volume_ = std::isfinite(v) ? std::clamp(v, 0.0f, 1.0f) : 0;
    apply(seconds);
  }
  float volume() const override { return volume_; }
  void setMute(bool m) override {
    mute_ = m;
    apply(SoftMixer::kEdgeFade);
  }
  bool mute() const override { return mute_; }
  bool isPlaying() const override {
    auto core = core_.lock();
    return core && core->active(mainId_);
  }

 private:
  float gain() const { return mute_ ? 0.0f : volume_; }
  void apply(float seconds) {
    if (auto core = core_.lock()) core->retarget(this, gain(), seconds);
  }

  std::weak_ptr<MixCore> core_;
  ClipPtr clip_;
  bool loop_ = false;
  float volume_ = 1;
  bool mute_ = false;
  std::uint64_t mainId_ = 0;
};

}  // namespace

SoftMixer::SoftMixer(int sampleRate)
    : rate_(std::max(1, sampleRate)), core_(std::make_shared<MixCore>(rate_)) {}

SoftMixer::~SoftMixer() {
  stopPreparing();
}

void SoftMixer::stopPreparing() {
  stopWorker_->store(true);
  core_->want(nullptr, true);  // wakes the worker to see it
  if (worker_.joinable()) worker_.join();
  core_->setPreparing(false);
}

std::unique_ptr<AudioSource> SoftMixer::createSource() {
  return std::make_unique<MixSource>(core_);
}

void SoftMixer::playTogether(std::span<AudioSource* const> sources) {
  // Samples first, outside the lock (unless the worker makes them, and the voices wait for
  // each other); then every start inside one hold of it, so the audio thread sees them all
  // begin on the same frame.
  if (!core_->preparing()) {
    for (AudioSource* s : sources) {
      if (s && s->clip()) s->clip()->samples();
    }
  }
  core_->beginGroup();
  for (AudioSource* s : sources) {
    if (s) s->play();
  }
  core_->endGroup();
}

void SoftMixer::prepare(std::vector<ClipPtr> clips) {
  stopPreparing();
  for (ClipPtr& c : clips) core_->want(std::move(c), false);
  stopWorker_ = std::make_shared<std::atomic<bool>>(false);
  core_->setPreparing(true);
  worker_ = std::thread([core = core_, stop = stopWorker_] { core->work(*stop); });
}

void SoftMixer::render(std::int16_t* out, int frames) {
  core_->render(out, frames);
}

AudioLimiter::Reading SoftMixer::takeLimiterReading() {
  return core_->takeLimiterReading();
}

}  // namespace tw

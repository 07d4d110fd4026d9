/*
 * Turns the words of a script line into actions on the engine. Each row of kCommands joins a name
 * and its usage text to a parse function, which splits the rest of the line, and a handler, which
 * does the work. The parse function runs first and fixes the number of arguments, so handlers
 * index them directly; clock, whose shape allows one or two, checks the count itself. Handlers
 * write to the stores, feed input and then advance frames, or compare a fresh Driver::state
 * snapshot with an expected value. They report bad values by returning false with a message in
 * `error`.
 */
#include "app/DriverCommands.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "app/Driver.h"
#include "platform/Database.h"
#include "platform/Engine.h"
#include "platform/Graphics.h"
#include "platform/Input.h"
#include "platform/Preferences.h"
#include "platform/Registry.h"
#include "platform/SaveFile.h"
#include "platform/Scene.h"
#include "platform/Services.h"
#include "platform/headless/VirtualClock.h"

namespace tw {

namespace {

using Args = std::vector<std::string>;
using nlohmann::json;

// The cast matters: std::isspace is undefined for negative values, which the bytes of non-ASCII
// text can be where char is signed.
bool isSpace(char c) {
  return std::isspace(static_cast<unsigned char>(c)) != 0;
}

std::string trimmed(const std::string& s) {
  std::size_t b = 0, e = s.size();
  while (b < e && isSpace(s[b])) ++b;
  while (e > b && isSpace(s[e - 1])) --e;
  return s.substr(b, e - b);
}

// ---- argument shapes ------------------------------------------------------------------------

// Exactly N arguments; the last keeps the rest of the line, spaces included.
template <std::size_t N>
bool words(const std::string& rest, Args& out) {
  // `out` must come in empty, because its size decides when to stop splitting. With N = 3, "list
  // strings [1, 2]" gives "list", "strings" and "[1, 2]"; with N = 1 the whole trimmed line is one
  // argument.
  std::string s = trimmed(rest);
  while (!s.empty() && out.size() + 1 < N) {
    std::size_t e = 0;
    while (e < s.size() && !isSpace(s[e])) ++e;
    out.push_back(s.substr(0, e));
    s = trimmed(s.substr(e));
  }
  if (!s.empty()) out.push_back(s);
  return out.size() == N;
}

// Exactly N words, none holding spaces.
template <std::size_t N>
bool exactly(const std::string& rest, Args& out) {
  // Asks for one word more than wanted, so success there means too many. For N = 2, "1 2 3" fills
  // three places and is refused, while "1 2" leaves two and is accepted.
  const bool tooMany = words<N + 1>(rest, out);
  return !tooMany && out.size() == N;
}

// PATH VALUE SECONDS, where VALUE may hold spaces (a JSON list, a bare phrase).
bool pathValueSeconds(const std::string& rest, Args& out) {
  // Cuts at the first and the last gap and keeps what lies between: "screen Game Over 5" gives
  // "screen", "Game Over" and "5".
  std::string s = trimmed(rest);
  std::size_t firstEnd = 0;
  while (firstEnd < s.size() && !isSpace(s[firstEnd])) ++firstEnd;
  std::size_t lastBegin = s.size();
  while (lastBegin > 0 && !isSpace(s[lastBegin - 1])) --lastBegin;
  // One word alone puts lastBegin at 0 and fails here; two words get past this and fail on the
  // empty middle.
  if (firstEnd == 0 || lastBegin <= firstEnd) return false;
  std::string middle = trimmed(s.substr(firstEnd, lastBegin - firstEnd));
  if (middle.empty()) return false;
  out = {s.substr(0, firstEnd), middle, s.substr(lastBegin)};
  return true;
}

// ---- values ---------------------------------------------------------------------------------

bool parseInt(const std::string& s, int& out) {
  // The whole text must be used up, so "12a" fails, as do a leading '+' or space and a number too
  // large for int.
  auto r = std::from_chars(s.data(), s.data() + s.size(), out);
  return r.ec == std::errc() && r.ptr == s.data() + s.size();
}

// stof throws on text without a number and on overflow, and both become false. Trailing text such
// as "1.5s" is refused by the length check, and "inf" or "nan" by isfinite.
bool parseFloat(const std::string& s, float& out) {
  try {
    std::size_t n = 0;
    out = std::stof(s, &n);
    return n == s.size() && std::isfinite(out);
  } catch (...) {
    return false;
  }
}

// No script needs more than a day of virtual time in one line; more would only hang the run
// (or overflow the frame count).
constexpr float kMaxSeconds = 86400;
// 86400 * 60 = 5184000 frames, well inside an int.
constexpr int kMaxFrames = int(kMaxSeconds) * 60;

// Seconds of virtual time as whole 1/60 s frames; false for text, negatives and over a day.
bool parseSeconds(const std::string& s, int& frames) {
  float v;
  // parseFloat has already refused NaN, which would slip through both comparisons.
  if (!parseFloat(s, v) || v < 0 || v > kMaxSeconds) return false;
  frames = VirtualClock::framesFor(v);
  return true;
}

// An expected value: JSON, or a bare word that compares as a string.
json expectedValue(const std::string& text) {
  // The false makes a parse failure return a discarded value instead of throwing. So 3 is a
  // number, true a boolean and Start a string; to expect the string "3", the script must write the
  // quotes.
  json want = json::parse(text, nullptr, false);
  if (want.is_discarded()) want = text;
  return want;
}

bool sameValue(const json& a, const json& b) {
  if (a.is_number() && b.is_number()) return std::fabs(a.get<double>() - b.get<double>()) < 1e-6;
  return a == b;
}

// ---- handlers -------------------------------------------------------------------------------

bool pref(Driver& d, const Args& a, std::string&) {
  // Text that is wholly an int is stored as one, so "07" becomes 7. Anything else is stored as
  // text, including 3000000000, which does not fit.
  int v;
  if (parseInt(a[1], v))
    d.engine().prefs().setInt(a[0], v);
  else
    d.engine().prefs().setString(a[0], a[1]);
  return true;
}

// TYPE selects both the check and the setter. Each branch checks the value in full before calling
// its setter, so a refused line leaves the save unchanged.
bool save(Driver& d, const Args& a, std::string& error) {
  const std::string &key = a[0], &type = a[1], &val = a[2];
  SaveFile& sf = d.engine().save();
  if (type == "strings") {
    json j = json::parse(val, nullptr, false);
    std::vector<std::string> list;
    // Turns false at the first item that is not a string, which also ends the loop. An empty list
    // is accepted.
    bool ok = j.is_array();
    for (std::size_t i = 0; ok && i < j.size(); ++i) {
      ok = j[i].is_string();
      if (ok) list.push_back(j[i].get<std::string>());
    }
    if (!ok) return error = "strings VALUE must be a JSON list of strings", false;
    sf.setStrings(key, list);
    return true;
  }
  if (type == "vec2") {
    json j = json::parse(val, nullptr, false);
    auto isFloat = [](const json& v) {
      return v.is_number() &&
             std::fabs(v.get<double>()) <= double(std::numeric_limits<float>::max());
    };
    // The order matters: the items may be indexed only once the value is known to be a list of
    // two. The range check in isFloat keeps the conversions to float below within bounds.
    if (!j.is_array() || j.size() != 2 || !isFloat(j[0]) || !isFloat(j[1]))
      return error = "vec2 VALUE must be [x, y], each a number a float holds", false;
    sf.setVec2(key, {j[0].get<float>(), j[1].get<float>()});
    return true;
  }
  int iv;
  float fv;
  if (type == "int16") {
    // Parsed as an int and range-checked before narrowing, so 40000 is refused instead of wrapping
    // to -25536.
    if (!parseInt(val, iv) || iv < -32768 || iv > 32767) return error = "bad int16 " + val, false;
    sf.setInt16(key, std::int16_t(iv));
  } else if (type == "int32") {
    if (!parseInt(val, iv)) return error = "bad int32 " + val, false;
    sf.setInt32(key, iv);
  } else if (type == "float") {
    if (!parseFloat(val, fv)) return error = "bad float " + val, false;
    sf.setFloat(key, fv);
  } else if (type == "bool") {
    if (val != "true" && val != "false") return error = "bool VALUE must be true or false", false;
    sf.setBool(key, val == "true");
  } else {
    return error = "unknown save type " + type, false;
  }
  return true;
}

bool load(Driver& d, const Args& a, std::string& error) {
  // Checked before loading, so a misspelled name fails the line and leaves the current screen
  // alone.
  if (!d.engine().screens().get(a[0])) return error = "unknown screen " + a[0], false;
  d.engine().loadScreen(a[0]);
  d.frames(2);  // one frame swaps and starts the screen, the next updates it
  return true;
}

bool wait(Driver& d, const Args& a, std::string& error) {
  int n;
  if (!parseSeconds(a[0], n)) return error = "usage: wait SECONDS", false;
  d.frames(n);
  return true;
}

bool frames(Driver& d, const Args& a, std::string& error) {
  int n;
  if (!parseInt(a[0], n) || n < 0 || n > kMaxFrames) return error = "usage: frames N", false;
  d.frames(n);
  return true;
}

// Checks before the first frame and again after the last: a limit of 60 frames means up to 61
// checks, and 0 seconds tests the present state without advancing. A quit request ends the wait
// early as a failure.
bool waitUntil(Driver& d, const Args& a, std::string& error) {
  int limit;
  if (!parseSeconds(a[2], limit)) return error = "usage: waituntil PATH VALUE SECONDS", false;
  const json want = expectedValue(a[1]);
  for (int done = 0;; ++done) {
    // Kept in a local because `got` points into it.
    const json j = d.state();
    const json* got = lookupPath(j, a[0]);
    if (got && sameValue(*got, want)) return true;
    if (done == limit || d.engine().quitRequested()) {
      error = "waituntil " + a[0] + " = " + a[1] + ": not within " + a[2] + " s, " +
              (got ? "got " + got->dump() : "no such value in the state");
      return false;
    }
    d.frames(1);
  }
}

bool include(Driver& d, const Args& a, std::string& error) {
  return d.include(a[0], error);
}

bool tap(Driver& d, const Args& a, std::string& error) {
  // The first of that name a press reaches; else the first with a collider, tapped in its
  // middle as a player would (whatever is over it, or nothing, takes the press).
  const GameObject* first = nullptr;
  for (auto& o : d.engine().scene().objects()) {
    // Names need not be unique, so the search goes on past objects that are destroyed, inactive or
    // without an enabled collider.
    if (o->name != a[0] || o->destroyed() || !o->activeInHierarchy()) continue;
    auto* col = o->getComponent<BoxCollider>();
    if (!col || !col->enabled) continue;
    Vec2 at;
    if (d.tapPoint(*o, at)) return d.tapWorld(at.x, at.y), true;
    if (!first) first = o.get();
  }
  if (!first) return error = "no active tappable object named \"" + a[0] + "\"", false;
  // `first` is set only after its collider was found, so the component is there. The offset is in
  // the object's own space, and the world matrix carries it to the world point tapWorld expects.
  Vec2 p = first->transform().worldMatrix().apply(first->getComponent<BoxCollider>()->offset);
  d.tapWorld(p.x, p.y);
  return true;
}

// Taps what the state names at PATH (a hint's pointerTarget, say), as `tap` would.
bool tapState(Driver& d, const Args& a, std::string& error) {
  const json j = d.state();
  const json* got = lookupPath(j, a[0]);
  if (!got) return error = "tapstate " + a[0] + ": no such value in the state", false;
  // The type test must come first, since get_ref throws on a value that is not a string.
  if (!got->is_string() || got->get_ref<const std::string&>().empty())
    return error = "tapstate " + a[0] + ": names no object (" + got->dump() + ")", false;
  return tap(d, {got->get<std::string>()}, error);
}

// Taps NAME twice a second for SECONDS, as a player taps a die round after round; a moment when
// nothing of that name is there (the fight is over) passes without a tap.
bool tapRepeat(Driver& d, const Args& a, std::string& error) {
  int limit;
  if (!parseSeconds(a[0], limit)) return error = "usage: taprepeat SECONDS NAME", false;
  constexpr int kEvery = 30;  // frames
  for (int done = 0; done < limit; done += kEvery) {
    bool there = false;
    for (auto& o : d.engine().scene().objects())
      if (o->name == a[1] && !o->destroyed() && o->activeInHierarchy()) there = true;
    // A failed tap is no failure here: an object that is present but has no enabled collider just
    // misses its turn.
    std::string ignored;
    if (there) tap(d, {a[1]}, ignored);
    // The last wait is cut to what is left: a limit of 75 gives waits of 30, 30 and 15 frames.
    d.frames(std::min(kEvery, limit - done));
  }
  return true;
}

// The pointer steps at a world point: "tapat", "press", "move" and "release".
template <char Step>
bool pointer(Driver& d, const Args& a, std::string& error) {
  // Step is fixed at compile time, so each command gets a function with just its own action.
  // Press, move and release run one frame each, so a drag is written as separate lines and the
  // pointer stays down between them.
  float x, y;
  if (!parseFloat(a[0], x) || !parseFloat(a[1], y)) return error = "X and Y must be numbers", false;
  if constexpr (Step == 't') {
    // No extra frame is needed, as tapWorld runs its own two.
    d.tapWorld(x, y);
  } else {
    Engine& e = d.engine();
    Vec2 s = e.mainCamera()->worldToScreen({x, y}, e.outputWidth, e.outputHeight);
    if constexpr (Step == 'p') e.input().pointerDown(s);
    if constexpr (Step == 'm') e.input().pointerMove(s);
    if constexpr (Step == 'r') e.input().pointerUp(s);
    d.frames(1);
  }
  return true;
}

bool key(Driver& d, const Args& a, std::string& error) {
  // The error message and the usage of other scripts rely on these spellings; a new key must be
  // added to the message too.
  static constexpr std::array<std::string_view, 5> keys = {"escape", "space", "r", "p", "u"};
  if (std::find(keys.begin(), keys.end(), a[0]) == keys.end())
    return error = "unknown key \"" + a[0] + "\" (escape, space, r, p, u)", false;
  d.engine().input().keyDown(a[0]);
  d.frames(1);
  return true;
}

bool focus(Driver& d, const Args& a, std::string& error) {
  if (a[0] != "lost" && a[0] != "gained") return error = "usage: focus lost|gained", false;
  d.engine().setFocus(a[0] == "gained");
  d.frames(1);
  return true;
}

bool screenshot(Driver& d, const Args& a, std::string& error) {
  if (!d.screenshot(a[0])) return error = "cannot write screenshot " + a[0], false;
  return true;
}

bool dump(Driver& d, const Args& a, std::string& error) {
  const json j = d.state();
  if (a[0] == "-") {
    // Compact, so the answer is a single line, and flushed so that a program waiting on the other
    // end gets it at once. A file gets the indented form instead.
    d.out() << j.dump() << '\n';
    d.out().flush();
    return true;
  }
  std::ofstream f(a[0]);
  if (f) f << j.dump(2) << '\n';
  // Tested after the write, so one message covers a file that did not open and a write error seen
  // by then.
  if (!f) return error = "cannot write " + a[0], false;
  return true;
}

// Looks at the present state once and advances no frame; waituntil is the form that waits.
bool expect(Driver& d, const Args& a, std::string& error) {
  const json j = d.state();
  const json* got = lookupPath(j, a[0]);
  if (!got) return error = "expect " + a[0] + ": no such value in the state", false;
  if (!sameValue(*got, expectedValue(a[1])))
    return error = "expect " + a[0] + " = " + a[1] + ", got " + got->dump(), false;
  return true;
}

// "clock reboot", or "clock wall|pass SECONDS".
bool clockWords(const std::string& rest, Args& out) {
  // The failed first try leaves its word in `out`. Without the clear, "reboot" would be counted
  // twice and refused.
  return exactly<2>(rest, out) || (out.clear(), exactly<1>(rest, out));
}

// Ten years either way is past any countdown and far from overflowing the clocks.
constexpr double kMaxClockSeconds = 10.0 * 365 * 86400;

bool clock(Driver& d, const Args& a, std::string& error) {
  static const std::string usage = "usage: clock wall SECONDS | clock pass SECONDS | clock reboot";
  DeviceClock& device = d.engine().services().deviceClock;
  if (a[0] == "reboot") {
    if (a.size() != 1) return error = usage, false;
    device.reboot();
    return true;
  }
  if ((a[0] != "wall" && a[0] != "pass") || a.size() != 2) return error = usage, false;
  double seconds = 0;
  try {
    std::size_t n = 0;
    seconds = std::stod(a[1], &n);
    // Thrown into the catch below, so trailing text and infinities give the same message as text
    // stod cannot read.
    if (n != a[1].size() || !std::isfinite(seconds)) throw std::invalid_argument(a[1]);
  } catch (...) {
    return error = "clock " + a[0] + ": \"" + a[1] + "\" is not a number of seconds", false;
  }
  if (std::fabs(seconds) > kMaxClockSeconds)
    return error = "clock " + a[0] + ": more than ten years (" + a[1] + " s)", false;
  // The limit checked above keeps this in range: ten years are about 3.2e17 ns, and a 64-bit count
  // holds about 9.2e18.
  const auto by =
      std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::duration<double>(seconds));
  // The wall clock may be moved either way, so a negative amount is valid here but refused for
  // "pass".
  if (a[0] == "wall") {
    device.moveWall(by);
  } else {
    if (seconds < 0)
      return error = "clock pass: time does not pass backwards (" + a[1] + ")", false;
    device.pass(by);
  }
  return true;
}

// "expectwrites COMMITS COPIES": what the store wrote since the last one (or the start): its
// commits (each one durable write) and the last-good copies that followed them; "*" takes any.
bool expectWrites(Driver& d, const Args& a, std::string& error) {
  const Database& db = d.engine().database();
  const std::uint64_t commits = db.durableWrites() - d.commitsSeen;
  const std::uint64_t copies = db.lastGoodCopies() - d.copiesSeen;
  // The baseline moves on before anything is compared, so a line that fails still uses up its
  // counts. If 10 commits were seen and the total is now 13, this line sees 3 and the next starts
  // from 13.
  d.commitsSeen = db.durableWrites();
  d.copiesSeen = db.lastGoodCopies();
  std::uint64_t want[2] = {};
  for (int i = 0; i < 2; ++i) {
    const std::string& w = a[std::size_t(i)];
    if (w == "*") {
      // Copies the real count, so the comparison below holds for this place.
      want[i] = i == 0 ? commits : copies;
      continue;
    }
    auto [end, ec] = std::from_chars(w.data(), w.data() + w.size(), want[i]);
    if (ec != std::errc() || end != w.data() + w.size())
      return error = "expectwrites: \"" + w + "\" is not a count", false;
  }
  if (commits != want[0] || copies != want[1])
    return error = "expectwrites " + a[0] + " " + a[1] + ": got " + std::to_string(commits) +
                   " commits and " + std::to_string(copies) + " copies",
           false;
  return true;
}

// The parse column decides where spaces may appear: words<N> lets the last argument hold them, as
// names and files may, while exactly<N> refuses surplus words after coordinates and counts. That
// is why taprepeat takes NAME last. The usage text is what runLine shows when parsing fails.
constexpr DriverCommand kCommands[] = {
    {"pref", "pref KEY VALUE", words<2>, pref},
    {"save", "save KEY TYPE VALUE", words<3>, save},
    {"load", "load SCREEN", words<1>, load},
    {"wait", "wait SECONDS", words<1>, wait},
    {"frames", "frames N", words<1>, frames},
    {"waituntil", "waituntil PATH VALUE SECONDS", pathValueSeconds, waitUntil},
    {"include", "include FILE", words<1>, include},
    {"tap", "tap NAME", words<1>, tap},
    {"tapstate", "tapstate PATH", words<1>, tapState},
    {"taprepeat", "taprepeat SECONDS NAME", words<2>, tapRepeat},
    {"tapat", "tapat X Y", exactly<2>, pointer<'t'>},
    {"press", "press X Y", exactly<2>, pointer<'p'>},
    {"move", "move X Y", exactly<2>, pointer<'m'>},
    {"release", "release X Y", exactly<2>, pointer<'r'>},
    {"key", "key NAME", words<1>, key},
    {"focus", "focus lost|gained", words<1>, focus},
    {"screenshot", "screenshot FILE", words<1>, screenshot},
    {"dump", "dump FILE|-", words<1>, dump},
    {"expect", "expect PATH VALUE", words<2>, expect},
    {"clock", "clock wall SECONDS | clock pass SECONDS | clock reboot", clockWords, clock},
    {"expectwrites", "expectwrites COMMITS COPIES", exactly<2>, expectWrites},
};

}  // namespace

// Matches the whole name, case included. The pointer refers to the constant table and stays valid
// for the whole run; nullptr means there is no such command.
const DriverCommand* findDriverCommand(std::string_view name) {
  for (const auto& c : kCommands)
    if (c.name == name) return &c;
  return nullptr;
}

}  // namespace tw

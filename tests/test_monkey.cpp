// A seeded monkey on every screen. From a start state it taps what the state JSON lists as
// tappable, random points, drags, the back key and the other keys, focus changes and the game
// speed, and after every step checks that the driver still answers, the state JSON parses and
// the run's values stay sane. Each step is a driver line, so a failure prints the script that
// reproduces it (save it under tests/scripts to keep it).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "LogCapture.h"
#include "RunBinary.h"
#include "ScreenStarts.h"
#include "TestEngine.h"
#include "app/Driver.h"
#include "screens/Screens.h"

using nlohmann::json;

namespace {

constexpr int kSteps = 40;
constexpr std::uint64_t kGameSeed = 7;
constexpr std::uint64_t kSeeds[] = {1, 2, 3};

// A small generator of our own: the same numbers with every standard library.
struct Dice {
  std::uint64_t s;
  explicit Dice(std::uint64_t seed) : s(seed * 0x9E3779B97F4A7C15ull + 1) {}
  std::uint32_t next() {
    s ^= s << 13;
    s ^= s >> 7;
    s ^= s << 17;
    return std::uint32_t(s >> 11);
  }
  int below(int n) { return n > 0 ? int(next() % std::uint32_t(n)) : 0; }
  float between(float lo, float hi) { return lo + (hi - lo) * float(next() % 10001) / 10000.0f; }
};

std::string num(float v) {
  std::ostringstream o;
  o.precision(3);
  o << std::fixed << v;
  return o.str();
}

// Every number in the state is finite (a NaN or an infinity would dump as null).
void findNonFinite(const json& j, const std::string& at, std::vector<std::string>& out) {
  if (j.is_number_float() && !std::isfinite(j.get<double>())) out.push_back(at);
  if (j.is_object())
    for (auto it = j.begin(); it != j.end(); ++it) findNonFinite(*it, at + "." + it.key(), out);
  if (j.is_array())
    for (std::size_t i = 0; i < j.size(); ++i)
      findNonFinite(j[i], at + "[" + std::to_string(i) + "]", out);
}

long long intAt(const json& j, const char* key, long long missing) {
  return j.is_object() && j.contains(key) && j[key].is_number_integer() ? j[key].get<long long>()
                                                                        : missing;
}

// What must hold in every state: the purse is never negative and the run's stats stay in the
// ranges a continued run accepts.
std::vector<std::string> insane(const json& j) {
  std::vector<std::string> bad;
  findNonFinite(j, "", bad);
  for (auto& b : bad) b = "not finite: " + b;
  auto check = [&](bool ok, const std::string& what) {
    if (!ok) bad.push_back(what);
  };
  const json& prefs = j["prefs"];
  for (const char* k : {"gems", "dust", "playerPowerRaw", "playerMaxHealthRaw"}) {
    long long v = intAt(prefs, k, 0);
    check(v >= 0 && v <= 100000000, std::string("prefs.") + k + " = " + std::to_string(v));
  }
  check(intAt(prefs, "playerHealthCurrent", 1) >= 0, "prefs.playerHealthCurrent negative");
  if (j["state"].contains("GameLoop")) {
    const json& g = j["state"]["GameLoop"][0];
    const long long hp = intAt(g, "playerHealthCurrent", 0), max = intAt(g, "playerHealthMax", 1);
    check(intAt(g, "gemCount", 0) >= 0, "gemCount " + g["gemCount"].dump());
    check(hp >= 0 && hp <= max, "health " + std::to_string(hp) + " of " + std::to_string(max));
    check(max > 0, "maximum health " + std::to_string(max));
    check(intAt(g, "playerPower", 0) >= 0, "power " + g["playerPower"].dump());
    const long long world = intAt(g, "worldLevel", 1), level = intAt(g, "currentLevel", 1);
    check(world >= 1 && world <= 999 && level >= 1 && level <= 4,
          "level " + std::to_string(world) + "-" + std::to_string(level));
  }
  for (const char* c : {"GambleLogic", "GemStore", "DicePickLogic", "GambleHighRoll"})
    if (j["state"].contains(c))
      for (const json& s : j["state"][c])
        for (const char* k : {"gemCount", "gems"})
          check(intAt(s, k, 0) >= 0, std::string(c) + "." + k + " negative");
  return bad;
}

struct Monkey {
  TestEngine e;
  std::ostringstream out;
  tw::Driver driver{*e, out};
  Dice dice;
  std::vector<std::string> script;  // every line run, to reproduce a failure
  std::string failure;

  // The game runs on seed 7, as the script tests do (their start states rely on it); the
  // monkey's own seed picks the inputs.
  explicit Monkey(std::uint64_t seed) : e(kGameSeed, scratchDir()), dice(seed) {
    registerGame(*e);
    // Each seed plays on its own shape of screen: 16:9, a 4:3 tablet, a 21:9 phone.
    static const int sizes[][2] = {{1280, 720}, {1024, 768}, {2560, 1080}};
    e->outputWidth = sizes[seed % 3][0];
    e->outputHeight = sizes[seed % 3][1];
  }

  // The command line that plays the printed lines again.
  std::string howToReplay() {
    return "\nreproduce with --seed 7 --size " + std::to_string(e->outputWidth) + "x" +
           std::to_string(e->outputHeight) + " --script:\n" + reproduction();
  }

  // Saves in memory where there is a memory folder: every stored value is a synced write.
  static std::filesystem::path scratchDir() {
    std::error_code ec;
    if (!std::filesystem::is_directory("/dev/shm", ec)) return {};
    static std::mt19937_64 gen{std::random_device{}()};
    auto dir = std::filesystem::path("/dev/shm") / ("tw-monkey-" + std::to_string(gen()));
    std::filesystem::create_directories(dir, ec);
    return ec ? std::filesystem::path() : dir;
  }

  // Runs a line and reads the state back as "dump -" writes it.
  bool step(const std::string& line, json& state) {
    script.push_back(line);
    std::string err;
    if (!driver.runLine(line, err)) return failure = line + ": " + err, false;
    const json live = driver.state();
    for (const auto& why : insane(live)) failure += "after " + line + ": " + why + "\n";
    // "tap NAME" reaches the first object of a name that takes the press: a second one of
    // that name would be out of the driver's reach.
    std::set<std::string> names;
    for (const json& o : live["objects"])
      if (o["tappable"] == true && !names.insert(o["name"].get<std::string>()).second)
        failure += "after " + line + ": two tappable objects named " + o["name"].dump() + "\n";
    try {
      state = json::parse(live.dump());
    } catch (const std::exception& x) {
      failure += "after " + line + ": the state JSON does not dump or parse: " + x.what();
    }
    return failure.empty();
  }

  // A start state's "waituntil PATH VALUE SECONDS", checked every few frames: the driver's own
  // reads the whole state every frame, which costs more than the monkey's run.
  bool waitUntil(const std::string& line, json& state) {
    std::istringstream in(line.substr(10));
    std::string path, rest;
    in >> path;
    std::getline(in, rest);
    const std::size_t cut = rest.find_last_of(' ');
    json want = json::parse(rest.substr(1, cut - 1), nullptr, false);
    if (want.is_discarded()) want = rest.substr(1, cut - 1);
    for (int f = 0, limit = int(std::stof(rest.substr(cut)) * 60); f <= limit; f += 5) {
      const json* got = tw::lookupPath(state, path);
      if (got && *got == want) return true;
      if (!step("frames 5", state)) return false;
    }
    return failure = line + ": not reached", false;
  }

  // One random input for the state the game is in.
  std::string nextLine(const json& state) {
    std::vector<const json*> tappable;
    for (const json& o : state["objects"])
      if (o["tappable"] == true) tappable.push_back(&o);
    const float w = state["camera"]["width"].get<float>() / 2, h = 1.6f;
    const int roll = dice.below(100);
    if (roll < 55 && !tappable.empty()) {
      const json& o = *tappable[std::size_t(dice.below(int(tappable.size())))];
      return "tap " + o["name"].get<std::string>();
    }
    if (roll < 65) return "tapat " + num(dice.between(-w, w)) + " " + num(dice.between(-h, h));
    if (roll < 71) return "key escape";
    if (roll < 74) {
      static const char* keys[] = {"space", "r", "p", "u"};
      return std::string("key ") + keys[dice.below(4)];
    }
    if (roll < 78) return dice.below(2) ? "focus lost" : "focus gained";
    if (roll < 81) {
      static const char* speeds[] = {"100", "150", "200", "37"};
      return std::string("pref gameSpeed ") + speeds[dice.below(4)];
    }
    if (roll < 87) {
      static const char* steps[] = {"press", "move", "release"};
      return std::string(steps[dice.below(3)]) + " " + num(dice.between(-w, w)) + " " +
             num(dice.between(-h, h));
    }
    return "frames " + std::to_string(1 + dice.below(90));
  }

  // Where the game is, as far as a way out goes: the screen, what can be tapped and every
  // component's state but its reals (positions and timers move by themselves).
  static std::string whereAt(const json& state) {
    std::string at = state["screen"].get<std::string>();
    for (const json& o : state["objects"])
      if (o["tappable"] == true) at += " | " + o["name"].get<std::string>();
    return at + " | " + withoutReals(state["state"]).dump();
  }
  static json withoutReals(const json& j) {
    if (j.is_number_float()) return nullptr;
    if (!j.is_structured()) return j;
    json out = j;
    for (auto& v : out) v = withoutReals(v);
    return out;
  }

  // Whether some input still leads somewhere: each tappable object in turn, a tap in the middle,
  // the back key and a wait. False, with the failure set, when nothing changes where the game is.
  bool wayOut(json& state) {
    const std::string from = whereAt(state);
    std::vector<std::string> lines;
    for (const json& o : state["objects"])
      if (o["tappable"] == true) lines.push_back("tap " + o["name"].get<std::string>());
    if (lines.size() > 12) lines.resize(12);
    lines.push_back("tapat 0 0");  // the title and the cutscenes take a tap anywhere
    lines.push_back("key escape");
    lines.push_back("wait 5");
    for (const auto& line : lines) {
      if (!step(line, state) || !step("frames 30", state)) return false;
      if (whereAt(state) != from) return true;
    }
    return failure = "no way out of " + from.substr(0, from.find(" | {")), false;
  }

  std::string reproduction() const {
    std::string s;
    for (const auto& l : script) s += l + "\n";
    return s;
  }
};

struct Case {
  const Start* start;
  std::uint64_t seed;
};

std::vector<Case> cases() {
  std::vector<Case> out;
  for (const auto& s : kStarts)
    for (auto seed : kSeeds) out.push_back({&s, seed});
  return out;
}

class MonkeyRun : public ::testing::TestWithParam<Case> {};

TEST_P(MonkeyRun, KeepsTheGameAliveAndItsValuesSane) {
  const Case& c = GetParam();
  LogCapture log;
  Monkey m(c.seed);
  json state;
  // Included parts are spelled out, so that their waits are the monkey's cheaper ones too.
  std::string lines = c.start->lines;
  for (std::size_t at; (at = lines.find("include ")) != std::string::npos;) {
    const std::size_t end = lines.find('\n', at);
    const std::string file = lines.substr(at + 8, end - at - 8);
    lines.replace(at, end - at, slurp(std::string(TW_SCRIPT_DIR) + "/" + file));
  }
  std::istringstream setup(lines);
  for (std::string line; std::getline(setup, line);)
    ASSERT_TRUE(line.rfind("waituntil ", 0) == 0 ? m.waitUntil(line, state) : m.step(line, state))
        << "setting up " << c.start->name << ": " << m.failure;
  for (int i = 0; i < kSteps; ++i)
    ASSERT_TRUE(m.step(m.nextLine(state), state)) << m.failure << m.howToReplay();
  ASSERT_TRUE(m.wayOut(state)) << m.failure << m.howToReplay();
  // The stores hold what a continued run accepts: opening the game again repairs nothing.
  const int repairsBefore = log.count(" is outside ") + log.count("record is damaged");
  ASSERT_TRUE(m.step("load Gameplay", state)) << m.failure;
  ASSERT_TRUE(m.step("frames 30", state)) << m.failure;
  EXPECT_EQ(log.count(" is outside ") + log.count("record is damaged"), repairsBefore)
      << log.all() << m.howToReplay();
}

INSTANTIATE_TEST_SUITE_P(EveryScreen, MonkeyRun, ::testing::ValuesIn(cases()),
                         [](const ::testing::TestParamInfo<Case>& info) {
                           return std::string(info.param.start->name) + "_seed" +
                                  std::to_string(info.param.seed);
                         });

}  // namespace

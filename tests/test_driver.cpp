// The headless driver end to end: scripts, state JSON, screenshots, bad lines, and the
// windowed app under Xvfb.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <random>
#include <sstream>
#include <vector>

#include "RunBinary.h"
#include "TestEngine.h"
#include "app/Driver.h"
#include "platform/Graphics.h"
#include "platform/Scene.h"
#include "platform/Services.h"

using nlohmann::json;

namespace {

// Drives the game by text commands, first in process through a tw::Driver on a TestEngine, then by
// running the built binary with scripts, with piped input or in a window under Xvfb. In process,
// runLine returns false for a bad line and leaves the reason in err; in the binary the same reason
// goes to standard error with the script's line number and the exit code is 1. Time moves only as
// commands run frames, at 60 a second, so frame counts can be checked exactly. Counter stands in
// for a tappable object and counts the presses that reach it. Tests that need files work in a
// fresh temporary folder and remove it at the end.
struct Counter : tw::Component {
  int presses = 0;
  void onPress() override { ++presses; }
};

// Width and height from a PNG's header.
std::pair<int, int> pngSize(const std::string& file) {
  std::string b = slurp(file);
  // Width and height end at byte 24: 8 bytes of signature, 4 of chunk length, 4 of chunk type,
  // then two 4-byte numbers. The compare starts at 1 because byte 0 of the signature is not a
  // letter. A file that is short or not a PNG gives {0, 0}, which no expected size matches.
  if (b.size() < 24 || b.compare(1, 3, "PNG") != 0) return {0, 0};
  // Joins four bytes, highest first. The cast to uint8_t matters where char is signed: 720 is
  // stored as 0, 0, 2, 208, and 208 read as a signed char would be -48 and fill the upper bits
  // with ones.
  auto be = [&](int o) {
    return (int(std::uint8_t(b[o])) << 24) | (int(std::uint8_t(b[o + 1])) << 16) |
           (int(std::uint8_t(b[o + 2])) << 8) | int(std::uint8_t(b[o + 3]));
  };
  return {be(16), be(20)};
}

}  // namespace

TEST(Driver, RunsCommandsInProcess) {
  TestEngine e;
  auto* button = e->scene().createObject("Big Button");
  button->transform().localPosition = {1, 0.5f, 0};
  // The box reaches 0.3 to each side and 0.2 up and down from (1, 0.5), so (1.2, 0.6) is inside it
  // and (-2, -1) is well outside.
  button->addComponent<tw::BoxCollider>(tw::Vec2{0.6f, 0.4f});
  auto* counter = button->addComponent<Counter>();
  std::ostringstream out;
  tw::Driver d(*e, out);
  std::string err;
  ASSERT_TRUE(d.runLine("tap Big Button", err)) << err;
  EXPECT_EQ(counter->presses, 1);
  // The text from "#" on is dropped before the arguments are read, so the line still has just two
  // numbers.
  ASSERT_TRUE(d.runLine("tapat 1.2 0.6  # inside", err)) << err;
  // A tapat that hits nothing is not an error: the command succeeds and the count stays at 2.
  ASSERT_TRUE(d.runLine("tapat -2 -1", err)) << err;
  EXPECT_EQ(counter->presses, 2);
  ASSERT_TRUE(d.runLine("save spot vec2 [1.5, -2]", err)) << err;
  ASSERT_TRUE(d.runLine("save names strings [\"a\", \"b c\"]", err)) << err;
  // The value is the rest of the line, spaces included, and needs no quotes.
  ASSERT_TRUE(d.runLine("pref name Tumble Wick", err)) << err;
  ASSERT_TRUE(d.runLine("expect save.names[1] \"b c\"", err)) << err;
  ASSERT_TRUE(d.runLine("expect save.spot [1.5, -2]", err)) << err;
  ASSERT_TRUE(d.runLine("expect prefs.name Tumble Wick", err)) << err;
  ASSERT_TRUE(d.runLine("expect objects[0].name Big Button", err)) << err;
  ASSERT_TRUE(d.runLine("expect objects[0].tappable true", err)) << err;
  ASSERT_TRUE(d.runLine("wait 0.5", err)) << err;
  ASSERT_TRUE(d.runLine("dump -", err)) << err;
  // "dump -" wrote to the stream that the Driver was built with, which holds nothing but this one
  // JSON text, so it parses whole.
  json j = json::parse(out.str());
  // The tap that hit nothing costs its two frames as well, while save, pref and expect cost none.
  EXPECT_NEAR(j["time"].get<double>(), 36 / 60.0, 1e-4);  // three taps of two frames, then 30
  // Errors name what went wrong.
  const std::pair<const char*, const char*> bad[] = {
      {"tap Nobody", "no active tappable object"},
      {"jump 3", "unknown command"},
      {"wait soon", "usage: wait"},
      {"wait 1e30", "usage: wait"},
      {"frames 999999999", "usage: frames"},
      {"save k int16 40000", "bad int16"},
      {"save k colour red", "unknown save type"},
      {"key f12", "unknown key"},
      {"load Nowhere", "unknown screen"},
      {"expect prefs.name Other", "got \"Tumble Wick\""},
      {"expect prefs.missing 1", "no such value"},
  };
  for (auto [line, msg] : bad) {
    // Without this, text left by an earlier failure could satisfy the search below. The refused
    // values include one past its type's range: 40000 is over the int16 limit of 32767.
    err.clear();
    EXPECT_FALSE(d.runLine(line, err)) << line;
    EXPECT_NE(err.find(msg), std::string::npos) << line << " -> " << err;
  }
}

TEST(Driver, ClockCommandsMoveTheDeviceClocksAndRefuseBadArguments) {
  using namespace std::chrono;
  TestEngine e;
  std::ostringstream out;
  tw::Driver d(*e, out);
  tw::Services& s = e->services();
  // The three lambdas read the clocks anew at each call, so the checks below compare the state
  // after a command with t0, d0 and boot0 taken before the first.
  auto trusted = [&] { return duration_cast<seconds>(s.trustedClock->now().time_since_epoch()); };
  auto device = [&] { return seconds(s.deviceClock.epochSeconds()); };
  auto boot = [&] { return s.deviceClock.sources().bootId(); };
  const seconds t0 = trusted(), d0 = device();
  const std::string boot0 = boot();
  std::string err;
  // The phone's time changed: the device clock moves, the trusted clock does not.
  ASSERT_TRUE(d.runLine("clock wall 86400", err)) << err;
  // The margin of 5 s leaves room for time that goes by between the two readings.
  EXPECT_NEAR(double((device() - d0).count()), 86400, 5);
  EXPECT_NEAR(double((trusted() - t0).count()), 0, 5);
  ASSERT_TRUE(d.runLine("clock wall -172800", err)) << err;
  // Wall changes add up: 86400 - 172800 leaves the device clock one day behind where it started.
  EXPECT_NEAR(double((device() - d0).count()), -86400, 5);
  EXPECT_NEAR(double((trusted() - t0).count()), 0, 5);
  // Real time passing moves both.
  ASSERT_TRUE(d.runLine("clock pass 14400", err)) << err;
  // Passing time comes on top of the earlier change and does not undo it: -86400 + 14400 is 72000
  // s behind the start.
  EXPECT_NEAR(double((device() - d0).count()), -86400 + 14400, 5);
  EXPECT_NEAR(double((trusted() - t0).count()), 14400, 5);
  // A new boot: a new id, time since boot from 0, and the trusted clock never goes back.
  ASSERT_TRUE(d.runLine("clock reboot", err)) << err;
  EXPECT_NE(boot(), boot0);
  EXPECT_LT(s.deviceClock.sources().sinceBoot(), seconds(5));
  // Time since boot has started over, yet the 14400 s already passed must still be counted.
  EXPECT_GE(trusted() - t0, seconds(14400));

  // A sign is judged by the subcommand: wall takes a negative number, as above, but pass refuses
  // it. "1e300" is a number and fails on its size, while "nan" is refused as no number at all.
  const std::pair<const char*, const char*> bad[] = {
      {"clock", "usage: clock"},
      {"clock wall", "usage: clock"},
      {"clock fast 10", "usage: clock"},
      {"clock reboot now", "usage: clock"},
      {"clock wall soon", "is not a number of seconds"},
      {"clock wall 1e300", "more than ten years"},
      {"clock wall nan", "is not a number of seconds"},
      {"clock pass -5", "does not pass backwards"},
      {"clock pass 10 20", "usage: clock"},
  };
  for (auto [line, msg] : bad) {
    err.clear();
    EXPECT_FALSE(d.runLine(line, err)) << line;
    EXPECT_NE(err.find(msg), std::string::npos) << line << " -> " << err;
  }
}

TEST(Driver, TappableMeansAPressReachesItAndTapFindsWhereItDoes) {
  TestEngine e;
  auto& scene = e->scene();
  // Builds a square tappable object and returns its Counter. The order of the calls matters, since
  // of two objects in one place the later one takes the press.
  auto make = [&](const char* name, tw::Vec2 at, float side, tw::GameObject* parent = nullptr) {
    auto* o = scene.createObject(name);
    if (parent) o->transform().setParent(parent);
    o->transform().localPosition = {at.x, at.y, 0};
    o->addComponent<tw::BoxCollider>(tw::Vec2{side, side});
    return o->addComponent<Counter>();
  };
  auto* card = make("Card", {0, 0}, 1);
  // Badge takes the press at Card's centre, but it is only 0.4 wide on a card 1 wide, so the rim
  // of Card can still be reached.
  auto* badge = make("Badge", {0, 0}, 0.4f, &card->gameObject());  // over the card's middle
  make("Under", {1.5f, 0}, 0.5f);
  make("Over", {1.5f, 0}, 0.8f);  // made later, so on top
  make("Away", {10, 0}, 1);       // off the screen
  // A scale of 0 in x and y leaves the box no area to press.
  make("Shrunk", {-1.5f, 0}, 1)->gameObject().transform().localScale = {0, 0, 1};
  make("Gated", {-1.5f, 1}, 0.5f);
  // This first Twin is 0.3 wide and lies wholly under the 0.6 wide Lid. The second, at (2, -1), is
  // free, so one name stands for both a blocked and an open object.
  auto* hidden = make("Twin", {-2, -1}, 0.3f);
  make("Lid", {-2, -1}, 0.6f);
  auto* twin = make("Twin", {2, -1}, 0.3f);
  // The gate refuses presses by object, so Gated counts as not tappable although it is on the
  // screen with nothing over it.
  e->pressGate = [](const tw::GameObject& o) { return o.name != "Gated"; };

  std::ostringstream out;
  tw::Driver d(*e, out);
  std::map<std::string, bool> tappable;
  // Held in a variable because the loop walks a reference to a part of it, which must stay alive
  // until the loop ends.
  const json state = d.state();
  for (const json& o : state["objects"])
    tappable.emplace(o["name"].get<std::string>(), o["tappable"].get<bool>());
  // emplace keeps the first entry for a name, so "Twin" here is the covered one and is false.
  const std::map<std::string, bool> want = {{"Card", true},   {"Badge", true}, {"Under", false},
                                            {"Over", true},   {"Away", false}, {"Shrunk", false},
                                            {"Gated", false}, {"Twin", false}, {"Lid", true}};
  EXPECT_EQ(tappable, want);

  std::string err;
  // Card's middle belongs to Badge, so the command must look for another point on Card. Pressing
  // the centre would raise badge's count instead.
  ASSERT_TRUE(d.runLine("tap Card", err)) << err;
  EXPECT_EQ(card->presses, 1);
  EXPECT_EQ(badge->presses, 0);
  ASSERT_TRUE(d.runLine("tap Twin", err)) << err;  // the one a press reaches
  EXPECT_EQ(twin->presses, 1);
  EXPECT_EQ(hidden->presses, 0);
}

// What the state says is drawn: each object's bounds on the screen (its children's included),
// nothing for what is hidden, faded out or off the screen, and each label's text and height.
TEST(Driver, StateGivesWhatIsDrawnAndWhere) {
  TestEngine e;  // 1280 x 720: 225 pixels a world unit, the middle at (640, 360)
  auto& scene = e->scene();
  // Makes a sprite of a known size in world units, so that its pixel box can be worked out by
  // hand.
  auto sprite = [&](const char* name, tw::Vec2 at, tw::Vec2 size,
                    tw::GameObject* parent = nullptr) {
    auto* o = scene.createObject(name);
    if (parent) o->transform().setParent(parent);
    o->transform().localPosition = {at.x, at.y, 0};
    auto* s = o->addComponent<tw::SpriteRenderer>();
    s->sprite = "ui/panel";
    s->size = size;
    return o;
  };
  auto* button = sprite("Button", {0, 0}, {1, 0.5f});
  auto* caption = scene.createObject("Caption");
  caption->transform().setParent(button);
  caption->transform().localPosition = {0, -1, 0};  // hangs below the button
  // The colour tags are markup: the state's text must read "Buy now" without them.
  auto* label = caption->addComponent<tw::TextLabel>("<#ff0000ff>Buy</color> now", 0.2f);
  // A quarter turn swaps the sides, so 1 x 0.5 units become 112.5 pixels wide and 225 high. The
  // centre is at x = 640 - 225 = 415, and the top at 360 - 112.5 = 247.5.
  sprite("Turned", {-1, 0}, {1, 0.5f})->transform().localRotation = 90;
  sprite("Faded", {1, 0}, {1, 1})->getComponent<tw::SpriteRenderer>()->color.a = 0;
  sprite("Away", {10, 0}, {1, 1});
  auto* squeezed = scene.createObject("Squeezed");
  squeezed->transform().localPosition = {0, 1, 0};
  // The room is one unit wide, 225 pixels, so this text fits only when drawn smaller than its 0.2.
  squeezed->addComponent<tw::TextLabel>("A line far wider than its room", 0.2f)->fitSize = {1, 1};
  auto* big = scene.createObject("Big");
  big->transform().localScale = {2, 2, 1};
  // An empty label draws nothing and has no box, but still reports a text height, which lets the
  // effect of scale be checked apart from any text.
  big->addComponent<tw::TextLabel>("", 0.2f);
  std::ostringstream out;
  tw::Driver d(*e, out);
  json objs;
  const json state = d.state();
  // Keyed by name, which works because each name in this scene is used once.
  for (const json& o : state["objects"]) objs[o["name"].get<std::string>()] = o;

  auto box = [&](const char* name) {
    const json& b = objs[name]["box"];
    return b.get<std::vector<double>>();
  };
  EXPECT_TRUE(objs["Turned"]["drawn"]);
  EXPECT_EQ(box("Turned"), (std::vector<double>{358.8, 247.5, 112.5, 225}));  // 415 - 56.25
  for (const char* hidden : {"Faded", "Away", "Big"}) {
    EXPECT_FALSE(objs[hidden]["drawn"]) << hidden;
    EXPECT_TRUE(objs[hidden]["box"].is_null()) << hidden;
  }
  // The caption's text box hangs below the button, and the button's box reaches down to it.
  const auto b = box("Button"), c = box("Caption");
  // Pixel y grows downwards, and the caption's point is one unit below the middle, at 360 + 225 =
  // 585. The line says that the text's lower edge, c[1] + c[3], lies past 585.
  EXPECT_GT(c[1], 360 + 225 - c[3]);
  // The button's own left edge is at 527.5. Its box includes its child, so the left edge is
  // whichever of the two is further left.
  EXPECT_EQ(b[0], std::min(640 - 112.5, c[0]));
  EXPECT_EQ(b[1], 303.8);                       // 360 - 56.25, to a tenth
  EXPECT_NEAR(b[1] + b[3], c[1] + c[3], 0.11);  // each rounded to a tenth
  EXPECT_EQ(objs["Caption"]["text"], "Buy now");
  // An object without a label has no "text" key at all, not an empty one.
  EXPECT_FALSE(objs["Button"].contains("text"));
  // A capital's height: about the label's size in pixels, twice it on an object scaled twice.
  const double cap = objs["Caption"]["textHeight"];
  // 0.2 units are 45 pixels, and the margin of a quarter, 11.25 pixels, allows for the font's own
  // proportions.
  EXPECT_NEAR(cap, 0.2 * 225, 0.2 * 225 * 0.25);
  EXPECT_NEAR(objs["Big"]["textHeight"].get<double>(), 2 * cap, 0.2);
  // A label with a room is drawn smaller until it fits it, and its height says so.
  EXPECT_LE(box("Squeezed")[2], 225.1);
  EXPECT_LT(objs["Squeezed"]["textHeight"].get<double>(), cap * 0.8);
  // The scale is changed after the first state was taken, so a second state must measure again and
  // give half the height.
  label->transform().localScale = {0.5f, 0.5f, 1};
  const json after = d.state();
  for (const json& o : after["objects"]) {
    if (o["name"] == "Caption") {
      EXPECT_NEAR(o["textHeight"].get<double>(), cap / 2, 0.2);
    }
  }
}

TEST(Driver, WaitUntilStopsOnTheFrameTheValueArrivesOrFailsAfterItsTime) {
  TestEngine e;
  std::ostringstream out;
  tw::Driver d(*e, out);
  std::string err;
  // A limit of 1 s would allow 60 frames, so stopping at 40 shows that the value is checked on
  // each frame and not just at the end.
  ASSERT_TRUE(d.runLine("waituntil frame 40 1", err)) << err;
  EXPECT_EQ(e->frameCount(), 40u);
  ASSERT_TRUE(d.runLine("waituntil frame 40 0", err)) << err;  // already there: no frame
  EXPECT_EQ(e->frameCount(), 40u);
  ASSERT_TRUE(d.runLine("pref mood calm and bright", err)) << err;
  // The last word is the time and all between the path and it is the value: here "calm and bright"
  // and 0.
  ASSERT_TRUE(d.runLine("waituntil prefs.mood calm and bright 0", err)) << err;

  // Not within the time: exactly that many frames ran, and the last value is named.
  EXPECT_FALSE(d.runLine("waituntil frame 1000 0.5", err));
  // 0.5 s are 30 frames on top of the 40 already run.
  EXPECT_EQ(e->frameCount(), 70u);
  EXPECT_NE(err.find("waituntil frame = 1000: not within 0.5 s, got 70"), std::string::npos) << err;
  // A path that does not exist is no usage error, since the value could still appear. It fails
  // once the time is up.
  EXPECT_FALSE(d.runLine("waituntil prefs.nothing 1 0.1", err));
  EXPECT_NE(err.find("no such value"), std::string::npos) << err;
  // In turn: no time given, a time that is not a number, and a negative time.
  for (const char* bad : {"waituntil frame 3", "waituntil frame 3 soon", "waituntil frame 3 -1"}) {
    err.clear();
    EXPECT_FALSE(d.runLine(bad, err)) << bad;
    EXPECT_NE(err.find("usage: waituntil PATH VALUE SECONDS"), std::string::npos) << err;
  }
}

TEST(Driver, IncludeRunsFilesBesideTheIncludingScriptAndNamesWhatFails) {
  TestEngine e;
  auto dir = freshTempDir("include");
  // The folder must exist before the writes, because ofstream does not create folders.
  std::filesystem::create_directories(dir / "sub");
  auto write = [&](const std::string& name, const std::string& text) {
    std::ofstream(dir / name) << text;
  };
  write("main.tw", "pref a 1\ninclude sub/inner.tw\n");
  // leaf.tw exists only in sub, so this include works only if the path is taken from the folder of
  // inner.tw.
  write("sub/inner.tw", "# beside inner.tw, not main.tw\ninclude leaf.tw\n");
  write("sub/leaf.tw", "pref b 2\n");
  write("loop.tw", "pref c 3\ninclude sub/back.tw\n");
  write("sub/back.tw", "include ../loop.tw\n");
  write("bad.tw", "pref d 4\n\nexpect prefs.d 5\n");
  write("self.tw", "include self.tw\n");
  // A chain of 40 scripts, each including the next: 32 deep runs, 33 is refused.
  for (int i = 0; i < 40; ++i)
    write("deep" + std::to_string(i) + ".tw",
          i == 39 ? "pref deepest 1\n" : "include deep" + std::to_string(i + 1) + ".tw\n");

  std::ostringstream out;
  tw::Driver d(*e, out);
  std::string err;
  ASSERT_TRUE(d.runLine("include " + (dir / "main.tw").string(), err)) << err;
  ASSERT_TRUE(d.runLine("expect prefs.b 2", err)) << err;
  // deep8.tw to deep39.tw are 39 - 8 + 1 = 32 files, the most allowed. Starting at deep7.tw makes
  // 33, which is the last case below.
  ASSERT_TRUE(d.runLine("include " + (dir / "deep8.tw").string(), err)) << err;
  ASSERT_TRUE(d.runLine("expect prefs.deepest 1", err)) << err;

  // Messages nest from the outermost include inwards, each with the line it failed on, and a cycle
  // is printed as the whole chain back to the repeated file. /dev/zero has no end, so it has to be
  // refused by its kind before it is read.
  const std::pair<std::string, std::string> cases[] = {
      {"loop.tw",
       "include loop.tw: line 2: include sub/back.tw: line 1: include ../loop.tw: "
       "include cycle loop.tw -> back.tw -> loop.tw"},
      {"self.tw", "include self.tw: line 1: include self.tw: include cycle self.tw -> self.tw"},
      {"bad.tw", "include bad.tw: line 3: expect prefs.d = 5, got 4"},
      {"missing.tw", "include missing.tw: cannot read"},
      {"sub", "include sub: is a folder"},
      {"/dev/zero", "include /dev/zero: not a plain file"},
      {"deep7.tw", "include deep39.tw: more than 32 includes deep"},
  };
  for (const auto& [file, msg] : cases) {
    err.clear();
    // The working folder belongs to the whole process. It is put back before the next check, and
    // EXPECT, unlike ASSERT, does not return early and leave it changed.
    auto cwd = std::filesystem::current_path();
    std::filesystem::current_path(dir);  // a line run on its own includes from the working folder
    EXPECT_FALSE(d.runLine("include " + file, err)) << file;
    std::filesystem::current_path(cwd);
    EXPECT_NE(err.find(msg), std::string::npos) << file << " -> " << err;
  }
  std::filesystem::remove_all(dir);
}

TEST(Driver, AWaitUntilThatCannotSucceedFailsTheScriptAtItsLine) {
  auto dir = freshTempDir("waituntil");
  std::ofstream(dir / "never.tw") << "load Title\n# the title waits for a tap\n\n"
                                     "waituntil screen Gameplay 1.5\nexpect screen Title\n";
  auto r = runGame("--headless --data-dir " + (dir / "data").string() + " --script " +
                       (dir / "never.tw").string(),
                   "", dir.string());
  EXPECT_EQ(r.code, 1);
  EXPECT_NE(r.err.find("line 4: waituntil screen = Gameplay: not within 1.5 s, got \"Title\""),
            std::string::npos)
      << r.err;
  std::filesystem::remove_all(dir);
}

TEST(Driver, ScriptEndToEndAndAcrossRuns) {
  auto dir = freshTempDir("driver");
  std::string shot = (dir / "shot.png").string(), dumpFile = (dir / "state.json").string();
  std::string script =
      "load Gameplay\n"
      "pref greeting hello\n"
      "pref coins 12\n"
      "wait 0.25\n"
      "expect screen Gameplay\n"
      "screenshot " +
      shot +
      "\n"
      "dump " +
      dumpFile + "\n";
  // All three runs below use these arguments. The shared data folder is what carries the prefs
  // from one run to the next, and "--script -" reads the commands from the text given as standard
  // input.
  std::string args = "--headless --seed 3 --data-dir " + (dir / "data").string() + " --script -";
  auto r = runGame(args, script, dir.string());
  ASSERT_EQ(r.code, 0) << r.err;
  EXPECT_EQ(pngSize(shot), (std::pair<int, int>{1280, 720}));
  json j = json::parse(slurp(dumpFile));
  for (const char* k : {"screen", "time", "frame", "prefs", "save", "objects", "state"})
    EXPECT_TRUE(j.contains(k)) << k;
  // The pref was typed as plain text but comes back as a JSON number, not the string "12".
  EXPECT_EQ(j["prefs"]["coins"], 12);

  // A second run reads what the first stored; a bad line stops with its number.
  auto r2 =
      runGame(args, "expect prefs.greeting hello\nexpect prefs.coins 12\n\nfly away\nwait 1\n",
              dir.string());
  EXPECT_EQ(r2.code, 1);
  EXPECT_NE(r2.err.find("line 4: unknown command \"fly\""), std::string::npos) << r2.err;

  // Interactive: each dump - is one JSON line on standard output, nothing else is.
  auto r3 = runGame(args, "dump -\nframes 3\ndump -\n", dir.string());
  ASSERT_EQ(r3.code, 0) << r3.err;
  std::istringstream lines(r3.out);
  std::string a, b, c;
  ASSERT_TRUE(std::getline(lines, a));
  ASSERT_TRUE(std::getline(lines, b));
  // A third line must not exist: a program reading this output can take every line as JSON.
  EXPECT_FALSE(std::getline(lines, c));
  // The difference is just the 3 frames asked for, so a dump runs no frame of its own.
  EXPECT_EQ(json::parse(b)["frame"].get<int>() - json::parse(a)["frame"].get<int>(), 3);
  std::filesystem::remove_all(dir);
}

TEST(Driver, DamagedDatabaseIsMovedAsideAndTheGameRuns) {
  auto dir = freshTempDir("damaged");
  auto data = dir / "data";
  std::filesystem::create_directories(data);
  {
    // The inner block closes the file, so all bytes are on disk before the game opens it. The
    // fixed seed gives the same bytes on each run.
    std::ofstream f(data / "tumblewick.db", std::ios::binary);
    std::mt19937 g(5);
    for (int i = 0; i < 8192; ++i) f.put(char(g()));
  }
  auto r = runGame("--headless --data-dir " + data.string() + " --script -",
                   "load Gameplay\npref after 1\nexpect prefs.after 1\n", dir.string());
  EXPECT_EQ(r.code, 0) << r.err;
  // The damaged file must be kept under a new name, and only once. find(...) == 0 means that the
  // name starts with the prefix.
  int backups = 0;
  for (auto& f : std::filesystem::directory_iterator(data))
    if (f.path().filename().string().find("tumblewick.db.damaged-") == 0) ++backups;
  EXPECT_EQ(backups, 1);
  EXPECT_NE(r.err.find("moved it to"), std::string::npos);
  std::filesystem::remove_all(dir);
}

TEST(Window, OpensUnderXvfbAndQuitsByItself) {
  // The shell returns a non-zero status when the command is not installed, and the test is then
  // skipped, not failed.
  if (std::system("command -v xvfb-run >/dev/null 2>&1") != 0) GTEST_SKIP() << "no xvfb-run";
  auto dir = freshTempDir("window");
  // Display and sound drivers keep allocations until exit; those leaks are not ours.
  std::string cmd = "ASAN_OPTIONS=detect_leaks=0 xvfb-run -a -s '-screen 0 1280x720x24' " +
                    std::string(TW_BINARY) + " --quit-after 1.5 --data-dir " +
                    (dir / "data").string() + " >" + (dir / "out").string() + " 2>" +
                    (dir / "err").string();
  // With an error code the iterator gives an empty range when the folder is missing, so the test
  // fails at the count of replays with a clear message and does not throw.
  std::error_code ec;
  int status = std::system(cmd.c_str());
  // Read before the checks so that each failure can print what the game wrote.
  std::string err = slurp((dir / "err").string());
  // WEXITSTATUS means something only after a normal exit, so WIFEXITED is tested first; a crash by
  // signal fails there.
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << err;
  EXPECT_NE(err.find("First frame presented"), std::string::npos) << err;
  // Its first frame is run beside the window's opening; the recording still plays back to the
  // same state, frame for frame.
  std::vector<std::filesystem::path> replays;
  for (auto& f : std::filesystem::directory_iterator(dir / "data" / "replays", ec))
    if (f.path().extension() == ".twr") replays.push_back(f.path());
  // ASSERT, because the next line uses replays[0].
  ASSERT_EQ(replays.size(), 1u);
  RunResult check = runGame("--replay " + replays[0].string() + " --check", "", dir.string());
  EXPECT_EQ(check.code, 0) << check.err;
  // Both streams are joined, so the message may be on either.
  EXPECT_NE((check.out + check.err).find("Replay matches the recording"), std::string::npos)
      << check.err;
  std::filesystem::remove_all(dir);
}

// A window on the title rests (its idle loop shown at a low rate, most frames not drawn),
// wakes for a real click that starts the game, and its replay, recorded while it rested,
// still plays back headless to the same states frame for frame.
TEST(Window, RestsOnCalmScreensAndItsReplayChecks) {
  if (std::system("command -v xvfb-run >/dev/null 2>&1") != 0) GTEST_SKIP() << "no xvfb-run";
  // xdotool is optional: without it the resting and the replay are still checked, and only the
  // click and its new screen are left out.
  const bool click = std::system("command -v xdotool >/dev/null 2>&1") == 0;
  auto dir = freshTempDir("window-rest");
  const std::string game = std::string(TW_BINARY) + " --screen Title --fps-report --quit-after 6" +
                           " --data-dir " + (dir / "data").string() + " 2>" +
                           (dir / "err").string();
  // The click lands once the title has rested a while; xdotool presses through the X server.
  const std::string inside =
      click ? game + " & sleep 3.5; xdotool mousemove 640 360 click 1; wait" : game;
  // A script file, so that the game, the pause and the click run in one shell on the one display
  // that xvfb-run provides. The click comes at 3.5 s of the game's 6, and the closing wait keeps
  // the display open until the game has ended.
  std::ofstream(dir / "run.sh") << inside << "\n";
  const std::string cmd = "ASAN_OPTIONS=detect_leaks=0 xvfb-run -a -s '-screen 0 1280x720x24' sh " +
                          (dir / "run.sh").string() + " >/dev/null 2>&1";
  const int status = std::system(cmd.c_str());
  const std::string err = slurp((dir / "err").string());
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << err;
  // rfind takes the last report, in case the game printed more than one.
  const auto at = err.rfind("Frames in the last ");
  ASSERT_NE(at, std::string::npos) << err;
  double seconds = 0;
  long run = 0, presented = 0, idle = 0, skipped = 0;
  // sscanf returns how many values it filled. Fewer than 5 means that the wording differs from the
  // format, and the zeros left in the variables would mislead the checks below.
  ASSERT_EQ(std::sscanf(err.c_str() + at,
                        "Frames in the last %lf s: %ld run, %ld presented (%ld at the idle rate), "
                        "%ld skipped",
                        &seconds, &run, &presented, &idle, &skipped),
            5)
      << err.substr(at);
  EXPECT_GT(skipped, 0) << err.substr(at);
  EXPECT_GT(idle, 0) << err.substr(at);
  // Each frame is either presented or skipped, and the first one is in those counts but not in
  // run: with 300 run, the other two must add up to 301.
  EXPECT_EQ(run + 1, presented + skipped) << "the first frame is run before the loop";
  if (click) {
    // The title waits for a tap, so reaching "Cutscenes" shows that the click woke the window and
    // got through to the game.
    EXPECT_NE(err.find("Screen \"Cutscenes\""), std::string::npos) << err;
  }
  std::error_code ec;
  std::vector<std::filesystem::path> replays;
  for (auto& f : std::filesystem::directory_iterator(dir / "data" / "replays", ec))
    if (f.path().extension() == ".twr") replays.push_back(f.path());
  ASSERT_EQ(replays.size(), 1u);
  // The recording includes frames that were never drawn, and the check must still find the same
  // state for each one.
  RunResult check = runGame("--replay " + replays[0].string() + " --check", "", dir.string());
  EXPECT_EQ(check.code, 0) << check.err;
  EXPECT_NE((check.out + check.err).find("Replay matches the recording"), std::string::npos)
      << check.err;
  std::filesystem::remove_all(dir);
}

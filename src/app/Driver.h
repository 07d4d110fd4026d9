// The headless driver: runs the real screens with virtual time and scripted input, one
// command per line, and answers with the state JSON. Lines run as they arrive, so another
// program can drive the game through standard input. The commands themselves are the table
// in DriverCommands.cpp.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <istream>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <ostream>
#include <string>
#include <vector>

namespace tw {

class BoxCollider;
class DrawnBounds;
class Engine;
class GameObject;
class SoftwareFrames;
struct Vec2;

class Driver {
 public:
  Driver(Engine& engine, std::ostream& out, int shotWidth = 1280, int shotHeight = 720);
  ~Driver();
  // Runs one line; false with `error` set ("unknown command ...") when it fails.
  bool runLine(const std::string& line, std::string& error);
  // Runs every line of `in`; returns the exit code (0, or 1 with "line N: ..." on stderr).
  // `scriptFile` names the file `in` reads, when it is one: includes are found beside it
  // (else beside the working folder), and it cannot include itself.
  int run(std::istream& in, const std::filesystem::path& scriptFile = {});
  // The state JSON of the running game.
  nlohmann::json state() const;
  // Advances n frames of exactly 1/60 s.
  void frames(int n);

  // Sees each command that writes the stores or changes the screen directly ("pref", "save",
  // "load"), before it runs: a replay records those lines and runs them again.
  std::function<void(const std::string& line)> onDirectCommand;

  // Where `expectwrites` counts the store's commits and last-good copies from.
  std::uint64_t commitsSeen = 0, copiesSeen = 0;

  // What the commands act on.
  Engine& engine() { return engine_; }
  std::ostream& out() { return out_; }
  // Renders the current frame in software to a PNG; false when it cannot be written.
  bool screenshot(const std::string& file);
  // Press, one frame, release, one frame, at a world point, through the real hit test.
  void tapWorld(float x, float y);
  // A point of the screen where a press goes to `object` itself: the middle of its collider,
  // else another point of it that nothing else covers. False when there is none (no enabled
  // collider, off the screen, covered, or its mode is not the one taking taps).
  // `colliders`, when given, are the scene's as findComponents lists them now.
  bool tapPoint(const GameObject& object, Vec2& at,
                const std::vector<BoxCollider*>* colliders = nullptr) const;
  // Runs the lines of a script file, relative to the folder of the script running now; at
  // most kMaxIncludeDepth includes inside one another.
  bool include(const std::string& file, std::string& error);
  static constexpr int kMaxIncludeDepth = 32;

 private:
  // Runs lines until the end of `in`; false with "line N: ..." in `error`.
  bool runLines(std::istream& in, std::string& error);

  Engine& engine_;
  std::ostream& out_;
  int shotW_, shotH_;
  std::unique_ptr<SoftwareFrames> shots_;       // one canvas for every screenshot of the run
  std::unique_ptr<DrawnBounds> bounds_;         // what the state says was drawn, and where
  std::vector<std::filesystem::path> running_;  // script files being run, outermost first
  int includeDepth_ = 0;
};

// Reads a value of the state JSON by a dotted path with [i] for list items.
const nlohmann::json* lookupPath(const nlohmann::json& root, const std::string& path);

}  // namespace tw

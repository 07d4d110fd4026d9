// The headless driver: runs the real screens with virtual time and scripted input, one
// command per line, and answers with the state JSON. Lines run as they arrive, so another
// program can drive the game through standard input.
#pragma once

#include <istream>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <ostream>
#include <string>

namespace tw {

class Engine;
class SoftwareFrames;

class Driver {
 public:
  Driver(Engine& engine, std::ostream& out, int shotWidth = 1280, int shotHeight = 720);
  ~Driver();
  // Runs one line; false with `error` set ("unknown command ...") when it fails.
  bool runLine(const std::string& line, std::string& error);
  // Runs every line of `in`; returns the exit code (0, or 1 with "line N: ..." on stderr).
  int run(std::istream& in);
  // The state JSON of the running game.
  nlohmann::json state() const;
  // Advances n frames of exactly 1/60 s.
  void frames(int n);

 private:
  bool tapWorld(float x, float y);
  Engine& engine_;
  std::ostream& out_;
  int shotW_, shotH_;
  std::unique_ptr<SoftwareFrames> shots_;  // one canvas for every screenshot of the run
};

// Reads a value of the state JSON by a dotted path with [i] for list items.
const nlohmann::json* lookupPath(const nlohmann::json& root, const std::string& path);

}  // namespace tw

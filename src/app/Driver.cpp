/*
 * Runs script lines against an engine and reports what the game shows. runLine strips the comment,
 * splits off the command name and passes the rest to the entry findDriverCommand returns; its
 * handler calls back into the Driver for frames, taps, state and screenshots. Both run and include
 * feed a stream to runLines, and an include re-enters it while the outer script is still being
 * read, so running_ and includeDepth_ follow the nesting. A failure travels up as false plus a
 * message, and each level puts its own prefix in front.
 */
#include "app/Driver.h"

#include <cctype>
#include <cmath>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>
#include <system_error>

#include "app/DriverCommands.h"
#include "platform/Assets.h"
#include "platform/Database.h"
#include "platform/DrawnBounds.h"
#include "platform/Engine.h"
#include "platform/Graphics.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/Preferences.h"
#include "platform/SaveFile.h"
#include "platform/Scene.h"
#include "platform/StateSource.h"
#include "platform/headless/SoftwareFrames.h"
#include "platform/headless/VirtualClock.h"

namespace tw {

namespace {

// '#' starts a comment, except inside a colour like <#RRGGBBAA> or a JSON string value.
std::string withoutComment(const std::string& line) {
  bool inQuote = false;
  for (std::size_t i = 0; i < line.size(); ++i) {
    if (line[i] == '"') inQuote = !inQuote;
    // The '#' must open the line or follow a space: "tap Die # again" is cut to "tap Die ", while
    // "<#FF0000FF>" stays whole because '<' stands before the '#'.
    if (line[i] == '#' && !inQuote &&
        (i == 0 || std::isspace(static_cast<unsigned char>(line[i - 1]))))
      return line.substr(0, i);
  }
  return line;
}

// Accepts plain digits only, so no sign and no empty text. Nine digits at most keep the sum inside
// an int (999999999 fits).
bool parseIndex(const std::string& s, int& out) {
  if (s.empty() || s.size() > 9) return false;
  out = 0;
  for (char c : s) {
    if (c < '0' || c > '9') return false;
    out = out * 10 + (c - '0');
  }
  return true;
}

}  // namespace

// Walks down from the root one key or index at a time: "objects[2].name" takes the key "objects",
// item 2, then the key "name". The result points into `root`, which must outlive it. Nullptr means
// the path leads nowhere; an empty path gives the root itself.
const nlohmann::json* lookupPath(const nlohmann::json& root, const std::string& path) {
  const nlohmann::json* cur = &root;
  std::size_t i = 0;
  while (i < path.size()) {
    if (path[i] == '.') {
      ++i;
      continue;
    }
    if (path[i] == '[') {
      std::size_t close = path.find(']', i);
      if (close == std::string::npos) return nullptr;
      int idx;
      if (!parseIndex(path.substr(i + 1, close - i - 1), idx) || !cur->is_array() ||
          idx >= int(cur->size()))
        return nullptr;
      cur = &(*cur)[std::size_t(idx)];
      i = close + 1;
      continue;
    }
    std::size_t end = path.find_first_of(".[", i);
    std::string key = path.substr(i, end == std::string::npos ? std::string::npos : end - i);
    // The key is checked first because operator[] on a const JSON object must not be given a
    // missing key.
    if (!cur->is_object() || !cur->contains(key)) return nullptr;
    cur = &(*cur)[key];
    i = end == std::string::npos ? path.size() : end;
  }
  return cur;
}

// The write counters start at the database's present totals, so the first `expectwrites` leaves
// out whatever was written before the driver existed.
Driver::Driver(Engine& e, std::ostream& out, int w, int h)
    : commitsSeen(e.database().durableWrites()),
      copiesSeen(e.database().lastGoodCopies()),
      engine_(e),
      out_(out),
      shotW_(w),
      shotH_(h),
      bounds_(std::make_unique<DrawnBounds>()) {}

// Defined here, where SoftwareFrames and DrawnBounds are complete types; the header only declares
// them, and unique_ptr needs the full type to delete them.
Driver::~Driver() {
  // How much art the screenshots held at most, for the memory benchmarks.
  if (!shots_) return;
  const CacheBudget& c = shots_->canvas().cache();
  log::info("Art cache (software canvas): peak {:.1f} MiB of a {:.1f} MiB budget, {} dropped",
            double(c.peak()) / (1 << 20), double(c.limit) / (1 << 20), c.evictions());
}

void Driver::frames(int n) {
  VirtualClock::run(engine_, n);
}

bool Driver::screenshot(const std::string& file) {
  if (!shots_) {
    shots_ = std::make_unique<SoftwareFrames>(engine_.assets(), shotW_, shotH_);
    // Drawn only for a shot: the wishes since the last one would be decoded for nothing.
    shots_->canvas().setAhead(false);
  }
  return shots_->screenshot(engine_.scene(), *engine_.mainCamera(), file);
}

// The screen point is worked out once, so press and release land on the same pixel even if the
// camera moves during the frame between them.
void Driver::tapWorld(float x, float y) {
  Camera* cam = engine_.mainCamera();
  Vec2 s = cam->worldToScreen({x, y}, engine_.outputWidth, engine_.outputHeight);
  engine_.input().pointerDown(s);
  frames(1);
  engine_.input().pointerUp(s);
  frames(1);
}

bool Driver::tapPoint(const GameObject& o, Vec2& at,
                      const std::vector<BoxCollider*>* colliders) const {
  return engine_.tapPoint(o, at, colliders);
}

nlohmann::json Driver::state() const {
  nlohmann::json j;
  j["screen"] = engine_.currentScreen();
  j["time"] = engine_.time();
  j["speed"] = engine_.gameSpeedPercent() / 100.0;
  j["frame"] = engine_.frameCount();
  {
    // What the screen shows: the width follows the output's shape.
    const Camera* cam = engine_.mainCamera();
    const int w = engine_.outputWidth, h = engine_.outputHeight;
    Vec2 size = cam->visibleSize(w, h);
    j["camera"] = {{"width", size.x}, {"height", size.y}, {"aspect", cam->aspect(w, h)}};
  }
  nlohmann::json prefs = nlohmann::json::object();
  for (const auto& entry : engine_.prefs().all()) {
    nlohmann::json& slot = prefs[entry.first];
    // Assigning the held alternative keeps its type: an integer preference becomes a JSON number,
    // a text one a JSON string.
    std::visit([&slot](const auto& x) { slot = x; }, entry.second);
  }
  j["prefs"] = prefs;
  j["save"] = engine_.save().all();
  nlohmann::json objs = nlohmann::json::array();
  // Listed once and handed to every tapPoint call below, which saves a scene search per object.
  const auto colliders = engine_.scene().findComponents<BoxCollider>();
  Assets& assets = engine_.assets();
  // Must come before the loop, which reads its results through boxOf.
  bounds_->measure(engine_.scene(), *engine_.mainCamera(), assets, engine_.outputWidth,
                   engine_.outputHeight);
  // Screen pixels to a tenth: finer says nothing and only lengthens the dump.
  auto px = [](float v) { return std::round(double(v) * 10) / 10; };
  nlohmann::json st = nlohmann::json::object();
  for (auto& o : engine_.scene().objects()) {
    if (o->destroyed()) continue;
    if (o->activeInHierarchy()) {
      Vec3 p = o->transform().position();
      Vec2 at;
      const DrawnBounds::Box* b = bounds_->boxOf(*o);
      nlohmann::json entry = {{"name", o->name},
                              {"tag", o->tag},
                              {"x", p.x},
                              {"y", p.y},
                              {"tappable", tapPoint(*o, at, &colliders)},
                              {"drawn", b != nullptr}};
      // [x, y, w, h]: a list, not an object, as the state is written on every frame of a
      // recording.
      if (b)
        entry["box"] = {px(b->x0), px(b->y0), px(b->x1 - b->x0), px(b->y1 - b->y0)};
      else
        entry["box"] = nullptr;
      if (const auto* label = o->getComponent<TextLabel>()) {
        entry["text"] = stripRichText(label->text);
        entry["textHeight"] = px(bounds_->textHeight(assets, *label));
      }
      objs.push_back(std::move(entry));
    }
    // Outside the active check: an inactive object is missing from "objects", but its components
    // still report their state.
    for (auto& c : o->components()) {
      if (c->lifeHandle()->dead) continue;
      // push_back turns a new slot into a list, so even a single source is read with an index, as
      // in "state.NAME[0].field".
      if (auto* s = dynamic_cast<const StateSource*>(c.get()))
        st[s->stateClass()].push_back(s->stateJson());
    }
  }
  j["objects"] = objs;
  j["state"] = st;
  return j;
}

bool Driver::runLine(const std::string& raw, std::string& error) {
  const std::string line = withoutComment(raw);
  std::size_t b = 0;
  while (b < line.size() && std::isspace(static_cast<unsigned char>(line[b]))) ++b;
  // A blank line, or one holding only a comment, counts as success.
  if (b == line.size()) return true;
  std::size_t e = b;
  while (e < line.size() && !std::isspace(static_cast<unsigned char>(line[e]))) ++e;
  const std::string name = line.substr(b, e - b);
  const DriverCommand* cmd = findDriverCommand(name);
  if (!cmd) return error = "unknown command \"" + name + "\"", false;
  std::vector<std::string> args;
  if (!cmd->parse(line.substr(e), args)) return error = "usage: " + std::string(cmd->usage), false;
  // Called once the arguments have parsed but before the handler checks their values, so a line
  // that then fails has been passed on too. Gaps between arguments shrink to one space; spaces
  // inside the last argument stay.
  if (onDirectCommand && (name == "pref" || name == "save" || name == "load")) {
    std::string canonical = name;
    for (const auto& a : args) canonical += " " + a;
    onDirectCommand(canonical);
  }
  return cmd->run(*this, args, error);
}

bool Driver::runLines(std::istream& in, std::string& error) {
  std::string line;
  int n = 0;
  while (std::getline(in, line)) {
    // Blank and comment lines count too, so the number in a message matches the script file.
    ++n;
    std::string why;
    if (!runLine(line, why)) return error = "line " + std::to_string(n) + ": " + why, false;
    // A quit ends the script as a success. After an include, the outer loop makes the same check
    // and stops as well.
    if (engine_.quitRequested()) break;
  }
  return true;
}

int Driver::run(std::istream& in, const std::filesystem::path& scriptFile) {
  running_.clear();
  if (!scriptFile.empty()) {
    std::error_code ec;
    // Stored in canonical form so that include can compare paths directly, however each was
    // spelled.
    running_.push_back(std::filesystem::weakly_canonical(scriptFile, ec));
    if (ec) running_.back() = std::filesystem::absolute(scriptFile, ec);
  }
  std::string error;
  bool ok = runLines(in, error);
  running_.clear();
  if (ok) return 0;
  std::cerr << error << std::endl;
  return 1;
}

bool Driver::include(const std::string& file, std::string& error) {
  namespace fs = std::filesystem;
  // Each include runs inside the one before it: a chain without end would run out of stack.
  if (includeDepth_ >= kMaxIncludeDepth)
    return error = "include " + file + ": more than " + std::to_string(kMaxIncludeDepth) +
                   " includes deep",
           false;
  std::error_code ec;
  // With no script file on the stack, as for standard input, names are relative to the working
  // folder.
  fs::path folder = running_.empty() ? fs::current_path(ec) : running_.back().parent_path();
  fs::path path = fs::weakly_canonical(folder / file, ec);
  if (ec) path = folder / file;
  // Compares with the scripts still in progress only, so including one file twice in a row is
  // allowed. If a.txt includes b.txt and that includes a.txt, the message shows "a.txt -> b.txt ->
  // a.txt".
  for (const auto& p : running_)
    if (p == path) {
      std::string chain;
      for (const auto& q : running_) chain += q.filename().string() + " -> ";
      return error = "include " + file + ": include cycle " + chain + path.filename().string(),
             false;
    }
  if (fs::is_directory(path, ec)) return error = "include " + file + ": is a folder", false;
  // Only a plain file of script size: a device or a pipe could be read for ever.
  constexpr std::uintmax_t kMaxBytes = 4u << 20;
  // A missing file passes this check and the size check, and is reported when opening it fails.
  if (fs::exists(path, ec) && !fs::is_regular_file(path, ec))
    return error = "include " + file + ": not a plain file", false;
  if (fs::exists(path, ec) && fs::file_size(path, ec) > kMaxBytes)
    return error = "include " + file + ": larger than 4 MB, not a script", false;
  std::ifstream in(path);
  if (!in) return error = "include " + file + ": cannot read " + path.string(), false;
  // Pushed before its lines run, so nested includes are looked up beside this file; the pop
  // afterwards gives the outer script its own folder back.
  running_.push_back(path);
  ++includeDepth_;
  std::string why;
  bool ok = runLines(in, why);
  --includeDepth_;
  running_.pop_back();
  if (!ok) error = "include " + file + ": " + why;
  return ok;
}

}  // namespace tw

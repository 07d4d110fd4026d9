#include "app/Driver.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <vector>

#include "platform/Assets.h"
#include "platform/Engine.h"
#include "platform/Graphics.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/Preferences.h"
#include "platform/Registry.h"
#include "platform/SaveFile.h"
#include "platform/Scene.h"
#include "platform/StateSource.h"
#include "platform/headless/SoftwareFrames.h"
#include "platform/headless/VirtualClock.h"

namespace tw {

namespace {

std::vector<std::string> splitWords(const std::string& line, std::size_t maxParts) {
  // The last part keeps the rest of the line, spaces included.
  std::vector<std::string> parts;
  std::size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && std::isspace(static_cast<unsigned char>(line[i]))) ++i;
    if (i >= line.size()) break;
    if (parts.size() + 1 == maxParts) {
      std::string rest = line.substr(i);
      while (!rest.empty() && std::isspace(static_cast<unsigned char>(rest.back())))
        rest.pop_back();
      parts.push_back(rest);
      break;
    }
    std::size_t j = i;
    while (j < line.size() && !std::isspace(static_cast<unsigned char>(line[j]))) ++j;
    parts.push_back(line.substr(i, j - i));
    i = j;
  }
  return parts;
}

bool parseInt(const std::string& s, int& out) {
  auto r = std::from_chars(s.data(), s.data() + s.size(), out);
  return r.ec == std::errc() && r.ptr == s.data() + s.size();
}

bool parseFloat(const std::string& s, float& out) {
  try {
    std::size_t n = 0;
    out = std::stof(s, &n);
    return n == s.size() && std::isfinite(out);
  } catch (...) {
    return false;
  }
}

bool sameValue(const nlohmann::json& a, const nlohmann::json& b) {
  if (a.is_number() && b.is_number()) return std::fabs(a.get<double>() - b.get<double>()) < 1e-6;
  return a == b;
}

}  // namespace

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
      if (!parseInt(path.substr(i + 1, close - i - 1), idx) || !cur->is_array() || idx < 0 ||
          idx >= int(cur->size()))
        return nullptr;
      cur = &(*cur)[std::size_t(idx)];
      i = close + 1;
      continue;
    }
    std::size_t end = path.find_first_of(".[", i);
    std::string key = path.substr(i, end == std::string::npos ? std::string::npos : end - i);
    if (!cur->is_object() || !cur->contains(key)) return nullptr;
    cur = &(*cur)[key];
    i = end == std::string::npos ? path.size() : end;
  }
  return cur;
}

Driver::Driver(Engine& e, std::ostream& out, int w, int h)
    : engine_(e), out_(out), shotW_(w), shotH_(h) {}

Driver::~Driver() = default;

void Driver::frames(int n) {
  VirtualClock::run(engine_, n);
}

bool Driver::tapWorld(float x, float y) {
  Camera* cam = engine_.mainCamera();
  Vec2 s = cam->worldToScreen({x, y}, engine_.outputWidth, engine_.outputHeight);
  engine_.input().pointerDown(s);
  frames(1);
  engine_.input().pointerUp(s);
  frames(1);
  return true;
}

nlohmann::json Driver::state() const {
  nlohmann::json j;
  j["screen"] = engine_.currentScreen();
  j["time"] = engine_.time();
  j["frame"] = engine_.frameCount();
  {
    // What the screen shows: the width follows the output's shape.
    const Camera* cam = engine_.mainCamera();
    const int w = engine_.outputWidth, h = engine_.outputHeight;
    Vec2 size = cam->visibleSize(w, h);
    j["camera"] = {{"width", size.x}, {"height", size.y}, {"aspect", cam->aspect(w, h)}};
  }
  nlohmann::json prefs = nlohmann::json::object();
  for (auto& [k, v] : engine_.prefs().all()) std::visit([&](auto&& x) { prefs[k] = x; }, v);
  j["prefs"] = prefs;
  j["save"] = engine_.save().all();
  nlohmann::json objs = nlohmann::json::array();
  nlohmann::json st = nlohmann::json::object();
  for (auto& o : engine_.scene().objects()) {
    if (o->destroyed()) continue;
    if (o->activeInHierarchy()) {
      Vec3 p = o->transform().position();
      auto* col = o->getComponent<BoxCollider>();
      objs.push_back({{"name", o->name},
                      {"tag", o->tag},
                      {"x", p.x},
                      {"y", p.y},
                      {"tappable", col != nullptr && col->enabled}});
    }
    for (auto& c : o->components()) {
      if (c->lifeHandle()->dead) continue;
      if (auto* s = dynamic_cast<const StateSource*>(c.get()))
        st[s->stateClass()].push_back(s->stateJson());
    }
  }
  j["objects"] = objs;
  j["state"] = st;
  return j;
}

bool Driver::runLine(const std::string& raw, std::string& error) {
  std::string line = raw;
  if (auto hash = line.find('#'); hash != std::string::npos) {
    // '#' starts a comment, except inside a colour like <#RRGGBBAA> or a JSON string value.
    bool inQuote = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
      if (line[i] == '"') inQuote = !inQuote;
      if (line[i] == '#' && !inQuote &&
          (i == 0 || std::isspace(static_cast<unsigned char>(line[i - 1])))) {
        line = line.substr(0, i);
        break;
      }
    }
  }
  auto words = splitWords(line, 2);
  if (words.empty()) return true;
  const std::string cmd = words[0];
  const std::string rest = words.size() > 1 ? words[1] : "";
  auto args = [&](std::size_t n) { return splitWords(rest, n); };

  if (cmd == "pref") {
    auto a = args(2);
    if (a.size() != 2) return error = "usage: pref KEY VALUE", false;
    int v;
    if (parseInt(a[1], v))
      engine_.prefs().setInt(a[0], v);
    else
      engine_.prefs().setString(a[0], a[1]);
    return true;
  }
  if (cmd == "save") {
    auto a = args(3);
    if (a.size() != 3) return error = "usage: save KEY TYPE VALUE", false;
    const std::string &key = a[0], &type = a[1], &val = a[2];
    SaveFile& sf = engine_.save();
    if (type == "strings" || type == "vec2") {
      auto j = nlohmann::json::parse(val, nullptr, false);
      if (type == "strings") {
        if (!j.is_array()) return error = "strings VALUE must be a JSON list of strings", false;
        std::vector<std::string> list;
        for (auto& e : j) {
          if (!e.is_string()) return error = "strings VALUE must be a JSON list of strings", false;
          list.push_back(e.get<std::string>());
        }
        sf.setStrings(key, list);
      } else {
        if (!j.is_array() || j.size() != 2 || !j[0].is_number() || !j[1].is_number())
          return error = "vec2 VALUE must be [x, y]", false;
        sf.setVec2(key, {j[0].get<float>(), j[1].get<float>()});
      }
      return true;
    }
    int iv;
    float fv;
    if (type == "int16") {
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
  if (cmd == "load") {
    if (rest.empty()) return error = "usage: load SCREEN", false;
    if (!engine_.screens().get(rest)) return error = "unknown screen " + rest, false;
    engine_.loadScreen(rest);
    frames(2);  // one frame swaps the screen, the next starts its components
    return true;
  }
  if (cmd == "wait") {
    float s;
    if (!parseFloat(rest, s) || s < 0) return error = "usage: wait SECONDS", false;
    frames(VirtualClock::framesFor(s));
    return true;
  }
  if (cmd == "frames") {
    int n;
    if (!parseInt(rest, n) || n < 0) return error = "usage: frames N", false;
    frames(n);
    return true;
  }
  if (cmd == "tap") {
    if (rest.empty()) return error = "usage: tap NAME", false;
    for (auto& o : engine_.scene().objects()) {
      if (o->name != rest || o->destroyed() || !o->activeInHierarchy()) continue;
      auto* col = o->getComponent<BoxCollider>();
      if (!col || !col->enabled) continue;
      Vec2 p = o->transform().worldMatrix().apply(col->offset);
      return tapWorld(p.x, p.y);
    }
    return error = "no active tappable object named \"" + rest + "\"", false;
  }
  if (cmd == "tapat" || cmd == "press" || cmd == "move" || cmd == "release") {
    auto a = args(2);
    float x, y;
    if (a.size() != 2 || !parseFloat(a[0], x) || !parseFloat(a[1], y))
      return error = "usage: " + cmd + " X Y", false;
    if (cmd == "tapat") return tapWorld(x, y);
    Vec2 s = engine_.mainCamera()->worldToScreen({x, y}, engine_.outputWidth, engine_.outputHeight);
    if (cmd == "press") engine_.input().pointerDown(s);
    if (cmd == "move") engine_.input().pointerMove(s);
    if (cmd == "release") engine_.input().pointerUp(s);
    frames(1);
    return true;
  }
  if (cmd == "key") {
    static const std::vector<std::string> keys = {"escape", "space", "r", "p", "u"};
    if (std::find(keys.begin(), keys.end(), rest) == keys.end())
      return error = "unknown key \"" + rest + "\" (escape, space, r, p, u)", false;
    engine_.input().keyDown(rest);
    frames(1);
    return true;
  }
  if (cmd == "focus") {
    if (rest != "lost" && rest != "gained") return error = "usage: focus lost|gained", false;
    engine_.setFocus(rest == "gained");
    frames(1);
    return true;
  }
  if (cmd == "screenshot") {
    if (rest.empty()) return error = "usage: screenshot FILE", false;
    if (!shots_) shots_ = std::make_unique<SoftwareFrames>(engine_.assets(), shotW_, shotH_);
    if (!shots_->screenshot(engine_.scene(), *engine_.mainCamera(), rest))
      return error = "cannot write screenshot " + rest, false;
    return true;
  }
  if (cmd == "dump") {
    if (rest.empty()) return error = "usage: dump FILE|-", false;
    auto j = state();
    if (rest == "-") {
      out_ << j.dump() << '\n';
      out_.flush();
      return true;
    }
    std::ofstream f(rest);
    if (!f) return error = "cannot write " + rest, false;
    f << j.dump(2) << '\n';
    return bool(f) || (error = "cannot write " + rest, false);
  }
  if (cmd == "expect") {
    auto a = args(2);
    if (a.size() != 2) return error = "usage: expect PATH VALUE", false;
    auto j = state();
    const nlohmann::json* got = lookupPath(j, a[0]);
    if (!got) return error = "expect " + a[0] + ": no such value in the state", false;
    auto want = nlohmann::json::parse(a[1], nullptr, false);
    if (want.is_discarded()) want = a[1];  // a bare word compares as a string
    if (!sameValue(*got, want))
      return error = "expect " + a[0] + " = " + a[1] + ", got " + got->dump(), false;
    return true;
  }
  return error = "unknown command \"" + cmd + "\"", false;
}

int Driver::run(std::istream& in) {
  std::string line;
  int n = 0;
  while (std::getline(in, line)) {
    ++n;
    std::string error;
    if (!runLine(line, error)) {
      std::cerr << "line " << n << ": " << error << std::endl;
      return 1;
    }
    if (engine_.quitRequested()) break;
  }
  return 0;
}

}  // namespace tw

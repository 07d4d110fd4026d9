/*
 * Finds the first value that rules a recording out and words it as one line, or gives an empty
 * string when there is none. The header is looked at first, then the frame times, then the events;
 * header trouble is reported as frame 0. The player calls this once the game's screens are
 * registered, since knownScreen looks them up, and before it applies an event.
 */
#include "app/ReplayCheck.h"

#include <cmath>
#include <cstdint>
#include <cstdio>

namespace tw {

namespace {

std::string number(double v) {
  // Nine significant digits tell any two floats apart, so the message shows the value as recorded.
  char buf[48];
  std::snprintf(buf, sizeof buf, "%.9g", v);
  return buf;
}

bool side(double v) {
  return std::isfinite(v) && v == std::trunc(v) && v >= 1 && v <= kMaxReplaySide;
}

// A size kept as text in the replay's header: a whole number of 1 to 8192 digits' worth.
bool sideText(const std::string& text) {
  // The length cap keeps stod well inside its range: "99999" gets as far as side() and fails
  // there, while "08192" passes as 8192.
  if (text.empty() || text.size() > 5 || text.find_first_not_of("0123456789") != std::string::npos)
    return false;
  return side(std::stod(text));
}

std::string at(std::uint64_t frame, const std::string& why) {
  return "frame " + std::to_string(frame) + ": " + why;
}

// A recorded driver line is canonical: its command, then its arguments each after one space.
std::string command(const std::string& line, std::string& rest) {
  const std::size_t space = line.find(' ');
  rest = space == std::string::npos ? "" : line.substr(space + 1);
  return line.substr(0, space);
}

}  // namespace

std::string refusedReplay(const ReplayRecord& rec,
                          const std::function<bool(const std::string&)>& knownScreen) {
  // A missing key passes, as the player has its own default for it.
  for (const char* key : {"width", "height"})
    if (auto it = rec.meta.find(key); it != rec.meta.end() && !sideText(it->second))
      return "frame 0: recorded " + std::string(key) + " \"" + it->second +
             "\" is not a whole number of 1 to " + std::to_string(kMaxReplaySide);
  if (auto it = rec.meta.find("devKeys");
      it != rec.meta.end() && it->second != "0" && it->second != "1")
    return "frame 0: recorded devKeys \"" + it->second + "\" is neither 0 nor 1";
  if (auto it = rec.meta.find("screen");
      it != rec.meta.end() && !it->second.empty() && !knownScreen(it->second))
    return "frame 0: recorded first screen \"" + it->second + "\" is not one of the game's";
  // NaN compares false with both bounds, so it needs the isfinite test.
  for (const ReplayFrame& f : rec.frames)
    if (!std::isfinite(f.dt) || f.dt < 0 || f.dt > 1)
      return at(f.frame, "time step " + number(f.dt) + " is not within 0 to 1 s");
  for (const ReplayEvent& e : rec.events) {
    if (e.kind == "down" || e.kind == "move" || e.kind == "up") {
      for (float v : {e.x, e.y, e.worldX, e.worldY})
        if (!std::isfinite(v)) return at(e.frame, "pointer point " + number(v) + " is not finite");
    } else if (e.kind == "size") {
      if (!side(e.x) || !side(e.y))
        return at(e.frame, "size " + number(e.x) + "x" + number(e.y) +
                               " is not whole sides of 1 to " + std::to_string(kMaxReplaySide));
    } else if (e.kind == "video") {
      if (!std::isfinite(e.x)) return at(e.frame, "video amount " + number(e.x) + " is not finite");
    } else if (e.kind == "driver") {
      std::string rest;
      const std::string cmd = command(e.text, rest);
      if (cmd != "pref" && cmd != "save" && cmd != "load")
        return at(e.frame, "driver line \"" + e.text +
                               "\" is not one a replay may run (only pref, save and load)");
      // The test above sees the text up to the first space, so "pref a\nb" gets past it and is
      // stopped here.
      if (e.text.find_first_of("\r\n") != std::string::npos)
        return at(e.frame, "driver line holds a line break");
      // The rest is looked up whole, extra spaces included, just as the player will hand it to
      // loadScreen.
      if (cmd == "load" && !knownScreen(rest))
        return at(e.frame, "driver line \"" + e.text + "\" names no screen of the game");
    }
  }
  return {};
}

}  // namespace tw

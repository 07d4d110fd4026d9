// Every device clock the game reads (the trusted clock's sources and the notifications'
// seconds) goes through one function, so a replay can record the readings and play them back.
#pragma once

#include <functional>
#include <string>

namespace tw {

class Engine;

// Takes a source name ("wall", "sinceBoot", "bootId", "epoch") and the device's reading now as
// text; returns the reading the game sees.
using ClockReadings = std::function<std::string(const char* source, const std::string& real)>;

// Rebuilds the engine's trusted clock and notifications over `readings`. Call before the first
// frame, while nothing has read a clock yet.
void routeClocks(Engine& engine, ClockReadings readings);

}  // namespace tw

// The driver's commands as one table: a name, its usage, how the rest of the line splits into
// arguments, and the handler. A new command is one row and one handler.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tw {

class Driver;

struct DriverCommand {
  std::string_view name;
  std::string_view usage;  // shown as "usage: ..." when the arguments do not parse
  // Splits what follows the name; false when the line does not have this command's shape.
  bool (*parse)(const std::string& rest, std::vector<std::string>& args);
  bool (*run)(Driver& driver, const std::vector<std::string>& args, std::string& error);
};

// The row for a command name, or null.
const DriverCommand* findDriverCommand(std::string_view name);

}  // namespace tw

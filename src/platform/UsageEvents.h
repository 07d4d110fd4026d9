// Usage events behind a narrow interface. The desktop stand-in appends one JSON line per
// event to a file; reporting never throws and never stops the game.
#pragma once

#include <filesystem>
#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <string>

namespace tw {

class UsageEvents {
 public:
  virtual ~UsageEvents() = default;
  virtual void report(const std::string& name) = 0;
  // `params` is usually an object whose members join the event's line.
  virtual void report(const std::string& name, const nlohmann::json& params) = 0;
};

class FileUsageEvents : public UsageEvents {
 public:
  using Clock = std::function<std::string()>;  // the "time" field, ISO 8601 UTC by default

  explicit FileUsageEvents(std::filesystem::path file, Clock clock = {});
  void report(const std::string& name) override;
  void report(const std::string& name, const nlohmann::json& params) override;
  const std::filesystem::path& file() const { return file_; }

 private:
  std::filesystem::path file_;
  Clock clock_;
  bool failed_ = false;  // the failure has been logged
};

// Drops every event: a run that leaves nothing behind (the balance simulator's).
class DroppedUsageEvents : public UsageEvents {
 public:
  void report(const std::string&) override {}
  void report(const std::string&, const nlohmann::json&) override {}
};

}  // namespace tw

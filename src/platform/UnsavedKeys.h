// The keys of one store whose values did not reach the disk (a full disk, a save that failed).
// They wait in memory; the next save that lands writes them again, whatever keys that save
// covers, and one line says when they landed. Both stores keep their waiting keys here.
#pragma once

#include <functional>
#include <set>
#include <string>

namespace tw {

class Database;

class UnsavedKeys {
 public:
  // `rewrite` writes the store's current value of a key (or deletes it) again.
  UnsavedKeys(Database& db, const char* store, std::function<void(const std::string&)> rewrite);
  ~UnsavedKeys();
  UnsavedKeys(const UnsavedKeys&) = delete;
  UnsavedKeys& operator=(const UnsavedKeys&) = delete;

  // After every write of `key`: whether it landed (or, inside a save, is on its way).
  void wrote(const std::string& key, bool landed);
  bool waiting(const std::string& key) const { return unsaved_.count(key) != 0; }

 private:
  Database& db_;
  const char* store_;
  std::function<void(const std::string&)> rewrite_;
  std::set<std::string> unsaved_;  // keys whose last write did not reach the disk
  std::set<std::string> pending_;  // written in the open save, not yet committed
  std::set<std::string> again_;    // waiting keys written again by the open save
  int commitId_ = 0, flushId_ = 0;
};

}  // namespace tw

/*
 * Tracks which keys still need writing, driven by wrote() and two database listeners. A write
 * inside a transaction stays pending until the commit reports back, and a failed commit moves the
 * pending keys to the unsaved ones. The flush listener then has those written again.
 */
#include "platform/UnsavedKeys.h"

#include <vector>

#include "platform/Database.h"
#include "platform/Log.h"

namespace tw {

UnsavedKeys::UnsavedKeys(Database& db, const char* store,
                         std::function<void(const std::string&)> rewrite)
    : db_(db), store_(store), rewrite_(std::move(rewrite)) {
  commitId_ = db_.onCommit([this](bool landed) {
    if (!landed) {
      unsaved_.insert(pending_.begin(), pending_.end());
      db_.valuesWaiting();
    } else if (!again_.empty()) {
      std::string names;
      for (const std::string& k : again_) names += (names.empty() ? "" : ", ") + k;
      tw::log::info("{}: {} value(s) kept in memory since a failed save reached the disk ({})",
                    store_, again_.size(), names);
    }
    pending_.clear();
    again_.clear();
  });
  flushId_ = db_.onFlush([this] {
    // A copy is walked because wrote() changes unsaved_. Each key enters again_ before its
    // rewrite, so a failed wrote() can take it out.
    const std::vector<std::string> keys(unsaved_.begin(), unsaved_.end());
    for (const std::string& k : keys) {
      again_.insert(k);
      rewrite_(k);
    }
  });
}

UnsavedKeys::~UnsavedKeys() {
  // Both listeners hold this object's address, so they must go before it does.
  db_.removeListener(commitId_);
  db_.removeListener(flushId_);
}

void UnsavedKeys::wrote(const std::string& key, bool landed) {
  if (!landed) {
    unsaved_.insert(key);
    again_.erase(key);
    db_.valuesWaiting();
    return;
  }
  unsaved_.erase(key);
  if (db_.inTransaction())
    pending_.insert(key);
  else
    db_.wroteAlone();
}

}  // namespace tw

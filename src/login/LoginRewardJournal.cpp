/*
 * Keeps login chest items that are owed to the player as JSON text in one preference. Reading
 * rebuilds each item through the saved-form code, while adding works on the raw list and writes it
 * back whole.
 */
#include "login/LoginRewardJournal.h"

#include <nlohmann/json.hpp>

#include "items/SaveKeys.h"
#include "items/itemSavedForm.h"
#include "platform/Log.h"
#include "platform/Preferences.h"

namespace loginjournal {

namespace {

using nlohmann::json;

json stored(const tw::Preferences& prefs) {
  const std::string text = prefs.getString(keys::pendingLoginReward);
  if (text.empty()) return json::array();
  // With exceptions turned off, a parse failure yields a discarded value, which fails the array
  // test below like any other non-list.
  json j = json::parse(text, nullptr, false);
  if (!j.is_array()) {
    tw::log::warn("Login reward journal \"{}\" is damaged; no item is owed", text);
    return json::array();
  }
  return j;
}

}  // namespace

std::vector<Entry> read(const tw::Preferences& prefs) {
  std::vector<Entry> out;
  for (const json& e : stored(prefs)) {
    const json* chest = e.is_object() && e.contains("chest") ? &e["chest"] : nullptr;
    const json* saved = e.is_object() && e.contains("item") ? &e["item"] : nullptr;
    std::vector<std::string> seven;
    bool ok = chest && chest->is_string() && saved && saved->is_array();
    // Stops at the first value that is not a string. The count is left to itemFromSavedForm, which
    // refuses anything but seven.
    for (std::size_t i = 0; ok && i < saved->size(); ++i) {
      ok = (*saved)[i].is_string();
      if (ok) seven.push_back((*saved)[i].get<std::string>());
    }
    std::optional<item> it;
    if (ok) it = saved::itemFromSavedForm(seven);
    if (!it) {
      tw::log::warn("Login reward journal: entry {} is not an item; left out", e.dump());
      continue;
    }
    out.push_back({chest->get<std::string>(), *it});
  }
  return out;
}

// Opens no transaction of its own, so a caller that wants the entry saved together with a payment
// must hold one around this call.
void add(tw::Preferences& prefs, const Entry& entry) {
  json j = stored(prefs);
  j.push_back({{"chest", entry.chest}, {"item", entry.reward.savedForm()}});
  prefs.setString(keys::pendingLoginReward, j.dump());
}

void clear(tw::Preferences& prefs) {
  prefs.setString(keys::pendingLoginReward, "");
}

}  // namespace loginjournal

/*
 * Turns items and rooms into positional JSON arrays and back, and passes them to a save file under
 * the caller's key. Saving builds the array and hands it to setRecord with a type tag; loading
 * asks getRecord for the same tag and decodes the result. The decoders differ in strictness: an
 * item is filled field by field and skips bad ones, while a room is accepted whole or refused.
 * Position is the only label a value has, so writer and reader must change together.
 */
#include "core/SavedState.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <type_traits>

#include "platform/Log.h"
#include "platform/SaveFile.h"

namespace saved {

namespace {

// A stored number as T when it is one T can hold: a finite value inside T's range (whole for
// an integer type). Anything else is damage, and the caller keeps its own value.
template <typename T>
bool numberAs(const nlohmann::json& j, T& out) {
  // JSON booleans do not count as numbers, so true and false are refused here along with text and
  // null.
  if (!j.is_number()) return false;
  if constexpr (std::is_integral_v<T>) {
    // Must come before the is_number_integer test, which also holds for unsigned values: read as
    // int64, 2^64 - 1 would become -1 and pass the signed range check.
    if (j.is_number_unsigned()) {
      const auto v = j.get<std::uint64_t>();
      // For a 32-bit signed T, 3000000000 exceeds 2147483647 and is refused, with out left
      // untouched.
      if (v > static_cast<std::uint64_t>(std::numeric_limits<T>::max())) return false;
      out = static_cast<T>(v);
      return true;
    }
    if (j.is_number_integer()) {
      const auto v = j.get<std::int64_t>();
      if (v < std::numeric_limits<T>::min() || v > std::numeric_limits<T>::max()) return false;
      out = static_cast<T>(v);
      return true;
    }
    // A whole value stored in floating form still counts: 5.0 becomes 5, while 5.5 is refused.
    const double v = j.get<double>();
    if (!std::isfinite(v) || v != std::trunc(v) || v < double(std::numeric_limits<T>::min()) ||
        v > double(std::numeric_limits<T>::max()))
      return false;
    out = static_cast<T>(v);
    return true;
  } else {
    const double v = j.get<double>();
    // For a float T, 1e39 is finite as a double but too large for the target, so it is refused
    // before narrowing.
    if (!std::isfinite(v) || std::fabs(v) > double(std::numeric_limits<T>::max())) return false;
    out = static_cast<T>(v);
    return true;
  }
}

}  // namespace

// Writes 39 values whose order itemFromRecord repeats. A field inserted in the middle would shift
// all later ones in existing records; one appended at the end is simply absent from them and keeps
// its constructed value.
nlohmann::json itemRecord(const item& it) {
  return nlohmann::json::array({it.prefix,
                                it.suffix,
                                it.slot,
                                it.name,
                                it.itemLevel,
                                it.statsRoll,
                                it.prefixRoll,
                                it.suffixRoll,
                                it.rarity,
                                it.itemRoll,
                                it.damageBonus,
                                it.healthBonus,
                                it.spellPercent,
                                it.spell,
                                it.passive,
                                it.passiveBonus,
                                it.setEffect,
                                it.setBonus,
                                it.discription,
                                it.myIcon,
                                it.headSprite,
                                it.hatSprite,
                                it.eyesSprite,
                                it.eyesHurtSprite,
                                it.eyesAngrySprite,
                                it.eyesBlinkSprite,
                                it.bodySprite,
                                it.sleeveRSprite,
                                it.sleeveLSprite,
                                it.handRSprite,
                                it.handLSprite,
                                it.staffSprite,
                                it.staffJewelSprite,
                                it.staffGlowSprite,
                                it.procActivationCase,
                                it.procValueRequired,
                                it.procEnchantedDice,
                                it.procEffect,
                                it.spellLevel});
}

item itemFromRecord(const nlohmann::json& f) {
  // Supplies the value of each field the record cannot. A record that is not an array returns this
  // item unchanged, so the caller sees no error.
  item it("head", 1, 1, 1, 0, 0, "yes");
  if (!f.is_array()) return it;
  std::size_t i = 0;
  // Fields are read in order; a missing or mistyped field keeps the constructed value.
  auto str = [&](std::string& dst) {
    if (i < f.size() && f[i].is_string()) dst = f[i].get<std::string>();
    // Advances even when the value was refused, so one bad field does not shift the rest: with
    // text at index 4, itemLevel keeps its value and statsRoll still reads index 5.
    ++i;
  };
  // The generic parameter lets numberAs apply the range of each field's own type.
  auto num = [&](auto& dst) {
    if (i < f.size()) numberAs(f[i], dst);
    ++i;
  };
  auto boolean = [&](bool& dst) {
    if (i < f.size() && f[i].is_boolean()) dst = f[i].get<bool>();
    ++i;
  };
  // The comma operator runs these calls left to right, which the shared index depends on.
  str(it.prefix), str(it.suffix), str(it.slot), str(it.name);
  num(it.itemLevel), num(it.statsRoll), num(it.prefixRoll), num(it.suffixRoll);
  num(it.rarity), num(it.itemRoll), num(it.damageBonus), num(it.healthBonus), num(it.spellPercent);
  str(it.spell), str(it.passive), num(it.passiveBonus), str(it.setEffect), num(it.setBonus);
  str(it.discription);
  for (std::string* p :
       {&it.myIcon, &it.headSprite, &it.hatSprite, &it.eyesSprite, &it.eyesHurtSprite,
        &it.eyesAngrySprite, &it.eyesBlinkSprite, &it.bodySprite, &it.sleeveRSprite,
        &it.sleeveLSprite, &it.handRSprite, &it.handLSprite, &it.staffSprite, &it.staffJewelSprite,
        &it.staffGlowSprite})
    str(*p);
  str(it.procActivationCase), num(it.procValueRequired), boolean(it.procEnchantedDice);
  str(it.procEffect), num(it.spellLevel);
  return it;
}

nlohmann::json roomRecord(const Room& r) {
  return nlohmann::json::array({nlohmann::json::array({r.size.x, r.size.y}),
                                nlohmann::json::array({r.position.x, r.position.y}), r.rType,
                                r.roomDist, r.cleared});
}

// Unlike an item, a room has no per-field fallback: one bad value rejects the record.
std::optional<Room> roomFromRecord(const nlohmann::json& f) {
  auto vec = [](const nlohmann::json& v, tw::Vec2& out) {
    return v.is_array() && v.size() == 2 && numberAs(v[0], out.x) && numberAs(v[1], out.y);
  };
  Room r;
  std::int64_t type = 0;
  // The array and size tests come first because indexing a const JSON array past its end is
  // undefined. The room type must be stored as an integer, so 2.0 is refused here although
  // numberAs would take it.
  if (!f.is_array() || f.size() != 5 || !vec(f[0], r.size) || !vec(f[1], r.position) ||
      !f[2].is_number_integer() || !numberAs(f[2], type) || !numberAs(f[3], r.roomDist) ||
      !f[4].is_boolean()) {
    tw::log::warn("Saved room record is damaged; ignored");
    return std::nullopt;
  }
  // Clamped before narrowing, so a stored 40000 becomes 32767 and does not wrap to a negative
  // type.
  r.rType = std::int16_t(std::clamp<std::int64_t>(type, -32768, 32767));
  r.cleared = f[4].get<bool>();
  return r;
}

void saveItem(tw::SaveFile& save, const std::string& key, const item& it) {
  save.setRecord(key, "item", itemRecord(it));
}

// Empty only when getRecord finds nothing; a damaged record still yields an item.
std::optional<item> loadItem(const tw::SaveFile& save, const std::string& key) {
  auto f = save.getRecord(key, "item");
  if (!f) return std::nullopt;
  return itemFromRecord(*f);
}

void saveRoom(tw::SaveFile& save, const std::string& key, const Room& r) {
  save.setRecord(key, "Room", roomRecord(r));
}

// Empty both when getRecord finds nothing and when the record is damaged.
std::optional<Room> loadRoom(const tw::SaveFile& save, const std::string& key) {
  auto f = save.getRecord(key, "Room");
  if (!f) return std::nullopt;
  return roomFromRecord(*f);
}

}  // namespace saved

// What a component shows of itself in the driver's state dump. The fields are declared once,
// next to the component's own fields:
//
//   class ShopScript : public tw::Component, public tw::StateSource {
//    public:
//     int itemCost = 0;
//     tw::ObjectRef shopObject;
//     TW_STATE(ShopScript, itemCost, shopObject)
//   };
//
// and the component's .cpp, where every type the fields point at is complete, says
// `TW_STATE_DEFINE(ShopScript)`. A value that is not a plain field (a time shown in its stored
// form, say) is added by defining `describe` by hand instead of TW_STATE_DEFINE: it calls
// `describeFields(*this, w)` and then `w.field(...)`.
//
// How values show: numbers, bools and texts as themselves; a Ref or ObjectRef as the object's
// name (null when gone); a vector as a list; a record with a `describe(StateWriter&) const`
// member (an item) as an object of what that writes.
#pragma once

#include <concepts>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/Ref.h"

namespace tw {

class GameObject;

// Writes named values into a JSON object (or unnamed ones into a list) without its users
// needing the JSON library's full header.
class StateWriter {
 public:
  // `target` becomes an object that the fields are written into.
  explicit StateWriter(nlohmann::json& target);

  // A named value of the current object; inside a list the name is not used.
  void field(std::string_view name, bool v);
  void field(std::string_view name, int v);
  void field(std::string_view name, long v);
  void field(std::string_view name, long long v);
  void field(std::string_view name, unsigned v);
  void field(std::string_view name, unsigned long v);
  void field(std::string_view name, unsigned long long v);
  void field(std::string_view name, float v);
  void field(std::string_view name, double v);
  void field(std::string_view name, const char* v);
  void field(std::string_view name, std::string_view v);
  void field(std::string_view name, const std::string& v);
  void field(std::string_view name, std::nullptr_t);
  // An object by its name; null when there is none.
  void field(std::string_view name, const GameObject* o);

  template <class T>
  void field(std::string_view name, const Ref<T>& r) {
    if constexpr (std::is_same_v<T, GameObject>)
      field(name, static_cast<const GameObject*>(r.get()));
    else if (T* c = r.get())
      field(name, static_cast<const GameObject*>(&c->gameObject()));
    else
      field(name, nullptr);
  }

  template <class T>
  void field(std::string_view name, const std::vector<T>& list) {
    beginList(name);
    for (const auto& e : list) field({}, e);
    end();
  }

  template <class T>
  requires requires(const T& t, StateWriter& w) { t.describe(w); }
  void field(std::string_view name, const T& record) {
    beginObject(name);
    record.describe(*this);
    end();
  }

  // A nested object or list under `name`, closed by end().
  void beginObject(std::string_view name);
  void beginList(std::string_view name);
  void end();

 private:
  nlohmann::json& slot(std::string_view name);
  std::vector<nlohmann::json*> open_;
};

class StateSource {
 public:
  virtual ~StateSource() = default;
  // The class name the dump files it under, e.g. "GameLoop".
  virtual std::string stateClass() const = 0;
  virtual void describe(StateWriter& w) const = 0;
  // What describe writes, as one JSON object.
  nlohmann::json stateJson() const;
};

}  // namespace tw

// ---- declaring the state next to the fields -------------------------------------------------

// Applies m(x) to each of up to 256 arguments.
#define TW_FOR_EACH(m, ...) __VA_OPT__(TW_EXPAND_(TW_FOR_EACH_STEP_(m, __VA_ARGS__)))
#define TW_FOR_EACH_STEP_(m, x, ...) m(x) __VA_OPT__(TW_FOR_EACH_AGAIN_ TW_PARENS_(m, __VA_ARGS__))
#define TW_FOR_EACH_AGAIN_() TW_FOR_EACH_STEP_
#define TW_PARENS_ ()
#define TW_EXPAND_(...) TW_EXPAND4_(TW_EXPAND4_(TW_EXPAND4_(TW_EXPAND4_(__VA_ARGS__))))
#define TW_EXPAND4_(...) TW_EXPAND3_(TW_EXPAND3_(TW_EXPAND3_(TW_EXPAND3_(__VA_ARGS__))))
#define TW_EXPAND3_(...) TW_EXPAND2_(TW_EXPAND2_(TW_EXPAND2_(TW_EXPAND2_(__VA_ARGS__))))
#define TW_EXPAND2_(...) TW_EXPAND1_(TW_EXPAND1_(TW_EXPAND1_(TW_EXPAND1_(__VA_ARGS__))))
#define TW_EXPAND1_(...) __VA_ARGS__

#define TW_STATE_FIELD_(f) w.field(#f, self.f);

// Inside the class: the dump's class name and the fields it shows, in any order. The writing
// itself is a template, instantiated only where TW_STATE_DEFINE (or a hand-written describe)
// calls it, so the header may point at types it only declares.
#define TW_STATE(Class, ...)                                         \
  std::string stateClass() const override {                          \
    return #Class;                                                   \
  }                                                                  \
  void describe(tw::StateWriter& w) const override;                  \
  template <class Self>                                              \
  static void describeFields(const Self& self, tw::StateWriter& w) { \
    (void)self;                                                      \
    (void)w;                                                         \
    TW_FOR_EACH(TW_STATE_FIELD_, __VA_ARGS__)                        \
  }

// In the component's .cpp: its describe writes exactly the declared fields.
#define TW_STATE_DEFINE(Class)                     \
  void Class::describe(tw::StateWriter& w) const { \
    describeFields(*this, w);                      \
  }

/*
 * Builds a JSON tree through a stack of open containers whose top is where the next value goes.
 * Each field call asks slot() for a place and assigns into it, while beginObject and beginList
 * also push the new container until the matching end(). Only the top container grows, so the
 * pointers to its parents below stay valid. stateJson() runs a component's describe() over a fresh
 * tree.
 */
#include "platform/StateSource.h"

#include <nlohmann/json.hpp>

#include "platform/GameObject.h"

namespace tw {

StateWriter::StateWriter(nlohmann::json& target) {
  target = nlohmann::json::object();
  open_.push_back(&target);
}

// In a list, a null is appended and then overwritten by the caller. In an object, a repeated name
// returns the same slot, so the last value wins.
nlohmann::json& StateWriter::slot(std::string_view name) {
  nlohmann::json& cur = *open_.back();
  if (cur.is_array()) {
    cur.push_back(nullptr);
    return cur.back();
  }
  return cur[std::string(name)];
}

void StateWriter::field(std::string_view name, bool v) {
  slot(name) = v;
}
void StateWriter::field(std::string_view name, int v) {
  slot(name) = v;
}
void StateWriter::field(std::string_view name, long v) {
  slot(name) = v;
}
void StateWriter::field(std::string_view name, long long v) {
  slot(name) = v;
}
void StateWriter::field(std::string_view name, unsigned v) {
  slot(name) = v;
}
void StateWriter::field(std::string_view name, unsigned long v) {
  slot(name) = v;
}
void StateWriter::field(std::string_view name, unsigned long long v) {
  slot(name) = v;
}
void StateWriter::field(std::string_view name, float v) {
  slot(name) = v;
}
void StateWriter::field(std::string_view name, double v) {
  slot(name) = v;
}
void StateWriter::field(std::string_view name, const char* v) {
  // Null is tested first because a JSON string cannot be built from a null pointer.
  slot(name) = v ? nlohmann::json(v) : nlohmann::json(nullptr);
}
void StateWriter::field(std::string_view name, std::string_view v) {
  slot(name) = std::string(v);
}
void StateWriter::field(std::string_view name, const std::string& v) {
  slot(name) = v;
}
void StateWriter::field(std::string_view name, std::nullptr_t) {
  slot(name) = nullptr;
}
void StateWriter::field(std::string_view name, const GameObject* o) {
  slot(name) = o ? nlohmann::json(o->name) : nlohmann::json(nullptr);
}

void StateWriter::beginObject(std::string_view name) {
  nlohmann::json& s = slot(name);
  s = nlohmann::json::object();
  open_.push_back(&s);
}

void StateWriter::beginList(std::string_view name) {
  nlohmann::json& s = slot(name);
  s = nlohmann::json::array();
  open_.push_back(&s);
}

void StateWriter::end() {
  // The outermost object stays open: a surplus end() is a slip that must not lose it.
  if (open_.size() > 1) open_.pop_back();
}

nlohmann::json StateSource::stateJson() const {
  nlohmann::json j;
  // The writer keeps a pointer to j, so j is declared first and outlives it.
  StateWriter w(j);
  describe(w);
  return j;
}

}  // namespace tw

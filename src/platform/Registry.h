// Screens and object templates, registered by name by the game and built on request.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace tw {

class Engine;
class GameObject;

// A screen is a function that assembles its objects into the (emptied) scene.
class Screens {
 public:
  using Build = std::function<void(Engine&)>;
  void add(const std::string& name, Build build) { screens_[name] = std::move(build); }
  const Build* get(const std::string& name) const {
    auto it = screens_.find(name);
    return it == screens_.end() ? nullptr : &it->second;
  }
  std::vector<std::string> names() const {
    std::vector<std::string> out;
    for (auto& [n, _] : screens_) out.push_back(n);
    return out;
  }

 private:
  std::map<std::string, Build> screens_;
};

// A template builds one object (with children) by path, e.g. "Prefabs/Effects/BarPop".
class Templates {
 public:
  using Build = std::function<GameObject*(Engine&, GameObject* parent)>;
  void add(const std::string& path, Build build) { templates_[path] = std::move(build); }
  bool has(const std::string& path) const { return templates_.count(path) > 0; }
  const Build* get(const std::string& path) const {
    auto it = templates_.find(path);
    return it == templates_.end() ? nullptr : &it->second;
  }

 private:
  std::map<std::string, Build> templates_;
};

}  // namespace tw

#pragma once
// Where scenes and templates come from. Scenes built in code register by name; a source (the scene
// file loader) answers for every other name. A builder makes its objects inside the world's current
// build batch and reports failure with a message; a failed build leaves nothing behind.
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace mh {

class World;
class SceneObject;

class SceneRegistry {
 public:
  using Builder = std::function<bool(World&, std::string& error)>;
  using Source = std::function<bool(World&, std::string_view name, std::string& error)>;

  void add(std::string name, Builder builder) { builders_[std::move(name)] = std::move(builder); }
  void setSource(Source source) { source_ = std::move(source); }
  bool build(World& world, std::string_view name, std::string& error) const;
  bool has(std::string_view name) const { return builders_.find(name) != builders_.end(); }
  // The scenes made in code, sorted; the source's (scene files) are not listed here.
  std::vector<std::string> names() const;

 private:
  std::map<std::string, Builder, std::less<>> builders_;
  Source source_;
};

class TemplateRegistry {
 public:
  // Returns the root of the new copy, or null with `error` set.
  using Builder = std::function<SceneObject*(World&, std::string& error)>;
  using Source = std::function<SceneObject*(World&, std::string_view path, std::string& error)>;

  void add(std::string path, Builder builder) { builders_[std::move(path)] = std::move(builder); }
  void setSource(Source source) { source_ = std::move(source); }
  SceneObject* build(World& world, std::string_view path, std::string& error) const;

 private:
  std::map<std::string, Builder, std::less<>> builders_;
  Source source_;
};

}  // namespace mh

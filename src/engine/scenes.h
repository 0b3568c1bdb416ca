#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace pelundo {

class Node;

/// How a scene comes to be.
struct SceneDefinition {
  /// Work that can be done ahead, such as loading templates and pictures. One of these runs each frame.
  std::vector<std::function<void()>> preparations;
  /// Makes the scene's nodes under the stage's root, once those of the scene before are gone.
  std::function<void(Node& root)> build;
};

/// Changes between scenes. A change destroys every child of the root but those that outlive scenes.
class Scenes {
 public:
  /// The progress of a load that is prepared and waits to be let in.
  static constexpr float kPreparedProgress = 0.9F;
  enum class Activation { WhenReady, Held };

  void define(std::string name, SceneDefinition definition);
  bool isDefined(const std::string& name) const { return definitions_.contains(name); }
  const std::string& currentName() const { return currentName_; }

  /// Changes the scene before returning. Throws for a name that is not defined.
  void open(const std::string& name);

  /// Prepares the scene over the next frames, in place of any load under way. Throws for a name that is not defined.
  void load(const std::string& name, Activation activation = Activation::WhenReady);
  /// Lets a held load change the scene, at the start of a frame.
  void allowActivation();
  /// From 0 to `kPreparedProgress` during a load, and 1 otherwise.
  float progress() const;

  /// Called by the stage at the start of each frame.
  void advance();

 private:
  struct Load {
    std::string name;
    Activation activation;
    std::size_t prepared = 0;
  };

  const SceneDefinition& definitionOf(const std::string& name) const;

  std::map<std::string, SceneDefinition> definitions_;
  std::string currentName_;
  std::optional<Load> load_;
};

}  // namespace pelundo

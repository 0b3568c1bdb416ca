/*
 * Changes scenes either at once or over several frames. A pending load lives in `load_`; each
 * `advance` runs one preparation, and a later call opens the scene, if activation is allowed.
 */
#include "engine/scenes.h"

#include "engine/stage.h"
#include "support/numbers.h"

namespace pelundo {

void Scenes::define(std::string name, SceneDefinition definition) {
  definitions_[std::move(name)] = std::move(definition);
}

const SceneDefinition& Scenes::definitionOf(const std::string& name) const {
  const auto found = definitions_.find(name);
  if (found == definitions_.end()) fail("there is no scene named " + name);
  return found->second;
}

void Scenes::open(const std::string& name) {
  // A copy, so that the function survives even if building redefines this scene. Looking it up
  // first also means that an unknown name throws before anything is destroyed.
  const auto build = definitionOf(name).build;
  currentName_ = name;
  load_.reset();
  for (const Handle<Node>& node : stage().root().children()) {
    if (!node->outlivesScene) node->destroy();
  }
  if (build) guard("building scene " + currentName_, [&] { build(stage().root()); });
}

void Scenes::load(const std::string& name, Activation activation) {
  definitionOf(name);
  load_ = Load{name, activation};
}

void Scenes::allowActivation() {
  if (load_) load_->activation = Activation::WhenReady;
}

float Scenes::progress() const {
  if (!load_) return 1;
  const std::size_t total = definitionOf(load_->name).preparations.size();
  // With one of three preparations done this gives 0.3; with none to do it gives 0.9 from the
  // start.
  return load_->prepared >= total ? kPreparedProgress : kPreparedProgress * ratio(load_->prepared, total);
}

void Scenes::advance() {
  if (!load_) return;
  // A copy, because `open` resets `load_`, which would leave a reference to its name dangling.
  const std::string name = load_->name;
  const auto& preparations = definitionOf(name).preparations;
  if (load_->prepared < preparations.size()) {
    // The count goes up before the work runs, so a preparation that fails is not tried again.
    guard("preparing scene " + name, preparations[load_->prepared++]);
  } else if (load_->activation == Activation::WhenReady) {
    open(name);
  }
}

}  // namespace pelundo

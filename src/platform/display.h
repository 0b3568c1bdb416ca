#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/events.h"
#include "platform/image.h"
#include "platform/kept_frame.h"
#include "platform/kept_layers.h"
#include "platform/texture.h"

namespace pelundo::platform {

struct DisplayOptions {
  std::string title = "Pelundo";
  int width = 1334;
  int height = 750;
  /// Draws into memory, with no need of a screen.
  bool offscreen = false;
};

/// The program's one window: a source of events and a place to draw.
class Display {
 public:
  /// Throws, with a line fit for the player, when there is no screen or no graphics driver.
  explicit Display(const DisplayOptions& options);
  ~Display();

  /// In real pixels, which on a dense screen are more than the size that was asked for.
  Vec2 size() const;
  /// False while minimised.
  bool isVisible() const;
  void toggleFullScreen();

  std::vector<Event> takeEvents();

  /// Shows the quads of each of `layers` as one sheet, at the layer's alpha.
  void show(std::span<const Vertex> vertices, std::span<const Batch> batches, std::span<const Layer> layers = {});
  /// Gets one texture ready ahead for a large picture, as `Renderer::makeAhead`; false when none is lacking.
  bool makeAhead();
  /// Tells the size of textures that a window will take, as `Renderer::expect`.
  void expect(int width, int height, int count);
  /// How the last frame was drawn: which of its quads came from the picture kept of the frames before.
  const KeptFrame& kept() const;
  /// How the last frame showed its layers: which of their pictures it drew again.
  const KeptLayers& keptLayers() const;
  /// Draws into an image of any size and leaves the window as it is.
  Image capture(std::span<const Vertex> vertices, std::span<const Batch> batches, int width, int height,
                std::span<const Layer> layers = {});

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace pelundo::platform

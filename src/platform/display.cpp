/*
 * Opens a window on the screen or in memory, feeds its events through an `EventReader` and hands
 * drawing on to a `Renderer`. `Display::State` holds the video system, the window, the renderer
 * and the reader together. An on-screen display also records its window in `screenWindow`, and the
 * free functions for clipboard and text input go by that pointer: without it the clipboard is a
 * string of the process and text input does nothing.
 */
#include "platform/display.h"

#include <string_view>

#include "platform/browser.h"
#include "platform/event_reader.h"
#include "platform/renderer.h"
#include "platform/sdl.h"
#include "platform/text_entry.h"

namespace pelundo::platform {
namespace {

constexpr int kMinimumWidth = 667;
constexpr int kMinimumHeight = 375;
constexpr const char* kNoDisplay = "There is no display to open a window on";

/// The window that the player sees, if there is one.
SDL_Window* screenWindow = nullptr;

std::string& privateClipboard() {
  static std::string text;
  return text;
}

void setHints(bool offscreen) {
  // An offscreen display opens in the middle of a run, whose signals must go on ending it.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, offscreen ? "1" : "0");
  // Touches and mouse stay apart: with SDL's made-up events, one tap would arrive both as a finger
  // and as a click.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  // The click that brings the window to the front also reaches the game.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_IME_SHOW_UI, "1");
  // Long compositions then come whole, as `SDL_TEXTEDITING_EXT`, which `EventReader` reads and
  // frees.
  SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  SDL_SetHint(SDL_HINT_ORIENTATIONS, "LandscapeLeft LandscapeRight");
}

/// Asked first, because the drivers would each complain in their own words.
bool mayHaveScreen() {
  if (std::string_view(SDL_GetPlatform()) != "Linux") return true;
  // `XDG_RUNTIME_DIR` is enough, since a Wayland client looks there for its default socket.
  return SDL_getenv("DISPLAY") || SDL_getenv("WAYLAND_DISPLAY") || SDL_getenv("XDG_RUNTIME_DIR");
}

/// Keeps the video system running for as long as it lives.
class Video {
 public:
  explicit Video(bool offscreen) {
    setHints(offscreen);
    if (offscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // Read after the override above, so an offscreen display counts as having chosen its driver
    // and passes both checks for a screen.
    const bool driverWasChosen = SDL_GetHint(SDL_HINT_VIDEODRIVER) != nullptr;
    if (!driverWasChosen && !mayHaveScreen()) throw std::runtime_error(kNoDisplay);
    const bool started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    // Reset before a failure is thrown, or the "offscreen" override would still bind the next
    // `Video` in this process.
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    if (!started) sdl::fail(kNoDisplay);

    // With no screen the library settles for a driver that shows nothing, and the game would run unseen.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    if (!driverWasChosen && (driver == "offscreen" || driver == "dummy")) {
      // A constructor that throws gets no destructor call, so the video system has to be shut down
      // by hand here.
      SDL_QuitSubSystem(SDL_INIT_VIDEO);
      throw std::runtime_error(kNoDisplay);
    }
  }
  Video(const Video&) = delete;
  // SDL counts the starts of a subsystem, so closing one display leaves video running for another.
  ~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
};

sdl::Owned<SDL_Window> openWindow(const DisplayOptions& options) {
  return sdl::own(SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                                   options.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI),
                  "Cannot open a window");
}

// A window 1334 points wide with 2668 pixels across gives 2. A width of zero gives 1, so that
// callers can divide by the result.
float pixelsPerPoint(SDL_Window* window) {
  int points = 0;
  int pixels = 0;
  SDL_GetWindowSize(window, &points, nullptr);
  SDL_GetWindowSizeInPixels(window, &pixels, nullptr);
  return points > 0 ? static_cast<float>(pixels) / static_cast<float>(points) : 1;
}

}  // namespace

// The order of the members matters: video starts before the window opens, and the renderer needs
// the window. They are destroyed in reverse, the video system last.
struct Display::State {
  explicit State(const DisplayOptions& options)
      : video(options.offscreen), window(openWindow(options)), renderer(window.get(), !options.offscreen) {}

  Video video;
  sdl::Owned<SDL_Window> window;
  Renderer renderer;
  EventReader reader;
};

Display::Display(const DisplayOptions& options) : state_(std::make_unique<State>(options)) {
  // Set at once, so that the first `takeEvents` reports a resize only if the size has changed
  // since, and fingers can be placed from the start.
  state_->reader.screenSize = size();
  // An offscreen display leaves `screenWindow` and the browser alone, so it can live beside the
  // one on screen.
  if (options.offscreen) return;
  screenWindow = state_->window.get();
  SDL_SetWindowMinimumSize(screenWindow, kMinimumWidth, kMinimumHeight);
  // SDL may begin with text input switched on. This call takes effect only once `screenWindow` is
  // set.
  stopTextInput();
  setBrowser([](const std::string& url) { return SDL_OpenURL(url.c_str()) == 0; });
}

Display::~Display() {
  // Only the display that owns the screen window undoes the shared settings.
  if (screenWindow != state_->window.get()) return;
  screenWindow = nullptr;
  setBrowser(nullptr);
}

Vec2 Display::size() const {
  const PixelRect output = state_->renderer.output();
  return {static_cast<float>(output.width), static_cast<float>(output.height)};
}

bool Display::isVisible() const {
  return (SDL_GetWindowFlags(state_->window.get()) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) == 0;
}

void Display::toggleFullScreen() {
  // The desktop full-screen flag contains the bit of `SDL_WINDOW_FULLSCREEN`, so this test
  // recognises the mode set below.
  const bool isFull = (SDL_GetWindowFlags(state_->window.get()) & SDL_WINDOW_FULLSCREEN) != 0;
  SDL_SetWindowFullscreen(state_->window.get(), isFull ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

std::vector<Event> Display::takeEvents() {
  std::vector<Event> events;
  EventReader& reader = state_->reader;
  // Pumping comes first, so that the scale and size read next are up to date when the queued
  // positions are converted with them.
  SDL_PumpEvents();
  reader.pixelsPerPoint = pixelsPerPoint(state_->window.get());
  // The resize goes ahead of the other events, whose finger positions already use the new size. A
  // size with a zero side is passed over and the last real one stays.
  if (const Vec2 now = size(); now != reader.screenSize && now.x > 0 && now.y > 0) {
    reader.screenSize = now;
    events.emplace_back(std::in_place_type<ResizeEvent>, now);
  }
  // Takes events off the queue without pumping again, so the loop ends with what the pump above
  // has gathered.
  for (SDL_Event raw; SDL_PeepEvents(&raw, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0;) {
    // The next frame must not copy a kept picture whose pixels went with them.
    if (raw.type == SDL_RENDER_TARGETS_RESET || raw.type == SDL_RENDER_DEVICE_RESET) state_->renderer.lostTargets();
    if (auto event = reader.read(raw)) events.push_back(std::move(*event));
  }
  return events;
}

void Display::show(std::span<const Vertex> vertices, std::span<const Batch> batches, std::span<const Layer> layers) {
  state_->renderer.show(vertices, batches, layers);
}

bool Display::makeAhead() { return state_->renderer.makeAhead(); }

void Display::expect(int width, int height, int count) { state_->renderer.expect(width, height, count); }

const KeptFrame& Display::kept() const { return state_->renderer.kept(); }

const KeptLayers& Display::keptLayers() const { return state_->renderer.keptLayers(); }

Image Display::capture(std::span<const Vertex> vertices, std::span<const Batch> batches, int width, int height,
                       std::span<const Layer> layers) {
  return state_->renderer.capture(vertices, batches, width, height, layers);
}

std::string clipboardText() {
  if (!screenWindow) return privateClipboard();
  const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
  return text ? text.get() : "";
}

void setClipboardText(const std::string& text) {
  if (screenWindow) {
    SDL_SetClipboardText(text.c_str());
  } else {
    privateClipboard() = text;
  }
}

void startTextInput(const Rect& field) {
  if (!screenWindow) return;
  // The field comes in pixels and SDL wants window points, the reverse of what `EventReader` does:
  // at a scale of 2, pixel 300 becomes point 150.
  const auto points = [scale = pixelsPerPoint(screenWindow)](float pixels) { return static_cast<int>(pixels / scale); };
  const SDL_Rect area{points(field.min.x), points(field.min.y), points(field.width()), points(field.height())};
  SDL_StartTextInput();
  SDL_SetTextInputRect(&area);
}

void stopTextInput() {
  if (screenWindow) SDL_StopTextInput();
}

}  // namespace pelundo::platform

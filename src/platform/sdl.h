/*
 * Gives SDL objects an owner that frees them: own() takes the raw pointer an SDL call returned,
 * and Deleter's overload for its type picks the matching destroy function.
 */
#pragma once

#include <SDL.h>

#include <memory>
#include <stdexcept>
#include <string>

namespace pelundo::platform::sdl {

struct Deleter {
  void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
  void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
  void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
  void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};

template <class T>
using Owned = std::unique_ptr<T, Deleter>;

/// Throws `what` followed by the library's reason.
[[noreturn]] inline void fail(const std::string& what) { throw std::runtime_error(what + ": " + SDL_GetError()); }

template <class T>
Owned<T> own(T* object, const std::string& whatFailed) {
  // Must come before another SDL call, which could replace the error text.
  if (!object) fail(whatFailed);
  return Owned<T>(object);
}

}  // namespace pelundo::platform::sdl

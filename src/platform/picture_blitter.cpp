/*
 * Copies a rectangle between two SDL textures by attaching them to a pair of framebuffers and
 * blitting from one to the other. `make` yields an object only when every OpenGL call was found,
 * so the other methods use the table unchecked. `copy` flushes the renderer, finds both textures'
 * OpenGL names, blits, and puts the earlier bindings back. The framebuffers live until the
 * destructor, which therefore needs the renderer's OpenGL context to be still current.
 */
#include "platform/picture_blitter.h"

#include <string_view>

#include "platform/sdl.h"

namespace pelundo::platform {
namespace {

// The few names of OpenGL that a copy needs, as its headers give them.
using GLenum = unsigned int;
using GLuint = unsigned int;
using GLint = int;
using GLsizei = int;
using GLboolean = unsigned char;
using GLbitfield = unsigned int;
constexpr GLenum kTexture2d = 0x0DE1;
constexpr GLenum kTextureBinding2d = 0x8069;
constexpr GLenum kReadFramebuffer = 0x8CA8;
constexpr GLenum kDrawFramebuffer = 0x8CA9;
constexpr GLenum kReadFramebufferBinding = 0x8CAA;
constexpr GLenum kDrawFramebufferBinding = 0x8CA6;
constexpr GLenum kColorAttachment0 = 0x8CE0;
constexpr GLenum kFramebufferComplete = 0x8CD5;
constexpr GLenum kScissorTest = 0x0C11;
constexpr GLbitfield kColorBufferBit = 0x4000;
constexpr GLenum kNearest = 0x2600;

// The pointer type is deduced from the field passed in, so each address is cast to the signature
// declared for it in `Calls`.
template <class Call>
bool look(Call& call, const char* name) {
  call = reinterpret_cast<Call>(SDL_GL_GetProcAddress(name));
  return call != nullptr;
}

}  // namespace

struct PictureBlitter::Calls {
  void (*getIntegerv)(GLenum, GLint*) = nullptr;
  GLboolean (*isEnabled)(GLenum) = nullptr;
  void (*enable)(GLenum) = nullptr;
  void (*disable)(GLenum) = nullptr;
  void (*genFramebuffers)(GLsizei, GLuint*) = nullptr;
  void (*deleteFramebuffers)(GLsizei, const GLuint*) = nullptr;
  void (*bindFramebuffer)(GLenum, GLuint) = nullptr;
  void (*framebufferTexture2d)(GLenum, GLenum, GLenum, GLuint, GLint) = nullptr;
  GLenum (*checkFramebufferStatus)(GLenum) = nullptr;
  void (*blitFramebuffer)(GLint, GLint, GLint, GLint, GLint, GLint, GLint, GLint, GLbitfield, GLenum) = nullptr;

  // Stops at the first name that is missing, leaving later fields null; `make` then drops the
  // whole table.
  bool found() {
    return look(getIntegerv, "glGetIntegerv") && look(isEnabled, "glIsEnabled") && look(enable, "glEnable") &&
           look(disable, "glDisable") && look(genFramebuffers, "glGenFramebuffers") &&
           look(deleteFramebuffers, "glDeleteFramebuffers") && look(bindFramebuffer, "glBindFramebuffer") &&
           look(framebufferTexture2d, "glFramebufferTexture2D") &&
           look(checkFramebufferStatus, "glCheckFramebufferStatus") && look(blitFramebuffer, "glBlitFramebuffer");
  }
};

std::unique_ptr<PictureBlitter> PictureBlitter::make(SDL_Renderer* renderer) {
  SDL_RendererInfo info;
  // The name is read only if the query succeeded, as `info` is not filled in otherwise. The match
  // is exact, so SDL's "opengles2" renderer is refused.
  if (SDL_GetRendererInfo(renderer, &info) != 0 || std::string_view(info.name) != "opengl") return nullptr;
  auto calls = std::make_unique<Calls>();
  if (!calls->found()) return nullptr;
  return std::unique_ptr<PictureBlitter>(new PictureBlitter(renderer, std::move(calls)));
}

PictureBlitter::PictureBlitter(SDL_Renderer* renderer, std::unique_ptr<Calls> calls)
    : renderer_(renderer), calls_(std::move(calls)) {}

PictureBlitter::~PictureBlitter() {
  // Zero means that no copy ever got as far as making the framebuffers.
  if (framebuffers_[0] != 0) calls_->deleteFramebuffers(2, framebuffers_);
}

bool PictureBlitter::copy(SDL_Texture* from, SDL_Texture* to, int x, int y, int width, int height) {
  if (width <= 0 || height <= 0) return true;
  // What the renderer was asked to draw before, into either picture, is drawn first.
  if (SDL_RenderFlush(renderer_) != 0) return false;
  // SDL does not hand out a texture's OpenGL name, so the texture is bound, the binding is read
  // back, and the texture is unbound. Zero stands for failure, since OpenGL gives no generated
  // texture that name.
  const auto nameOf = [&](SDL_Texture* picture) {
    GLint name = 0;
    if (SDL_GL_BindTexture(picture, nullptr, nullptr) != 0) return GLuint{0};
    calls_->getIntegerv(kTextureBinding2d, &name);
    SDL_GL_UnbindTexture(picture);
    return static_cast<GLuint>(name);
  };
  const GLuint source = nameOf(from);
  const GLuint target = nameOf(to);
  if (source == 0 || target == 0) return false;
  if (framebuffers_[0] == 0) calls_->genFramebuffers(2, framebuffers_);
  if (framebuffers_[0] == 0 || framebuffers_[1] == 0) return false;

  // The renderer may be drawing into a framebuffer of its own, and later draws would land in the
  // wrong place if these bindings were not put back.
  GLint wasRead = 0, wasDrawn = 0;
  calls_->getIntegerv(kReadFramebufferBinding, &wasRead);
  calls_->getIntegerv(kDrawFramebufferBinding, &wasDrawn);
  calls_->bindFramebuffer(kReadFramebuffer, framebuffers_[0]);
  calls_->framebufferTexture2d(kReadFramebuffer, kColorAttachment0, kTexture2d, source, 0);
  calls_->bindFramebuffer(kDrawFramebuffer, framebuffers_[1]);
  calls_->framebufferTexture2d(kDrawFramebuffer, kColorAttachment0, kTexture2d, target, 0);
  // Blitting with an incomplete framebuffer is an OpenGL error that copies nothing. The result is
  // kept rather than returned here, so that the detaching and rebinding below run in either case.
  const bool complete = calls_->checkFramebufferStatus(kReadFramebuffer) == kFramebufferComplete &&
                        calls_->checkFramebufferStatus(kDrawFramebuffer) == kFramebufferComplete;
  // The blit takes corners, not sizes: `x` 10 with `width` 20 covers columns 10 to 29. Both
  // rectangles are equal, so nothing is scaled and `kNearest` takes each pixel as it is.
  if (complete) {
    // The renderer's clip would cut the copy, and it sets its own again before it next draws.
    const bool clipped = calls_->isEnabled(kScissorTest) != 0;
    if (clipped) calls_->disable(kScissorTest);
    // A picture's rows lie in the driver as the renderer numbers them, in both pictures alike.
    calls_->blitFramebuffer(x, y, x + width, y + height, x, y, x + width, y + height, kColorBufferBit, kNearest);
    if (clipped) calls_->enable(kScissorTest);
  }
  // A picture still held by a framebuffer would outlive its being destroyed.
  calls_->framebufferTexture2d(kReadFramebuffer, kColorAttachment0, kTexture2d, 0, 0);
  calls_->framebufferTexture2d(kDrawFramebuffer, kColorAttachment0, kTexture2d, 0, 0);
  // This must follow the detaching, which acts on whatever framebuffer is bound; in the other
  // order it would strip the renderer's own.
  calls_->bindFramebuffer(kReadFramebuffer, static_cast<GLuint>(wasRead));
  calls_->bindFramebuffer(kDrawFramebuffer, static_cast<GLuint>(wasDrawn));
  return complete;
}

}  // namespace pelundo::platform

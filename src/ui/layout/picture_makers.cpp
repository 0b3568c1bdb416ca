/*
 * Turns the attributes of pictures, buttons, motions and particles into components on the node,
 * and lets the picture's size set the box where it can. Sprites all pass through attachSprite, so
 * looks, fit, colour and fill are read in one place, and makePressable builds on makeSprite. With
 * withSamples set, sample pictures and amounts replace the ordinary ones.
 */
#include "engine/draw_list.h"
#include "engine/particles.h"
#include "engine/resources.h"
#include "ui/backing.h"
#include "ui/button.h"
#include "ui/layout/makers.h"
#include "ui/motion.h"
#include "ui/sprite.h"
#include "ui/sprite_animation.h"

namespace pelundo::layout {
namespace {

using Fit = Sprite::Fit;
using Sweep = Sprite::Sweep;

// Null means only that the attribute is not there; an unknown name does not return, since refuse
// throws.
const Picture* pictureOf(const Settings& settings, std::string_view name) {
  if (!settings.has(name)) return nullptr;
  const Picture* picture = resources::findPicture(settings.text(name));
  if (!picture) settings.refuse(name, "the name of a picture");
  return picture;
}

void readFill(const Making& making, Sprite& sprite) {
  const Settings& settings = making.settings;
  sprite.sweep = settings
                     .choice<Sweep>("fill", {{"right", Sweep::Right},
                                             {"left", Sweep::Left},
                                             {"up", Sweep::Up},
                                             {"down", Sweep::Down},
                                             {"clockwise", Sweep::Clockwise},
                                             {"anticlockwise", Sweep::Anticlockwise}})
                     .value_or(Sweep::Right);
  sprite.showsAmount = settings.has("fill");
  const float amount = settings.number("amount", 1);
  const float sample = settings.number("sample-amount", amount);
  // The sample falls back to "amount", and that to 1: with an amount of 0.5 and a sample of 0.8,
  // samples show 0.8 and anything else 0.5.
  sprite.setFill(making.withSamples ? sample : amount);
}

void readAnimation(const Settings& settings, Node& node) {
  if (!settings.has("frames")) return;
  if (!resources::findSequence(settings.text("frames"))) settings.refuse("frames", "the name of a sequence");
  const Handle<SpriteAnimation> animation = node.attach<SpriteAnimation>();
  animation->loop = settings.flag("loop", true);
  animation->framesPerSecond = settings.number("fps");
  animation->play(settings.text("frames"));
}

Sprite& attachSprite(const Making& making, Fit usualFit) {
  const Settings& settings = making.settings;
  Sprite& sprite = making.node->attach<Sprite>();
  if (pictureOf(settings, "image")) sprite.setSprite(settings.text("image"));
  if (pictureOf(settings, "on")) {
    const std::string locked = pictureOf(settings, "locked") ? settings.text("locked") : "";
    sprite.setLooks(settings.text("image"), settings.text("on"), locked);
  }
  // Comes after "image" and "on", so that the sample has the last word over both.
  if (pictureOf(settings, "sample") && making.withSamples) sprite.setSprite(settings.text("sample"));
  readAnimation(settings, *making.node);
  // Looks at the picture that the steps above have set, so it must follow them. A picture with a
  // border or a "fill" stretches by default; a written "fit" still wins.
  const bool stretches = settings.has("fill") || (sprite.picture() && sprite.picture()->hasBorder());
  sprite.fit =
      settings
          .choice<Fit>(
              "fit", {{"stretch", Fit::Stretch}, {"contain", Fit::Contain}, {"cover", Fit::Cover}, {"tile", Fit::Tile}})
          .value_or(stretches ? Fit::Stretch : usualFit);
  sprite.color = settings.color("color");
  sprite.additive = settings.flag("additive");
  sprite.grey = settings.flag("grey");
  sprite.floating = settings.flag("floating");
  sprite.flipX = settings.flag("flip-x");
  sprite.flipY = settings.flag("flip-y");
  readFill(making, sprite);
  return sprite;
}

}  // namespace

void makeBacking(const Making& making) {
  const Settings& settings = making.settings;
  if (const Picture* picture = pictureOf(settings, "backing")) {
    making.node->attach<Backing>(*picture, settings.number("backing-outset"))->color = settings.color("backing-color");
  }
}

void makeFrame(const Making& making) {
  if (making.settings.has("image")) attachSprite(making, Fit::Stretch);
}

void makeSprite(const Making& making) {
  attachSprite(making, Fit::Contain);
  // Without "image", the name in "frames" is looked up as a picture too, so here it has to name
  // both a sequence and a picture.
  const Picture* picture = pictureOf(making.settings, making.settings.has("image") ? "image" : "frames");
  // Pictures with a border stretch by default, so their own size does not set the box's.
  if (!picture || picture->hasBorder()) return;
  making.box.length.fill({Length::Kind::Hug});
  // Looks at the box's lengths when it is called, so it sees those that the element's attributes
  // set after this maker. With the other side fixed, the shape is kept: a 200 by 100 picture with
  // a height of 50 gets a width of 200 * 50 / 100 = 100. The box is held by reference and must
  // outlive this function, in the same place.
  making.box.content = [size = picture->size, &box = making.box](Axis axis, float) {
    const Axis other = axis == kAcross ? kDown : kAcross;
    const bool keepsShape = box.length[other].kind == Length::Kind::Fixed;
    return keepsShape ? size[axis] * box.length[other].value / size[other] : size[axis];
  };
}

void makePressable(const Making& making) {
  makeSprite(making);
  const Handle<Button> button = making.node->attach<Button>();
  button->sound = making.settings.text("sound");
  making.node->setHittable(true);
  if (making.settings.flag("disabled")) button->setEnabled(false);
}

void makeMotion(const Making& making) {
  const Settings& settings = making.settings;
  // "scale-x" and "scale-y" each replace "scale" on their own axis, so "scale" alone serves both.
  const auto scaleAlong = [&](std::string_view name) { return settings.numbers(settings.has(name) ? name : "scale"); };
  // These lists fill the Script's fields by position, so their order here must follow the order of
  // its fields.
  Motion::Script script{settings.numbers("x"), settings.numbers("y"), settings.numbers("rotation"),
                        scaleAlong("scale-x"), scaleAlong("scale-y"), settings.numbers("alpha")};
  script.seconds = settings.number("seconds", 1);
  if (script.seconds <= 0) settings.refuse("seconds", "more than 0");
  script.delay = settings.number("delay");
  script.ease =
      settings
          .choice<Ease>("ease",
                        {{"in", Ease::In}, {"out", Ease::Out}, {"smooth", Ease::InOut}, {"back", Ease::OutBack}})
          .value_or(Ease::Linear);
  script.repeat = settings.choice<Repeat>("repeat", {{"loop", Repeat::Loop}, {"bounce", Repeat::BackAndForth}})
                      .value_or(Repeat::Once);
  script.end = settings.choice<Motion::End>("then", {{"hide", Motion::End::Hide}, {"destroy", Motion::End::Destroy}})
                   .value_or(Motion::End::Stay);
  making.node->attach<Motion>(std::move(script));
}

void makeParticles(const Making& making) {
  const Settings& settings = making.settings;
  // Falls back to the range that the effect already has. A single number gives both ends, so "40"
  // means from 40 to 40.
  const auto readRange = [&](std::string_view name, ParticleEffect::Range& range) {
    const Vec2 ends = settings.pair(name, {range.from, range.to});
    range = {ends.x, ends.y};
  };
  ParticleEffect effect;
  effect.picture = settings.element().required("image");
  // Called only for its check, which refuses an unknown picture.
  pictureOf(settings, "image");
  // Particles are additive unless told otherwise, the reverse of sprites.
  effect.blend = settings.flag("additive", true) ? Blend::Additive : Blend::Normal;
  effect.burst = settings.whole("burst");
  effect.rate = settings.number("rate");
  effect.duration = settings.number("duration");
  effect.area = settings.pair("area");
  effect.gravity = settings.pair("gravity");
  effect.drag = settings.number("drag");
  effect.endScale = settings.number("end-scale", 1);
  effect.streak = settings.number("streak");
  effect.fadeIn = settings.number("fade-in");
  effect.startColor = settings.color("color");
  // The start colour has to be read first, as the default end colour is made from it.
  effect.endColor = settings.color("end-color", effect.startColor.faded(0));
  readRange("life", effect.life);
  readRange("direction", effect.direction);
  readRange("speed", effect.speed);
  readRange("start-size", effect.size);
  readRange("angle", effect.rotation);
  readRange("spin", effect.spin);
  making.node->attach<Particles>(std::move(effect));
  making.box.length.fill({Length::Kind::Hug});
}

}  // namespace pelundo::layout

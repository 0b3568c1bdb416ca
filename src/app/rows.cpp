#include "app/rows.h"

#include "engine/tween.h"
#include "ui/templates.h"

namespace pelundo {

constexpr float kRowFadeSeconds = 0.3F;

void BaseItem::onCreate() { node().setAlpha(0); }

void BaseItem::onStart() { tween::fade(node(), 1, kRowFadeSeconds); }

Handle<Node> addTemplate(std::string_view name, RowParent parent) { return templates::make(name, parent.node()); }

}  // namespace pelundo

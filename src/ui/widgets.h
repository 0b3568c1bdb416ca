#pragma once

// Everything that a window is made of.

#include "engine/panel.h"
#include "ui/anchors.h"
#include "ui/button.h"
#include "ui/grid.h"
#include "ui/input.h"
#include "ui/label.h"
#include "ui/scroll_view.h"
#include "ui/slider.h"
#include "ui/sprite.h"
#include "ui/sprite_animation.h"
#include "ui/toggle.h"
#include "ui/widget_tweens.h"

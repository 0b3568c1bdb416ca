#pragma once

// All the state that windows share. Code that needs one topic includes only that header of app/state/.

#include "app/state/base.h"
#include "app/state/battle.h"
#include "app/state/build.h"
#include "app/state/chat.h"
#include "app/state/data.h"
#include "app/state/limits.h"
#include "app/state/login.h"
#include "app/state/navigation.h"
#include "app/state/payment.h"
#include "app/state/player.h"
#include "app/state/screen.h"
#include "app/state/world.h"
#include "protocol/proto_user_info.h"

#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "support/clock.h"
#include "support/list.h"
#include "support/ref.h"

namespace pelundo {

struct Goods;
struct proto_active_remind_type_info;
struct proto_user_info;

/// One function of the game that the player unlocks.
struct Fun {
  int funId = 0;
  std::string funName;
  std::string funIcon;
  bool isOpen = false;
  bool isShowTip = false;  ///< Announce it when it opens.
};

/// The count behind one button's red point, which shows while it is above 0.
struct RedTip {
  int Id = 0;
  int MainId = 0;
  int Num = 0;
};

/// The player who is logged in.
namespace Common {

/// Never absent: before login it is an empty record.
extern Ref<proto_user_info> userVo;
inline int64_t userId = 0;  ///< 0 while nobody is logged in.
inline std::string userName;
inline int vipLv = 0;
inline int civilizationLv = 0;

/// The server's clock, in UTC+8.
inline DateTime systemTime;

// The amounts that the HUD last showed, from which its numbers roll.
inline int gameMoneyPre = 0;
inline int metalPre = 0;
inline int particlePre = 0;

// The tutorial and the story.
inline int newStepSortId = 0;
inline int newStep = 0;
inline int newNextStep = 0;
inline bool isSpecialNewStep = false;
inline int talkStep = 0;
inline int talkStepSortId = 0;

inline List<Fun> funList;
inline std::map<int, bool> unlockFun;  ///< Whether each function is open, by its id.
inline int newUnlockFunId = 0;         ///< The function just unlocked, to be announced.

inline List<RedTip> redTipList;
inline constexpr int kServerClosingEvent = 21;  ///< The `type` of the event during which a server winds down.
inline List<Ref<proto_active_remind_type_info>> activeList;  ///< Running and coming events, by start time.
inline List<std::string> newRigList;  ///< New ships waiting to be announced, as "name|picture|type".
inline List<Ref<Goods>> newHeroList;  ///< New captains waiting to be announced.
inline List<int64_t> myFriendVos;
inline List<int64_t> myBlackVos;

}  // namespace Common
}  // namespace pelundo

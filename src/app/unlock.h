#pragma once

#include "app/fun_id.h"
#include "support/list.h"
#include "support/ref.h"

namespace pelundo {

struct proto_fun_info;
struct recv_ref_fun_list;

/// Whether reaching for a closed function tells the player what it needs.
namespace UnlockTip {
inline constexpr int AsTable = 0;  ///< Only what its table row marks for telling.
inline constexpr int Always = 2;
inline constexpr int Never = 3;
}  // namespace UnlockTip

namespace IncClass {

/// True when the function is open. For a closed one it may tell what is missing and lead to the building concerned.
bool tipUnlockFun(int funId, int showType = UnlockTip::AsTable);

/// Publishes Common::funList: to tipUnlockFun, to the controls of the open windows and to the HUD's button row.
void getFunList();

/// Hides or greys the controls of closed functions in every open window, and restores those of open ones.
void getUnlockFunList();

}  // namespace IncClass

/// The silent test.
inline bool isFunOpen(int funId) { return IncClass::tipUnlockFun(funId, UnlockTip::Never); }

/// Makes Common::funList from the table, with every function closed.
void buildFunList();
/// Takes the server's states into Common::funList, without publishing them.
void applyFunStates(const List<Ref<proto_fun_info>>& states);
void refreshFunList(const recv_ref_fun_list& push);

}  // namespace pelundo

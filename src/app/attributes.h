#pragma once

#include "app/equip_eff.h"
#include "support/list.h"
#include "support/ref.h"

namespace pelundo {

struct equip_config;
struct proto_equip_info;
struct proto_goods_info;
struct proto_magic_base_info;

/// Attribute lines, ready to show. A value that is not above 0 has no line.
namespace IncClass {

/// Equipment as the table describes it.
List<EquipEff> getEquipInfo(const equip_config& row);
/// The table's lines for a goods record; none when the table lacks it.
List<EquipEff> getEquipInfo(const Ref<proto_goods_info>& goods);
/// Equipment as the server reports it; the attack of plain equipment counts once per piece.
List<EquipEff> getEquipInfo(const Ref<proto_equip_info>& equip, int pieces);
/// All the pieces of one owner: their summed attack, and their best hit, dodge, range and cool time.
List<EquipEff> getEquipInfoByEquipList(const List<Ref<proto_goods_info>>& fitted);

List<EquipEff> getCoreAttribInfo(const Ref<proto_magic_base_info>& core);
/// The bonuses of a material, each with its name in a colour of its own.
List<EquipEff> getAttribByFormation(int materialId);

int getFirePower(float fire, int def, float hit, float dodge, int range);

}  // namespace IncClass
}  // namespace pelundo

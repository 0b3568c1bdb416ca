#pragma once

namespace pelundo {

/// The buildings, as rows of build_config.
namespace BuildId {
inline constexpr int Core = 1;
inline constexpr int Story = 2;
inline constexpr int Science = 3;
inline constexpr int RigFactroy = 4;
inline constexpr int Employ = 5;
inline constexpr int Dock = 6;
inline constexpr int Metal = 8;
inline constexpr int Particle = 9;
inline constexpr int MetalWarehouse = 10;
inline constexpr int ParticleWarehouse = 11;
inline constexpr int Trading = 15;
inline constexpr int SpecialWarehouse = 17;
inline constexpr int CityDef = 18;
inline constexpr int March = 39;
inline constexpr int Arena = 40;
inline constexpr int Raid = 41;
}  // namespace BuildId

/// The kinds of building, as rows of build_sort_config.
namespace BuildSort {
inline constexpr int Core = 1;
inline constexpr int Story = 2;
inline constexpr int Science = 3;
inline constexpr int RigFactroy = 4;
inline constexpr int Employ = 5;
inline constexpr int Dock = 6;
inline constexpr int Metal = 8;
inline constexpr int Particle = 9;
inline constexpr int MetalWarehouse = 10;
inline constexpr int ParticleWarehouse = 11;
inline constexpr int Trading = 15;
inline constexpr int SpecialWarehouse = 17;
inline constexpr int CityDef = 18;
inline constexpr int Module = 19;
inline constexpr int Fortress = 20;  ///< A defence tower.
inline constexpr int March = 21;
inline constexpr int Arena = 22;
inline constexpr int Raid = 23;

/// The entrance of a game mode, which has no levels.
constexpr bool isModeEntry(int sort) { return sort >= March && sort <= Raid; }
}  // namespace BuildSort

}  // namespace pelundo

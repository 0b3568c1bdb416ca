# How libraries and programs are declared. Sources are globbed, so adding a file needs no edit here.

# The folders of src/, bottom first. A folder includes only those before it.
file(STRINGS ${PROJECT_SOURCE_DIR}/src/layers.txt PELUNDO_LAYERS)

# One precompiled header, of system headers only, serves every target.
file(CONFIGURE OUTPUT ${PELUNDO_GENERATED_DIR}/precompiled.cpp CONTENT "")
add_library(pelundo_precompiled OBJECT ${PELUNDO_GENERATED_DIR}/precompiled.cpp)
target_link_libraries(pelundo_precompiled PUBLIC fmt::fmt glm::glm)
target_precompile_headers(pelundo_precompiled PRIVATE
  <algorithm> <array> <chrono> <cmath> <coroutine> <cstdint> <deque> <filesystem> <functional> <map> <memory> <mutex>
  <optional> <set> <span> <stdexcept> <string> <string_view> <unordered_map> <unordered_set> <utility> <variant>
  <vector> <fmt/format.h> <glm/common.hpp> <glm/geometric.hpp> <glm/vec2.hpp>)

function(pelundo_precompile target)
  target_precompile_headers(${target} REUSE_FROM pelundo_precompiled)
endfunction()

# pelundo_sources(<variable>): every .cpp file in and below the current folder.
macro(pelundo_sources variable)
  file(GLOB_RECURSE ${variable} CONFIGURE_DEPENDS *.cpp)
endmacro()

# pelundo_library(<name> [PUBLIC libs...] [PRIVATE libs...] [SOURCES files...] [NO_PCH])
# The library pelundo_<name>, from the current folder and the further (generated) SOURCES.
# NO_PCH is for a library whose dependencies bring compiler flags of their own.
function(pelundo_library name)
  cmake_parse_arguments(ARG "NO_PCH" "" "PUBLIC;PRIVATE;SOURCES" ${ARGN})
  pelundo_sources(sources)
  add_library(pelundo_${name} STATIC ${sources} ${ARG_SOURCES})
  target_link_libraries(pelundo_${name} PUBLIC ${ARG_PUBLIC} PRIVATE ${ARG_PRIVATE})
  if(NOT ARG_NO_PCH)
    pelundo_precompile(pelundo_${name})
  endif()
endfunction()

# pelundo_feature(<name>): a game feature, which may use the shell and every feature before it.
function(pelundo_feature name)
  set(earlier "")
  foreach(layer IN LISTS PELUNDO_LAYERS)
    if(TARGET pelundo_${layer})
      list(APPEND earlier pelundo_${layer})
    endif()
  endforeach()
  pelundo_library(${name} PUBLIC ${earlier} ${ARGN})
endfunction()

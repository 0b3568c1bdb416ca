# Compiler settings and the packages that more than one folder needs.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_CXX_FLAGS_RELEASE "-O2")
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})
set(CMAKE_OPTIMIZE_DEPENDENCIES ON)

set(PELUNDO_GENERATED_DIR ${PROJECT_BINARY_DIR}/generated)
set(PELUNDO_ASSETS_DIR ${PROJECT_BINARY_DIR}/assets)
file(MAKE_DIRECTORY ${PELUNDO_GENERATED_DIR} ${PELUNDO_ASSETS_DIR})

add_compile_options(-fwrapv -Wall -Wextra -Werror -Wno-missing-field-initializers)
if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  add_compile_options(-Wno-deprecated-declarations)  # The stable_sort of libstdc++ 12 trips it.
endif()

set(PELUNDO_SANITIZE "" CACHE STRING "Sanitizers to build with, as for -fsanitize")
if(PELUNDO_SANITIZE)
  add_compile_options(-fsanitize=${PELUNDO_SANITIZE} -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=${PELUNDO_SANITIZE})
endif()

find_program(CCACHE ccache)
if(CCACHE)
  set(ccache_settings CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime)
  if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    # A checkout's precompiled header is its own, but a unit compiled against it is shared by every checkout: see
    # cached_compile.sh. The header is named by its precompiled file alone, whose path ccache makes relative, since
    # an absolute path to the header would differ from checkout to checkout.
    set(CMAKE_CXX_COMPILER_LAUNCHER
      env ${ccache_settings} CCACHE_PCH_EXTSUM=true ${PROJECT_SOURCE_DIR}/cmake/cached_compile.sh ${PROJECT_SOURCE_DIR}
      ${CCACHE})
    set(CMAKE_CXX_COMPILE_OPTIONS_USE_PCH -Xclang -include-pch -Xclang <PCH_FILE>)
    add_compile_options("SHELL:-Xclang -fno-pch-timestamp")
  else()
    set(CMAKE_CXX_COMPILER_LAUNCHER env ${ccache_settings} ${CCACHE})
  endif()
  # The sanitizers' build carries debug information, whose folders would otherwise keep its units to one checkout.
  # Their reports name files from the checkout's folder, as ./build-sanitize/../src/….
  if(PELUNDO_SANITIZE)
    add_compile_options(-fdebug-prefix-map=${PROJECT_SOURCE_DIR}=.)
  endif()
endif()

find_program(MOLD mold)
if(MOLD)
  add_link_options(-fuse-ld=mold)
endif()

find_package(PkgConfig REQUIRED)
find_package(Python3 REQUIRED COMPONENTS Interpreter)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(nlohmann_json REQUIRED)

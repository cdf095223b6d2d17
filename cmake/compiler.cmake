set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_CXX_FLAGS_RELEASE "-O2 -DNDEBUG")
set(CMAKE_CXX_FLAGS_DEBUG "-Og -g1")

# Fused multiply-add would make projected coordinates, and so the bytes of a map, depend on the
# processor.
add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers -ffp-contract=off -fno-rtti)
if(CMAKE_CXX_COMPILER_ID STREQUAL GNU AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  # These fire on correct reference counting and std::string code in GCC 12.
  add_compile_options(-Wno-use-after-free -Wno-restrict)
elseif(CMAKE_CXX_COMPILER_ID STREQUAL Clang)
  # A stored record folds over its fields, and one has more than 256.
  add_compile_options(-fbracket-depth=1024)
endif()

set(TARNWICK_SANITIZE "" CACHE STRING "Sanitizers to build with, as for -fsanitize")
if(TARNWICK_SANITIZE)
  set(sanitize -fsanitize=${TARNWICK_SANITIZE} -fno-sanitize=vptr -fno-sanitize-recover=all)
  add_compile_options(${sanitize} -fno-omit-frame-pointer)
  add_compile_definitions(TARNWICK_SANITIZED)
  add_link_options(${sanitize})
endif()

find_program(CCACHE ccache)
if(CCACHE)
  # Paths under the checkout are hashed relative to it, so that a clone at any other path takes what
  # the cache already holds. Debug information names them relative to it too, since the cache would
  # otherwise have to tell the clones apart by the folder they compile in.
  set(CMAKE_CXX_COMPILER_LAUNCHER ${CMAKE_COMMAND} -E env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} ${CCACHE})
  add_compile_options(-fdebug-prefix-map=${PROJECT_SOURCE_DIR}=.)
endif()
# Programs are linked with the system's GNU ld, which takes well under a second for each. The faster
# mold and lld of Debian 12 both put the thread-local segment, and mold also the start of the
# read-only-after-relocation range, outside the loaded segments, and depending on its sizes the
# loader then refuses a program; scripts/check-segments tells.

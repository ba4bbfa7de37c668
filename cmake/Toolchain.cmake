# Compiler and linker settings shared by every target.
set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}")

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_SLOPPINESS=pch_defines,time_macros "${CCACHE}")
endif()
find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

# Balance arithmetic must round after every step, so multiplies and adds are never fused.
add_compile_options(-ffp-contract=off -g1 -Wall -Wextra -Wno-missing-field-initializers -Werror)
# GCC 12 reports overlapping copies in plain string concatenation.
add_compile_options(-Wno-restrict)

if(TORVANE_SANITIZER)
    add_compile_options(-Og -fsanitize=${TORVANE_SANITIZER} -fno-sanitize-recover=all -fno-omit-frame-pointer
                        -Wno-maybe-uninitialized)
    add_link_options(-fsanitize=${TORVANE_SANITIZER})
    add_compile_definitions(TORVANE_SANITIZED _GLIBCXX_ASSERTIONS)
else()
    add_compile_options(-O2)
endif()

# The C++ files below the given folders. A new file needs no change to the build.
function(torvane_sources result)
    list(TRANSFORM ARGN APPEND "/*.cpp" OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

set(TORVANE_PRECOMPILED
    <algorithm> <array> <atomic> <cmath> <coroutine> <deque> <filesystem> <functional> <map> <memory> <mutex>
    <optional> <set> <span> <string> <unordered_map> <variant> <vector>)
set(TORVANE_PRECOMPILED_MATHS <glm/glm.hpp> <glm/gtc/quaternion.hpp>)

# A library made of one folder: static, but shared in the sanitizer builds, where each of the many test programs would
# otherwise carry its own instrumented copy of the whole game.
function(torvane_library name folder)
    torvane_sources(sources ${folder})
    if(TORVANE_SANITIZER)
        add_library(${name} SHARED ${sources})
    else()
        add_library(${name} STATIC ${sources})
    endif()
    target_include_directories(${name} PUBLIC "${PROJECT_SOURCE_DIR}")
    target_precompile_headers(${name} PRIVATE ${TORVANE_PRECOMPILED} ${TORVANE_PRECOMPILED_MATHS})
endfunction()

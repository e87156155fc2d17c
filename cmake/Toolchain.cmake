set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

# Designated initializers leave fields at their defaults on purpose. The other two warnings misfire inside
# the standard library of g++ 12 when it optimises.
add_compile_options(-pthread -Wall -Wextra -Werror -Wno-missing-field-initializers -Wno-restrict -Wno-maybe-uninitialized)

find_program(CCACHE ccache)
if(CCACHE)
    # These settings let checkouts in different folders share their results, precompiled header included.
    set(CMAKE_CXX_COMPILER_LAUNCHER env "CCACHE_BASEDIR=${PROJECT_SOURCE_DIR}" CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime "${CCACHE}")
endif()

find_program(MOLD mold)
if(MOLD)
    # Pages of its own for each segment: with the layout of mold 1.10 a relocation-read-only part may
    # otherwise begin on a page that nothing maps, and the program then fails to load.
    add_link_options(-fuse-ld=mold LINKER:-z,separate-loadable-segments)
endif()

# Lets `target` start from the standard headers, which are compiled once for all.
function(klondike_use_precompiled target)
    if(NOT TARGET precompiled)
        file(CONFIGURE OUTPUT "${PROJECT_BINARY_DIR}/precompiled.cpp" CONTENT "")
        add_library(precompiled OBJECT "${PROJECT_BINARY_DIR}/precompiled.cpp")
        target_link_libraries(precompiled PRIVATE fmt::fmt)
        target_precompile_headers(precompiled PRIVATE
            <algorithm> <array> <chrono> <cmath> <coroutine> <deque> <filesystem> <functional> <map> <memory>
            <optional> <ranges> <set> <string> <unordered_map> <variant> <vector> <fmt/format.h>
            <glm/common.hpp> <glm/geometric.hpp> <glm/trigonometric.hpp> <glm/vec2.hpp> <glm/vec3.hpp>)
    endif()
    target_precompile_headers(${target} REUSE_FROM precompiled)
endfunction()

# The sources below `folder`, without a program's entry point.
function(klondike_sources result folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${folder}/*.cpp")
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

function(klondike_library name folder)
    klondike_sources(sources "${folder}")
    add_library(${name} STATIC ${sources})
    klondike_use_precompiled(${name})
endfunction()

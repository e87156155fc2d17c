#!/usr/bin/env bash
# Runs clang-tidy on the given files, or on all of src/. It needs the package clang-tidy-16: older versions
# cannot read the standard library of g++ 12.
set -euo pipefail
cd "$(dirname "$0")/.."

# The build's own commands will not do, because they name a header that g++ precompiled.
libraries=$(pkg-config --cflags sdl2 SDL2_image pangocairo pixman-1 librsvg-2.0 openal)
flags=(-std=c++20 -Isrc ${libraries//-I/-isystem} -idirafter "$(g++ -print-file-name=include)" '-DKLONDIKE_VERSION=""')

if (($#)); then printf '%s\n' "$@"; else find src -name '*.cpp'; fi |
    xargs -P "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}" -I{} clang-tidy-16 --quiet {} -- "${flags[@]}"

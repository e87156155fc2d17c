#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it. Flags go to the game: see --help.
set -euo pipefail
source "$(dirname "$0")/scripts/common.sh"

install_packages >&2
build release klondike >&2
exec "$root/build/release/klondike" "$@"

#!/usr/bin/env bash
# Installs what is missing, builds everything and runs all tests. Flags go to ctest, as in: -L engine
set -euo pipefail
source "$(dirname "$0")/scripts/common.sh"

install_packages
build release
run_tests release "$@"

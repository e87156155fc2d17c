#!/usr/bin/env bash
# Writes a screenshot of every screen and pop-up, in both orientations, into DIR.
set -euo pipefail

if [ $# -lt 1 ] || [ $# -gt 3 ]; then
    echo "usage: tools/tour.sh DIR [WxH[:NOTCH] [LANGUAGE]]    for example: shots 1080x2400:90 DE" >&2
    exit 2
fi
mkdir -p "$1"
KLONDIKE_SHOTS=$(realpath "$1")
export KLONDIKE_SHOTS
[ -z "${2:-}" ] || export KLONDIKE_TOUR_SIZE=$2
[ -z "${3:-}" ] || export KLONDIKE_TOUR_LANGUAGE=$3

source "$(dirname "$0")/../scripts/common.sh"
install_packages
build release tour_tests
run_tests release -L '^tour$'

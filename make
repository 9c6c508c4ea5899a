#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# The project's own way into make: a fresh Debian may not have make at all, so this installs
# what the build needs (make included) first, then hands the targets to make.
set -e
cd "$(dirname "$0")"
[ -x /usr/bin/make ] || bash scripts/setup.sh
exec /usr/bin/make "$@"

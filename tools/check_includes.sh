#!/usr/bin/env bash
# Fails on an include that would pass by the layers. Each layer publishes only its own folder, so
# "games/game.h" does not compile in the shell; "../games/game.h", or a path from the root, would.
# Likewise the plain library sees Qt Core alone, so <QQuickItem> does not compile in it, but
# <QtQuick/QQuickItem> would, and so would <qt6/QtGui/QColor> or "QtGui/QColor". The build runs
# this before it compiles anything.
set -euo pipefail
cd "$(dirname "$0")/.."

found=$(grep -rnE --include='*.cpp' --include='*.h' \
    '^\s*#\s*include\s*[<"](/|([^">]*/)?\.\./)' src tests bench tools assets) || true
if [[ -n $found ]]; then
    echo "$found" >&2
    echo "Include a header by its layer's name, as \"games/game.h\", and never by a path that" \
        "leaves the including file's folder." >&2
    exit 1
fi

found=$(grep -rnE --include='*.cpp' --include='*.h' \
    '^\s*#\s*include\s*[<"]([^">]*/)?Qt[A-Za-z]+/' src/model |
    grep -vE '#\s*include\s*[<"]([^">]*/)?QtCore/') || true
if [[ -n $found ]]; then
    echo "$found" >&2
    echo "The plain library in src/model/ stands on Qt Core alone." >&2
    exit 1
fi

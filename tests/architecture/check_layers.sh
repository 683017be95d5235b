#!/usr/bin/env bash
# Fails when an include crosses the layers that docs/architecture.md describes:
# - the engine includes nothing of the game;
# - the framework includes only the engine (and itself);
# - nothing but the entry points (src/main.cpp, tools/) includes the developer tools;
# - only the engine includes the platform libraries, and only in its .cpp files or in headers that only
#   the engine's .cpp files include.
set -uo pipefail
cd "${1:-$(dirname "$0")/../..}"
failed=0
report() {
  [ -z "$2" ] && return
  echo "$1:"
  echo "$2" | sed 's/^/  /'
  failed=1
}
game='framework|ragdoll|units|match|economy|progression|ui|presentation|devtools'
libs='SDL|GLES|GL/|EGL|bt[A-Z]|BulletCollision|BulletDynamics|LinearMath|AL/|Recast|Detour|DetourNav|ft2build|freetype'

report "the engine includes the game" "$(grep -rnE "#include \"($game)/" src/engine)"
report "the framework includes a feature" \
  "$(grep -rnE "#include \"(ragdoll|units|match|economy|progression|ui|presentation|devtools)/" src/framework)"
report "the developer tools are included outside the entry points" \
  "$(grep -rnE '#include "devtools/' src --include='*.h' --include='*.cpp' | grep -v '^src/devtools/' | grep -v '^src/main.cpp:')"
report "a platform library is included outside the engine" "$(grep -rnE "#include <($libs)" src | grep -v '^src/engine/')"
# Engine headers that include a platform library, directly or through another such header, are private to the
# engine: nothing outside it includes them.
private=$(grep -rlE "#include <($libs)" src/engine --include='*.h')
while :; do
  more=$private
  for header in $private; do
    more+=$'\n'$(grep -rlF "#include \"${header#src/}\"" src/engine --include='*.h')
  done
  more=$(echo "$more" | sort -u | sed '/^$/d')
  [ "$more" = "$private" ] && break
  private=$more
done
for header in $private; do
  report "the engine's private ${header#src/} is included outside the engine" \
    "$(grep -rlF "#include \"${header#src/}\"" src tools tests | grep -v '^src/engine/')"
done
exit $failed

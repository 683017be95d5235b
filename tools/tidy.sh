#!/usr/bin/env bash
# Runs clang-tidy with the checks of .clang-tidy over the files of the asan build whose path matches FILTER, a
# regular expression (by default every source file of src/ and tools/), four at a time unless -j says otherwise.
# Prints each finding once and exits non-zero when there is any.
#   tools/tidy.sh                      everything
#   tools/tidy.sh 'src/economy/' -j8   one folder
set -euo pipefail
cd "$(dirname "$0")/.."
root="$(pwd)"
filter="(src|tools)/.*\.cpp$"
jobs=4
while [ $# -gt 0 ]; do
  case "$1" in
    -j) jobs="$2"; shift 2 ;;
    -j*) jobs="${1#-j}"; shift ;;
    *) filter="$1"; shift ;;
  esac
done
[ -f build/asan/compile_commands.json ] || cmake --preset asan >/dev/null
# clang-tidy reads the compile database of the asan build, less what only the compiler can use: the precompiled
# header's binary (its text is still included, so every file sees the same declarations), the sanitizer flags, and
# the second copy of the files that the fuzzer's target compiles again.
db="build/asan/tidy"
mkdir -p "$db"
python3 - "$root" build/asan/compile_commands.json "$db/compile_commands.json" <<'PY'
import json, shlex, sys
root, source, target = sys.argv[1:]
seen, entries = set(), []
for entry in json.load(open(source)):
    if entry["file"] in seen or not entry["file"].startswith(root + "/"):
        continue
    seen.add(entry["file"])
    args, kept, i = shlex.split(entry["command"]), [], 0
    while i < len(args):
        if args[i] == "-Xclang" and args[i + 1 : i + 2] == ["-include-pch"]:
            i += 4
            continue
        if not (args[i].startswith("-fsanitize") or args[i] == "-Winvalid-pch"):
            kept.append(args[i])
        i += 1
    entries.append(dict(entry, command=shlex.join(kept)))
json.dump(entries, open(target, "w"), indent=1)
PY
log="$db/findings.txt"
run-clang-tidy-19 -p "$db" -j "$jobs" -quiet -clang-tidy-binary clang-tidy-19 "$root/$filter" >"$db/run.txt" 2>&1 || true
# Each finding of a header comes back from every file that includes it: keep the first of each.
grep -E '^/.*: (error|warning): ' "$db/run.txt" | sed "s|^$root/||" | sort -u >"$log" || true
if [ -s "$log" ]; then
  cat "$log"
  echo "tidy: $(wc -l <"$log") findings (whole output in $db/run.txt)"
  exit 1
fi
echo "tidy: no findings"

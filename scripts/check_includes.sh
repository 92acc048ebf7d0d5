#!/usr/bin/env bash
# Checks that the folders of src/ depend on each other one way only:
#   core <- exchange, widgets, translations, spelling
#        <- document, entries, search, printing, about <- main_window <- main.cpp, commandline
# A file may include files of its own folder and of folders below it, never of
# a folder above it or beside it. Prints each include that breaks this and
# fails when there is one.
set -euo pipefail
src=$(cd "$(dirname "${BASH_SOURCE[0]}")/../src" && pwd)

level() {
    case $1 in
    core) echo 0 ;;
    exchange | widgets | translations | spelling) echo 1 ;;
    document | entries | search | printing | about) echo 2 ;;
    main_window) echo 3 ;;
    main.cpp | commandline.cpp | commandline.h) echo 4 ;;
    *) echo "" ;;
    esac
}

broken=0
while IFS= read -r file; do
    relative=${file#"$src"/}
    folder=${relative%%/*}
    own=$(level "$folder")
    if [ -z "$own" ]; then
        echo "check_includes: $relative is in a folder the check does not know" >&2
        broken=1
        continue
    fi
    while IFS= read -r included; do
        target=${included%%/*}
        [ "$target" = "$included" ] && continue # a file of its own folder
        their=$(level "$target")
        [ -z "$their" ] && continue # not a folder of src/
        if [ "$target" != "$folder" ] && [ "$their" -ge "$own" ]; then
            echo "check_includes: $relative includes $included, a folder at or above its own" >&2
            broken=1
        fi
    done < <(sed -n 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"\([^"]*\)".*/\1/p' "$file")
done < <(find "$src" -name '*.cpp' -o -name '*.h')

if [ "$broken" -ne 0 ]; then
    echo "check_includes: the folders of src/ depend on each other the wrong way" >&2
    exit 1
fi
echo "check_includes: every include of src/ points to its own folder or one below"

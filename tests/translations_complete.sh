#!/usr/bin/env bash
# Every text of the program's sources is in each translation, and translated:
# lupdate, run over the sources, must find nothing to add to or take from the
# .ts files, and none of their texts may be left unfinished. Without TS
# files named, every translation in SOURCE_FOLDER/translations is checked.
# Usage: translations_complete.sh LUPDATE SOURCE_FOLDER [TS_FILE...]
set -euo pipefail
lupdate=$1
sources=$2
shift 2
if [ $# -eq 0 ]; then
    shopt -s nullglob
    set -- "$sources"/translations/diary_*.ts
    if [ $# -eq 0 ]; then
        echo "No translations in $sources/translations" >&2
        exit 1
    fi
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0
for ts in "$@"; do
    name=$(basename "$ts")
    cp "$ts" "$work/$name"
    "$lupdate" -no-obsolete -locations none -silent "$sources" -ts "$work/$name" 2>/dev/null
    if ! cmp -s "$ts" "$work/$name"; then
        echo "$name does not hold the texts of the sources (run: cmake --build build --target update_translations):"
        diff "$ts" "$work/$name" | head -40
        status=1
    fi
    if grep -q 'type="unfinished"' "$work/$name"; then
        echo "$name leaves texts untranslated:"
        grep -B2 'type="unfinished"' "$work/$name" | grep '<source>' | head -20
        status=1
    fi
done
[ $status -eq 0 ] && echo "translations complete: $(basename -a "$@" | tr '\n' ' ')"
exit $status

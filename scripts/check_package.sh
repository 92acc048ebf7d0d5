#!/usr/bin/env bash
# The diary as a user installs it. Builds the program alone (no tests, so no
# Qt Test) and its Debian package, checks what the package holds, unpacks it
# into a scratch root and runs the program from there as an ordinary user on
# a virtual X server (tests/drive_installed_diary.sh): an entry saved through
# the real window lands in that user's data folder, nothing is written beside
# the executable, and "diary FILE" opens the file named.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

app_id=example.tallowmere.diary
package=tallowmere-diary
build_dir=$project_root/build-package
scratch=$(mktemp -d)
chmod 755 "$scratch"
trap 'rm -rf "$scratch"' EXIT

fail() {
    echo "check_package: $*" >&2
    exit 1
}

build "$build_dir" -DBUILD_TESTING=OFF -DDIARY_WERROR=ON -DDIARY_SPELLING=ON
if grep -q '^Qt6Test_DIR:' "$build_dir/CMakeCache.txt" || ldd "$build_dir/src/diary" | grep -q libQt6Test; then
    fail "the program without its tests still needs Qt Test"
fi

rm -f "$build_dir"/*.deb
(cd "$build_dir" && cpack -G DEB >/dev/null)
deb=$(ls "$build_dir"/${package}_*.deb)
depends=$(dpkg-deb -f "$deb" Depends)
echo "$(basename "$deb") depends on: $depends"
echo "$(basename "$deb") recommends: $(dpkg-deb -f "$deb" Recommends)"
for library in libqt6widgets6 libqt6printsupport6 libenchant-2-2 libc6; do
    [[ $depends == *"$library"* ]] || fail "dpkg-shlibdeps did not find $library"
done
# Qt's own dialogs speak the user's language with Qt's translations.
[[ $depends == *qt6-translations-l10n* ]] || fail "the package does not bring Qt's translations"
[ "$(dpkg-deb -f "$deb" Package)" = "$package" ] || fail "the package is not named $package"
# Every script shows: Arabic, Hebrew, Cyrillic and Greek, Chinese, Japanese
# and Korean.
recommends=$(dpkg-deb -f "$deb" Recommends)
for fonts in fonts-noto-core fonts-noto-cjk; do
    [[ $recommends == *"$fonts"* ]] || fail "the package does not recommend $fonts"
done

root=$scratch/root
dpkg-deb -x "$deb" "$root"
share=$root/usr/share

# The package holds what the install rules install into any prefix, and
# run.sh installs with those same rules.
cmake --install "$build_dir" --prefix "$scratch/prefix" >/dev/null
diff <(cd "$root/usr" && find . -type f | sort) <(cd "$scratch/prefix" && find . -type f | sort) ||
    fail "the package and the install rules install different files"

desktop-file-validate "$share/applications/$app_id.desktop" || fail "the desktop entry is not valid"
appstreamcli validate --no-net "$share/metainfo/$app_id.metainfo.xml" ||
    fail "the metainfo is not valid"
warnings=$(groff -man -ww -z -Tutf8 "$share/man/man1/diary.1" 2>&1)
[ -z "$warnings" ] || fail "the man page: $warnings"
cp -r "$share/mime" "$scratch/mime"
XDG_DATA_HOME=$scratch update-mime-database "$scratch/mime" || fail "the MIME type of diary files is not valid"
grep -q "application/x-tallowmere-diary:\*\.dry" "$scratch/mime/globs2" ||
    fail "*.dry is not a diary file"
for size in 16 24 32 48 64 128 256; do
    file "$share/icons/hicolor/${size}x${size}/apps/$app_id.png" | grep -q "PNG image data, $size x $size" ||
        fail "no $size pixel icon"
done
[ -f "$share/icons/hicolor/scalable/apps/$app_id.svg" ] || fail "no scalable icon"
[ -f "$share/doc/$package/LICENSE" ] || fail "no licence"
# The package's version is the program's own.
[ "diary $(dpkg-deb -f "$deb" Version)" = "$("$root/usr/bin/diary" --version)" ] ||
    fail "version $(dpkg-deb -f "$deb" Version) is not the program's: $("$root/usr/bin/diary" --version)"
# The menu and the software centre name the program in every language it
# speaks.
for ts in "$project_root"/src/translations/diary_*.ts; do
    language=$(basename "$ts" .ts)
    language=${language#diary_}
    for key in Name GenericName Comment; do
        grep -q "^$key\[$language\]=" "$share/applications/$app_id.desktop" ||
            fail "the desktop entry has no $key in $language"
    done
    grep -q "<summary xml:lang=\"$language\">" "$share/metainfo/$app_id.metainfo.xml" ||
        fail "the metainfo has no summary in $language"
done
echo "check_package: the desktop entry, metainfo, MIME type, man page and icons are valid"

# The ordinary user whose data folder takes the entries. The scratch root is
# made theirs, so that the program could write beside itself: the check is
# that it does not, not that it cannot.
driver=$scratch/drive_installed_diary.sh
cp "$project_root/tests/drive_installed_diary.sh" "$driver"
if [ "$(id -u)" -eq 0 ]; then
    user=diarytester
    id "$user" >/dev/null 2>&1 || useradd --create-home --shell /bin/bash "$user"
    home=$(getent passwd "$user" | cut -d: -f6)
    # The entries of an earlier run would be another diary's.
    rm -rf "$home/.local/share/Tallowmere"
    chown -R "$user:" "$root"
    as_user=(runuser -u "$user" --)
else
    # Already an ordinary user, whose own diary is kept out of the way.
    home=$scratch/home
    mkdir -p "$home"
    as_user=()
fi
drive() {
    "${as_user[@]}" env -i HOME="$home" PATH=/usr/local/bin:/usr/bin:/bin LANG=C.UTF-8 \
        bash "$driver" "$@"
}

files=$("${as_user[@]}" mktemp -d)
before=$(cd "$root" && find . -printf '%p %s %m %T@\n' | sort)
drive "$root/usr/bin/diary" "$files" || fail "the installed diary failed"
after=$(cd "$root" && find . -printf '%p %s %m %T@\n' | sort)
diff <(echo "$before") <(echo "$after") || fail "the installed diary wrote beside itself"
echo "check_package: the installed diary keeps its entries in $home/.local/share/Tallowmere/diary"

# The same program copied into a folder of its own keeps them beside itself.
rm -rf "$home/.local/share/Tallowmere" "${files:?}"/*
portable=$("${as_user[@]}" mktemp -d)
"${as_user[@]}" cp "$root/usr/bin/diary" "$portable/"
drive "$portable/diary" "$files" "$portable" || fail "the portable copy failed"
echo "check_package: a portable copy keeps its entries beside itself"
rm -rf "$files" "$portable"

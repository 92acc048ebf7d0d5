# Shared by the README's two commands: installs what is missing and builds.
set -euo pipefail

project_root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# Installs the Debian packages that are not there yet (apt-get update once first).
install_packages() {
    local missing=()
    for package in "$@"; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "ok installed" ||
            missing+=("$package")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    local sudo=""
    [ "$(id -u)" -eq 0 ] || sudo="sudo"
    echo "Installing: ${missing[*]}"
    # apt's progress is shown only when it fails, then in full.
    local log
    log=$(mktemp)
    if ! { $sudo apt-get update -qq &&
        DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends \
            "${missing[@]}"; } >"$log" 2>&1; then
        cat "$log" >&2
        rm -f "$log"
        echo "Installing ${missing[*]} failed." >&2
        return 1
    fi
    rm -f "$log"
}

# Enchant 2 checks the spelling of the free text, with the English dictionary
# at least; the program builds without them too. libsodium seals private
# diaries; yaml-cpp reads the diaries of RedNotebook for the import.
build_packages=(cmake make g++ qt6-base-dev libgl-dev fonts-dejavu-core
    qt6-tools-dev qt6-l10n-tools qt6-translations-l10n libquazip1-qt6-dev zlib1g-dev
    libyaml-cpp-dev pkgconf libenchant-2-dev hunspell-en-us libsodium-dev libzxcvbn-dev)

# build DIR [cmake options...]
build() {
    local dir=$1
    shift
    cmake -S "$project_root" -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
    cmake --build "$dir" --parallel "$(nproc)"
}

# Shared by the scripts in this folder; not a command.

project=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# need PACKAGE...: install the Debian packages that are missing, or say which to install.
need() {
    local package missing=()
    if ! command -v dpkg-query >/dev/null; then
        echo "Not a Debian system; assuming that you have the equivalents of: $*" >&2
        return
    fi
    for package; do
        [[ $(dpkg-query -W -f '${Status}' "$package" 2>/dev/null) == *" installed" ]] ||
            missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    local as_root=()
    if ((EUID != 0)); then
        if ! sudo -n true 2>/dev/null; then
            echo "Please install what is missing: sudo apt-get install ${missing[*]}" >&2
            exit 1
        fi
        as_root=(sudo)
    fi
    echo "Installing ${missing[*]}"
    "${as_root[@]}" apt-get -qq update
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get -qq install --no-install-recommends "${missing[@]}" >/dev/null
}

# configure FOLDER [CMAKE_OPTION...]: set up a build folder.
configure() {
    need g++ make cmake
    cmake -S "$project" -B "$@" --no-warn-unused-cli \
        -DCMAKE_RULE_MESSAGES=OFF -DCMAKE_TARGET_MESSAGES=OFF >/dev/null
}

# build FOLDER [CMAKE_OPTION...]: configure and build the project there.
build() {
    configure "$@"
    echo "Building in $1"
    cmake --build "$1" --parallel "$(nproc)"
}

# use_programs: build the programs, without the tests unless they are set up, and put them on PATH.
use_programs() {
    local folder=${BUILD_DIR:-$project/build}
    if [[ -f $folder/CMakeCache.txt ]]; then
        build "$folder"
    else
        build "$folder" -DBUILD_TESTING=OFF
    fi
    PATH=$(cd "$folder/bin" && pwd):$PATH
}

# Every C++ file of the project.
cpp_files() {
    find "$project/src" "$project/tests" -name '*.cpp' -o -name '*.h'
}

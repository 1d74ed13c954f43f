# shellcheck shell=bash
# Installs the Debian 12 packages that a script needs and the machine lacks.

# shellcheck disable=SC2034
{
    build_packages=(cmake ninja-build libfmt-dev librapidxml-dev nlohmann-json3-dev)
    # What it takes to build the portable code with its tests and benchmarks.
    native_packages=("${build_packages[@]}" g++ libgtest-dev libgmock-dev libbenchmark-dev)
    # What it takes to build the DLLs and the stand-ins, and to run them under Wine.
    windows_packages=(
        "${build_packages[@]}" g++-mingw-w64-x86-64-posix g++-mingw-w64-i686-posix mingw-w64-tools
        libwine-dev fp-utils googletest wine wine64 xvfb xauth fonts-liberation fonts-wine
    )
}

# install_packages PACKAGE...: says nothing when all are there, and nothing on standard output.
install_packages() {
    local package missing=() as_root=()
    for package in "$@"; do
        [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed* ]] ||
            missing+=("$package")
    done
    ((${#missing[@]})) || return 0
    ((EUID == 0)) || as_root=(sudo)
    echo "Installing ${missing[*]}" >&2
    "${as_root[@]}" apt-get update -qq >&2
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -qq -y --no-install-recommends "${missing[@]}" </dev/null >&2
}

# shellcheck shell=bash
# Brings Windows targets up to date for a script whose standard output is not the build's.

source "$(dirname "${BASH_SOURCE[0]}")/packages.sh"

# build_win64 TARGET...: shows the build's output only when it fails.
build_win64() (
    install_packages "${windows_packages[@]}"
    cd "$(dirname "${BASH_SOURCE[0]}")/../.." || exit
    mkdir -p build
    exec 8>build/win64.lock
    flock 8
    if [[ ! -f build/win64/build.ninja ]]; then echo "Building for the first time" >&2; fi
    {
        { [[ -f build/win64/build.ninja ]] || cmake --preset win64; } &&
            cmake --build --preset win64 --target "$@"
    } </dev/null >build/win64.log 2>&1 || {
        cat build/win64.log >&2
        exit 1
    }
)

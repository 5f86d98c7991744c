#!/usr/bin/env bash
# Set-up, build, run and test in one place.
#   ./build.sh run [script.vja...]  install what is missing, build vyhost and
#                                   the plug-in, run vyhost on the example (or
#                                   the given scripts)
#   ./build.sh test                 install what is missing, build everything,
#                                   run every test
#   ./build.sh test-asan            the same in a build with AddressSanitizer
#                                   and UndefinedBehaviorSanitizer
set -euo pipefail
cd "$(dirname "$0")"
top=$(pwd)

packages=(qtbase5-dev qtscript5-dev qttools5-dev libphonon4qt5-dev phonon4qt5-backend-vlc ffmpeg
          xvfb xauth xdotool cmake ninja-build g++)

install_missing() {
    local missing=()
    for p in "${packages[@]}"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    local sudo=""
    [ "$(id -u)" -eq 0 ] || sudo="sudo"
    echo "Installing: ${missing[*]}"
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

configure() {   # configure <dir> [cmake options...]
    local dir=$1; shift
    cmake -S "$top" -B "$dir" -G Ninja "$@" >/dev/null
    # Sources are globbed: when a pull brings new headers, Qt's meta-object
    # step may keep its old list of generated files. Dropping its timestamps
    # makes it look again (cheap: unchanged headers are not run again).
    find "$dir" -path '*_autogen/timestamp' -delete 2>/dev/null || true
}

build() {   # build <dir> [cmake options...]: every target
    configure "$@"
    cmake --build "$1"
}

run_tests() {   # run_tests <dir>
    local jobs
    jobs=$(nproc 2>/dev/null || echo 4)
    (cd "$1" && ctest --output-on-failure -j "$jobs" --timeout 600)
}

cmd=${1:-}
[ $# -gt 0 ] && shift
case "$cmd" in
run)
    install_missing
    # Only what runs: vyhost and the plug-in it loads (tests and benchmarks
    # are built by "test").
    configure "$top/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo
    cmake --build "$top/build" --target vyhost VyCustomizeDlg
    scripts=("$@")
    [ ${#scripts[@]} -gt 0 ] || scripts=("$top/examples/dialog.vja")
    if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
        # No desktop: run offscreen, save what the user would see, end after a few seconds.
        shot="$top/build/example.png"
        "$top/build/bin/vyhost" --offscreen --screenshot "$shot" --quit-after 4000 "${scripts[@]}"
        echo "No display: ran offscreen; the window is saved in $shot"
    else
        exec "$top/build/bin/vyhost" "${scripts[@]}"
    fi
    ;;
test)
    install_missing
    build "$top/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo
    run_tests "$top/build"
    ;;
test-asan)
    install_missing
    build "$top/build-asan" -DCMAKE_BUILD_TYPE=Debug -DVY_SANITIZE=ON
    # Qt and fontconfig keep allocations until exit; leak reports there are noise.
    ASAN_OPTIONS=detect_leaks=0:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 run_tests "$top/build-asan"
    ;;
*)
    sed -n '2,9p' "$0" | sed 's/^# \{0,1\}//'
    exit 2
    ;;
esac

# Shared by the scripts: installing Debian packages that are missing, and the
# runtime directory that Qt and PulseAudio want.

# Packages to build and run the program.
BUILD_PACKAGES=(cmake ninja-build g++ pkg-config ccache qt6-base-dev libqt6printsupport6
                qt6-charts-dev libqt6opengl6-dev
                libsndfile1-dev libpulse-dev libgtest-dev fonts-liberation fonts-dejavu-core)
# Further packages the tests need: a sound server to listen to, PDF tools.
TEST_PACKAGES=(pulseaudio pulseaudio-utils poppler-utils)

as_root() {
    if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

ensure_packages() {
    local missing=()
    for p in "$@"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing: ${missing[*]}"
    as_root apt-get update -qq
    as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
}

ensure_runtime_dir() {
    if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
        export XDG_RUNTIME_DIR="/tmp/runtime-$(id -un)"
    fi
    mkdir -p "$XDG_RUNTIME_DIR"
    chmod 700 "$XDG_RUNTIME_DIR"
}

configure_and_build() { # build-dir [extra cmake args...]
    local dir=$1
    shift
    cmake -S "$ROOT" -B "$dir" -G Ninja "$@" >/dev/null
    cmake --build "$dir" -j"$(nproc)"
}

# Settings for programs built with -DNUMEROLA_SANITIZE=ON (and the fuzzers):
# every report ends the program with an error, and leaks that Qt, fontconfig
# and the sound libraries keep on purpose until exit are suppressed by the
# narrow list in scripts/lsan.supp.
export_sanitizer_options() {
    export ASAN_OPTIONS="abort_on_error=0:halt_on_error=1:detect_stack_use_after_return=1:strict_string_checks=1:check_initialization_order=1${ASAN_OPTIONS:+:$ASAN_OPTIONS}"
    export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1${UBSAN_OPTIONS:+:$UBSAN_OPTIONS}"
    export LSAN_OPTIONS="suppressions=$ROOT/scripts/lsan.supp:print_suppressions=0${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
}

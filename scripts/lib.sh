# SPDX-License-Identifier: GPL-3.0-or-later
# Shared by the scripts: installing Debian packages that are missing, and the
# runtime directory that Qt and PulseAudio want.

# Packages to build and run the program.
BUILD_PACKAGES=(cmake ninja-build g++ pkg-config ccache qt6-base-dev libqt6printsupport6
                libsndfile1-dev libpulse-dev libgtest-dev fonts-liberation fonts-dejavu-core
                # the translations: lrelease, CMake's Qt6::LinguistTools, and Qt's
                # own texts (its dialogs' buttons) in every language
                qt6-l10n-tools qt6-tools-dev qt6-translations-l10n)
# Further packages to make the Debian package.
PACKAGE_PACKAGES=(dpkg-dev file)
# Further packages the tests need: a sound server to listen to, PDF tools.
TEST_PACKAGES=(pulseaudio pulseaudio-utils poppler-utils
               # the real program on a display, under a window manager, read
               # over the accessibility bus
               xvfb openbox xdotool dbus at-spi2-core python3-pyatspi
               # a class folder on a network file system: an SSH server on
               # the loopback address and sshfs mounts of one folder
               openssh-server sshfs)

# Qt's translation tools, as Debian installs them, and how the program runs
# lupdate: no line numbers in the files (code that moves changes nothing
# there), no texts the code no longer has.
LUPDATE=/usr/lib/qt6/bin/lupdate
LUPDATE_OPTIONS=(-silent -no-obsolete -locations none -extensions cpp,h -I .)

# The folders whose texts a person reads: every folder of the program that
# holds C++ files, less those that only drive or measure it.
translated_folders() {
    local folder
    for folder in "$ROOT"/*/; do
        folder=$(basename "$folder")
        case "$folder" in
            tests | tools | bench | fuzz | build*) continue ;;
        esac
        compgen -G "$ROOT/$folder/*.cpp" >/dev/null && echo "$folder"
    done
    return 0
}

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

# Starts a virtual X display for programs run by a script. Xvfb picks a free
# display itself and writes its number to the descriptor given by -displayfd,
# so several can run at once without racing for a number. Exports DISPLAY
# and QT_QPA_PLATFORM=xcb and sets XVFB_PID (the caller stops it).
start_xvfb() { # scratch-dir
    local number="$1/xvfb-display"
    Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$number" 2>/dev/null &
    XVFB_PID=$!
    for _ in $(seq 100); do
        [ -s "$number" ] && break
        kill -0 "$XVFB_PID" 2>/dev/null || break
        sleep 0.05
    done
    if [ ! -s "$number" ]; then
        echo "Xvfb did not start" >&2
        return 1
    fi
    export DISPLAY=":$(head -1 "$number")" QT_QPA_PLATFORM=xcb
}

# ccache hits across clones and build folders only with paths relative to
# the tree, and with a precompiled header only when told to trust it.
export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$ROOT}"
export CCACHE_SLOPPINESS="pch_defines,time_macros${CCACHE_SLOPPINESS:+,$CCACHE_SLOPPINESS}"

configure_and_build() { # build-dir [extra cmake args...]
    local dir=$1
    shift
    cmake -S "$ROOT" -B "$dir" -G Ninja "$@" >/dev/null
    cmake --build "$dir" -j"$(nproc)"
}

# The release build the Debian package is made from, without tests, benches
# or tools: optimised, with debug symbols (CPack moves them into the
# -dbgsym package and strips the program), and with the hardening flags
# Debian builds its own packages with (dpkg-buildflags, from dpkg-dev).
release_build() { # build-dir
    release_configure "$1" OFF
    cmake --build "$1" -j"$(nproc)" >/dev/null
}

# Configures the release build, with the tests (ON) or without (OFF). Its
# objects do not depend on the tests being there, so turning them on (for
# the soak tests, scripts/test --soak) builds nothing of the program again.
release_configure() { # build-dir ON|OFF
    local dir=$1 tests=$2 cxxflags ldflags
    # Run in the source folder, whose path the flags map to "." in the symbols.
    cxxflags=$(cd "$ROOT" && echo "$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)")
    ldflags=$(cd "$ROOT" && dpkg-buildflags --get LDFLAGS)
    cmake -S "$ROOT" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DNUMEROLA_BUILD_TESTS="$tests" -DNUMEROLA_SANITIZE=OFF -DNUMEROLA_PCH=OFF \
        -DNUMEROLA_WERROR=OFF -DCMAKE_CXX_FLAGS="$cxxflags" \
        -DCMAKE_EXE_LINKER_FLAGS="$ldflags" >/dev/null
}

# Settings for programs built with -DNUMEROLA_SANITIZE=ON (and the fuzzers):
# every report ends the program with an error, and leaks that Qt, fontconfig
# and the sound libraries keep on purpose until exit are suppressed by the
# narrow list in scripts/lsan.supp.
export_sanitizer_options() {
    export ASAN_OPTIONS="suppressions=$ROOT/scripts/asan.supp:abort_on_error=0:halt_on_error=1:detect_stack_use_after_return=1:strict_string_checks=1:check_initialization_order=1${ASAN_OPTIONS:+:$ASAN_OPTIONS}"
    export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1${UBSAN_OPTIONS:+:$UBSAN_OPTIONS}"
    export LSAN_OPTIONS="suppressions=$ROOT/scripts/lsan.supp:print_suppressions=0${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
}

# Writes the six sound lists into the current folder as a first run leaves
# them, so a program started there shows no start-up message.
write_first_run_sound_lists() {
    printf 'HOORAH.WAV\r\nMESSAGE.WAV\r\nWHYME.WAV\r\nMOVING.WAV\r\nMESSAGE.WAV\r\n' >SNDNORND.DAT
    printf 'WHYME.WAV\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n' >SNDERR.DAT
    printf 'MOVING.WAV\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n' >SNDCOR.DAT
    printf 'MESSAGE.WAV\r\n\r\n\r\n\r\n\r\n' >SNDQUE.DAT
    printf 'HOORAH.WAV\r\n\r\n\r\n\r\n\r\n' >SNDCON.DAT
    printf 'MESSAGE.WAV\r\n\r\n\r\n\r\n\r\n' >SNDINF.DAT
}

# shellcheck shell=bash
# Runs Windows programs in a private Wine prefix, and leaves no process behind. A script sources
# this, calls wine_open or wine_open_scratch once, and then wine_register and wine_run; the prefix's
# programs and the display end when the script does.

wine_root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
wine_build=${KELDRIN_BUILD:-$wine_root/build/win64}
wine_home=$(dirname "$wine_build")/wine
wine_screen=1600x1200
wine_display_pid=
wine_scratch=

export WINEARCH=win64
export WINEDEBUG=${KELDRIN_WINEDEBUG:--all}
# No offer to install Mono or Gecko, no entries in the user's menus, and no debugger, in which a
# crash would wait for ever.
export WINEDLLOVERRIDES='mscoree,mshtml,winemenubuilder.exe,winedbg.exe='
export LANG=${LANG:-C.UTF-8}

# wine_open: the prefix that keeps its registry and files from run to run, on the user's display if
# there is one. One script has it at a time.
wine_open() {
    local prefix=${KELDRIN_WINEPREFIX:-$wine_home/prefix}
    mkdir -p "$prefix"
    exec 9>"$prefix/.lock"
    if ! flock -n 9; then
        echo "Waiting for another run in $prefix" >&2
        flock 9
    fi
    WINEPREFIX=$(realpath "$prefix")
    export WINEPREFIX
    _wine_close_at_exit
    _wine_create_prefix
    [[ -n ${DISPLAY:-} ]] || _wine_start_display
}

# wine_open_scratch: a new prefix on a display of its own, in US English, thrown away at the end.
# Any number can run side by side.
wine_open_scratch() {
    local template=$wine_home/template
    export LC_ALL=C.UTF-8
    mkdir -p "$template"
    export WINEPREFIX=$template
    (
        flock 9
        _wine_close_at_exit
        _wine_create_prefix
    ) 9>"$template/.lock"

    wine_scratch=$(mktemp -d "$wine_home/scratch.XXXXXX")
    WINEPREFIX=$wine_scratch
    _wine_close_at_exit
    # The system's own files, nearly all of the bulk, are shared.
    cp -a "$template"/{*.reg,.update-timestamp,dosdevices} "$WINEPREFIX"
    mkdir "$WINEPREFIX/drive_c"
    cp -a "$template/drive_c/users" "$WINEPREFIX/drive_c"
    ln -s "$template"/drive_c/{windows,Program*} "$WINEPREFIX/drive_c"
    _wine_start_display
}

# wine_register: registers the add-in and the stand-ins.
wine_register() {
    _wine_tool regsvr32 /s "$(wine_path "$wine_build/Keldrin2016.dll")" \
        "$(wine_path "$wine_build/KeldrinStandins.dll")"
}

# wine_set_dpi DPI: call it before any other program runs in the prefix.
wine_set_dpi() {
    _wine_tool reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$1" /f
    _wine_stop
}

# wine_run SECONDS PROGRAM [ARG...]: answers the program's exit code, or 124 when its time ran out.
# 0 seconds is no limit. A PROGRAM that ends in .vbs is a script.
wine_run() {
    local seconds=$1 status=0
    shift
    if [[ ${1,,} == *.vbs ]]; then
        # Wine's cscript says nothing of a script error, but for one line on this channel.
        WINEDEBUG=$WINEDEBUG,fixme+wscript wine_run "$seconds" cscript "$(wine_path "$1")" "${@:2}" \
            2> >(sed -u 's/.*OnScriptError.*/The script stopped at an error./; /:wscript:/d' >&2)
        return
    fi
    # Left to itself the server shuts down between two programs, and may take the second with it.
    wineserver -p20 </dev/null >/dev/null 2>&1 9>&- || true
    # In the background, so that a signal to this script is acted on at once.
    timeout --foreground --kill-after=5 "$seconds" wine "$@" <&0 9>&- &
    wait $! || status=$?
    if ((status == 124)); then echo "Stopped after $seconds seconds: $*" >&2; fi
    return $status
}

# wine_path FILE: the name under which Windows programs find it.
wine_path() {
    local path
    path=$(realpath -m "$1")
    echo "Z:${path//\//\\}"
}

# wine_screenshot FILE.png: the windows on the display. Needs ImageMagick.
wine_screenshot() {
    import -window root -trim +repage "$1"
}

_wine_tool() {
    wine_run 120 "$@" </dev/null >/dev/null || {
        echo "Failed under Wine: $*" >&2
        return 1
    }
}

_wine_create_prefix() {
    local stamp=$WINEPREFIX/.keldrin link
    [[ $stamp -nt ${BASH_SOURCE[0]} && $stamp -nt /usr/lib/wine ]] && return
    DISPLAY='' _wine_tool wineboot --init 2>"$WINEPREFIX/wineboot.log" || {
        cat "$WINEPREFIX/wineboot.log" >&2
        return 1
    }
    _wine_settings >"$WINEPREFIX/drive_c/settings.reg"
    DISPLAY='' _wine_tool reg import 'C:\settings.reg'
    _wine_stop
    # Debian's Wine does not find its own font for the symbols of title bars and menus.
    ln -sf /usr/share/wine/fonts/marlett.ttf "$WINEPREFIX/drive_c/windows/Fonts"
    # Wine links Documents and its like to the user's real home.
    for link in "$WINEPREFIX"/drive_c/users/*/*; do
        if [[ -L $link ]]; then rm "$link" && mkdir "$link"; fi
    done
    touch "$stamp"
}

# The virtual desktop gives windows their title bars where no window manager runs. The Liberation
# fonts take about the room of those of Windows. Tool tips and links get the colours that they have
# on Windows, where Wine makes them white and pale grey.
_wine_settings() {
    local font
    cat <<EOF
REGEDIT4

[HKEY_CURRENT_USER\Software\Wine]
"Version"="win10"

[HKEY_CURRENT_USER\Software\Wine\Explorer]
"Desktop"="Default"

[HKEY_CURRENT_USER\Software\Wine\Explorer\Desktops]
"Default"="$wine_screen"

[HKEY_LOCAL_MACHINE\Software\Microsoft\Windows NT\CurrentVersion\FontSubstitutes]
"Segoe UI"="Liberation Sans"
"MS Shell Dlg"="Liberation Sans"
"Times New Roman"="Liberation Serif"

[HKEY_CURRENT_USER\Control Panel\Colors]
"InfoWindow"="255 255 225"
"HotTrackingColor"="0 102 204"

[HKEY_CURRENT_USER\Control Panel\Desktop\WindowMetrics]
EOF
    for font in Caption Menu Message Status; do
        echo "\"${font}Font\"=hex:$(_wine_logfont 'Segoe UI')"
    done
}

# A LOGFONTW in bytes: 12 pixels high, normal weight, the default character set.
_wine_logfont() {
    local index
    printf f4,ff,ff,ff,00,00,00,00,00,00,00,00,00,00,00,00,90,01,00,00,00,00,00,01,00,00,00,00
    for ((index = 0; index < 32; index++)); do printf ',%02x,00' "'${1:index:1}"; done
}

_wine_start_display() {
    local number
    # Xvfb finds a free display, and writes its number when it is ready.
    read -r wine_display_pid number < <(
        printf '%s ' $BASHPID
        exec setpriv --pdeathsig TERM \
            Xvfb -displayfd 3 -screen 0 "${wine_screen}x24" -nolisten tcp -noreset \
            3>&1 >/dev/null 2>&1 </dev/null 9>&-
    ) || {
        echo "Xvfb did not start" >&2
        return 1
    }
    export DISPLAY=:$number
}

# Ends the programs of this prefix, and of no other.
_wine_stop() {
    wineserver -k 2>/dev/null || true
    timeout 30 wineserver -w || true
}

_wine_close_at_exit() {
    trap _wine_close EXIT
    trap 'exit 129' HUP
    trap 'exit 130' INT
    trap 'exit 143' TERM
}

_wine_close() {
    trap '' HUP INT TERM
    # Debian's Wine notes here which temporary folder holds the prefix's socket.
    local note=$WINEPREFIX/wineserver
    if [[ -e $WINEPREFIX/dosdevices ]]; then _wine_stop; fi
    if [[ -f $note && $(<"$note") == wine-?????? ]]; then
        rm -rf "${TMPDIR:-/tmp}/$(<"$note")" "$note"
    fi
    if [[ -n $wine_display_pid ]] && kill "$wine_display_pid" 2>/dev/null; then
        wait "$wine_display_pid" || true
    fi
    if [[ -n $wine_scratch ]]; then rm -rf "$wine_scratch"; fi
}

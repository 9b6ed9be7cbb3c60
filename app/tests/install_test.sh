#!/bin/sh
# Installs the build into a temporary prefix as a user would, and checks
# there what the desktop reads: both desktop entries pass the desktop's own
# validator and run the program as the editions need, the icons are there at
# every size and scalable, the file types of the case files are known to the
# MIME database with the entries as their handlers, and the installed program
# starts, from outside the build folder, and closes again once it is idle.
#
# Arguments: the build folder and the cmake program.
set -eu
build=$1
cmake=$2

fail() {
    echo "FAIL: $*" >&2
    exit 1
}
for tool in desktop-file-validate update-desktop-database update-mime-database identify; do
    command -v "$tool" >/dev/null 2>&1 ||
        fail "$tool is missing (desktop-file-utils, shared-mime-info, imagemagick: see scripts/packages.txt)"
done

work=$(mktemp -d "${TMPDIR:-/tmp}/karvell-install-XXXXXX")
trap 'rm -rf "$work"' EXIT
prefix="$work/prefix"
"$cmake" --install "$build" --prefix "$prefix" >"$work/install.log" 2>&1 ||
    { cat "$work/install.log" >&2; fail "cmake --install failed"; }

[ -x "$prefix/bin/karvell" ] || fail "bin/karvell was not installed"
for sound in tc lo li autosave textdate alert error eo rlo; do
    [ -s "$prefix/share/karvell/Audio Files/$sound.wav" ] || fail "the data folder lacks $sound.wav"
done
for book in "New Bill Template" "New Bill Template Alt-C" "New Bill Template Alt-G" "New Bill Template Alt-N" \
    "Precedent S Template v2" "Precedent S Template v2-P" "Precedent S Template v2 Alt-C" \
    "Precedent S Template v2 Alt-C-P" "Precedent S Template v2 Alt-G" "Precedent S Template v2 Alt-G-P" \
    "Precedent S Template v2 Alt-N" "Precedent S Template v2 Alt-N-P" "COP-E Template" "COP-E Template-P"; do
    [ -s "$prefix/share/karvell/XLSX Templates/$book.xlsx" ] || fail "the data folder lacks $book.xlsx"
done

# The desktop entries: valid, and each runs its edition with the file.
check_entry() {
    entry="$prefix/share/applications/karvell-$1.desktop"
    [ -f "$entry" ] || fail "no desktop entry karvell-$1.desktop"
    report=$(desktop-file-validate "$entry" 2>&1) || fail "$entry: $report"
    [ -z "$report" ] || fail "$entry: $report"
    grep -qx "Name=$2" "$entry" || fail "$entry is not named $2"
    grep -qx "Exec=$prefix/bin/karvell $3" "$entry" || fail "$entry does not run karvell $3"
    grep -qx "Categories=Office;Finance;" "$entry" || fail "$entry is not in Office and Finance"
    grep -qx "Icon=karvell-$1" "$entry" || fail "$entry has not its icon"
    grep -qx "MimeType=$4;" "$entry" || fail "$entry does not open $4"
}
check_entry pellord "Karvell Pellord" "%f" application/x-karvell-case
check_entry brevane "Karvell Brevane" "/BREVANE %f" application/x-karvell-budget

# The icons, at every size and scalable.
for edition in pellord brevane; do
    for size in 16 22 24 32 48 64 128 256; do
        icon="$prefix/share/icons/hicolor/${size}x${size}/apps/karvell-$edition.png"
        [ -f "$icon" ] || fail "no icon $icon"
        [ "$(identify -format '%wx%h' "$icon")" = "${size}x${size}" ] || fail "$icon is not ${size}x${size}"
    done
    svg="$prefix/share/icons/hicolor/scalable/apps/karvell-$edition.svg"
    head -c 400 "$svg" | grep -q '<svg xmlns="http://www.w3.org/2000/svg"' || fail "$svg is not a drawing"
done

# The file types, as the MIME database reads the package.
update-mime-database "$prefix/share/mime" || fail "update-mime-database refused the package"
for type in "application/x-karvell-case:*.krxd" "application/x-karvell-budget:*.krxq"; do
    grep -qxF "$type" "$prefix/share/mime/globs" || fail "the MIME database has no $type"
done
for type in x-karvell-case x-karvell-budget; do
    [ -f "$prefix/share/mime/application/$type.xml" ] || fail "the MIME database has no application/$type"
done
grep -qx "application/x-karvell-case:karvell-pellord" "$prefix/share/mime/icons" ||
    fail "case files have not the drafting edition's icon"
# ... and the desktop entries as their handlers.
update-desktop-database "$prefix/share/applications" || fail "update-desktop-database failed"
cache="$prefix/share/applications/mimeinfo.cache"
grep -qx "application/x-karvell-case=karvell-pellord.desktop;" "$cache" || fail "no handler of case files"
grep -qx "application/x-karvell-budget=karvell-brevane.desktop;" "$cache" || fail "no handler of budget files"

# The installed program starts from outside the build folder and closes once
# it is idle.
home="$work/home"
mkdir -p -m 700 "$home" "$home/run"
for switch in "" /BREVANE; do
    (cd "$work" && env HOME="$home" XDG_RUNTIME_DIR="$home/run" QT_QPA_PLATFORM=offscreen \
        KARVELL_QUIT_WHEN_IDLE=1 KARVELL_SPLASH_NO_HOLD=1 "$prefix/bin/karvell" $switch) \
        >"$work/run.log" 2>&1 || { cat "$work/run.log" >&2; fail "the installed program did not start and close ($switch)"; }
done
echo "installed and checked in $prefix"

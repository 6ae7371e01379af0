#!/usr/bin/env bash
# Checks of the Debian package and the portable tarball, built by cpack from
# the build tree the tests run in (tests/packaging/CMakeLists.txt):
#
#   package-checks.sh make PACKAGES_DIR BUILD_DIR [CPACK]
#       runs cpack (CPACK, or the one on the PATH) in BUILD_DIR, writing the
#       two packages into PACKAGES_DIR
#   package-checks.sh lintian PACKAGES_DIR
#       lintian finds no error in the .deb
#   package-checks.sh deb-contents PACKAGES_DIR EXPECTED_DIR
#       the .deb's file list: every path of EXPECTED_DIR/deb-required.txt is
#       there, every path matches EXPECTED_DIR/deb-allowed.txt, owners and
#       modes are Debian's; its control fields, desktop entry, AppStream data
#       and udev rule
#   package-checks.sh deb-read-only PACKAGES_DIR BIN_DIR SOURCE_DIR
#       the .deb unpacked and made read-only: the program starts under Xvfb
#       beside the device emulator, loads the module and keeps its preferences
#       in $XDG_DATA_HOME/qlm4800/Data; qlm4800-cli passes the headless demo's
#       transcript and keeps the database there; the unpacked tree is left
#       exactly as it was
#   package-checks.sh tarball PACKAGES_DIR EXPECTED_DIR BIN_DIR SOURCE_DIR
#       the tarball's file list (EXPECTED_DIR/tgz-required.txt), and from a
#       writable unpacked copy the program and qlm4800-cli keep their
#       preferences and database in its Data/, nothing in $XDG_DATA_HOME
#
# The program opens its database only for a page that needs it (favourites,
# a diagnosis's results), which a start does not reach; the database's place
# is checked through qlm4800-cli's diagnosis, which goes through the same
# folder functions.
#
# Every wait is bounded; every process started here is ended on exit.
set -euo pipefail

# The binaries are the sanitizer build's, stripped by cpack: a leak report
# could not be matched against the suppressions by name, and the leak checks
# have their own tests. Crashes and undefined behaviour still fail.
export ASAN_OPTIONS=detect_leaks=0
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}

fail() {
  echo "package-checks: $*" >&2
  exit 1
}

work=$(mktemp -d)
pids=()
cleanup() {
  local pid
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  for pid in "${pids[@]}"; do wait "$pid" 2>/dev/null || true; done
  chmod -R u+w "$work" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

# Waits until a file holds a text, at most $3 seconds.
wait_for() {
  local file=$1 text=$2 seconds=$3 i
  for ((i = 0; i < seconds * 10; i++)); do
    grep -q -- "$text" "$file" 2>/dev/null && return 0
    sleep 0.1
  done
  echo "package-checks: gave up waiting for \"$text\" in $file:" >&2
  tail -n 30 "$file" >&2 || true
  return 1
}

the_deb() {
  local debs=("$1"/*.deb)
  if [ ${#debs[@]} -ne 1 ] || [ ! -f "${debs[0]}" ]; then fail "expected one .deb in $1, found: ${debs[*]}"; fi
  echo "${debs[0]}"
}

the_tarball() {
  local tgzs=("$1"/*.tar.gz)
  if [ ${#tgzs[@]} -ne 1 ] || [ ! -f "${tgzs[0]}" ]; then fail "expected one .tar.gz in $1, found: ${tgzs[*]}"; fi
  echo "${tgzs[0]}"
}

# Pattern lines of a list file: comments and blank lines left out.
patterns() {
  grep -v '^[[:space:]]*\(#\|$\)' "$1"
}

# Checks a list of paths (standard input) against a required and an allowed
# pattern file: every required pattern matches a path, every path an allowed
# pattern.
check_paths() {
  local required=$1 allowed=$2 path pattern found bad=0
  local -a paths=()
  mapfile -t paths
  [ ${#paths[@]} -gt 0 ] || fail "the package lists no files"
  while IFS= read -r pattern; do
    found=0
    for path in "${paths[@]}"; do
      # shellcheck disable=SC2053  # the pattern is a glob on purpose
      if [[ $path == $pattern ]]; then found=1; break; fi
    done
    if [ $found -eq 0 ]; then echo "package-checks: missing $pattern" >&2; bad=1; fi
  done < <(patterns "$required")
  for path in "${paths[@]}"; do
    found=0
    while IFS= read -r pattern; do
      # shellcheck disable=SC2053
      if [[ $path == $pattern ]]; then found=1; break; fi
    done < <(patterns "$allowed")
    if [ $found -eq 0 ]; then echo "package-checks: not expected in the package: $path" >&2; bad=1; fi
  done
  [ $bad -eq 0 ] || fail "the package's file list is not as expected"
}

# An X server of our own at 1920x1080 (it picks a free display). The programs
# on it need no session bus.
start_xvfb() {
  export DBUS_SESSION_BUS_ADDRESS=disabled:
  Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
  pids+=("$!")
  local i
  for ((i = 0; i < 100; i++)); do [ -s "$work/display" ] && break; sleep 0.1; done
  [ -s "$work/display" ] || fail "the X server did not start"
  display=":$(head -n1 "$work/display")"
}

# The device emulator with the demo scenario, plugged in, at $work/qlm4800.
start_emulator() {
  local bin_dir=$1 source_dir=$2
  port="$work/qlm4800"
  "$bin_dir/qlm4800-sim" --link "$port" --scenario "$source_dir/scripts/demo-scenario.json" --no-stdin \
    >"$work/emulator.log" 2>&1 &
  pids+=("$!")
  wait_for "$work/emulator.log" "ready " 10
}

# Starts the program ($1) on the X server against the emulator, with the data
# home $2, and waits until its home window is up and the vehicle module it
# loaded shows the vehicle selection. Leaves the log in $work/program.log and
# ends the program.
run_program() {
  local program=$1 data_home=$2 pid
  DISPLAY="$display" QLM4800_PORT="$port" XDG_DATA_HOME="$data_home" HOME="$work/home" \
    "$program" >"$work/program.log" 2>&1 &
  pid=$!
  pids+=("$pid")
  wait_for "$work/program.log" "home window shown" 120
  wait_for "$work/program.log" "VehicleSelectView::OnUpdateData" 60
  kill "$pid"
  wait "$pid" 2>/dev/null || true
}

# Runs qlm4800-cli ($1) through the headless demo's transcript with the data
# home $2; fails unless every screen matched.
run_cli() {
  local cli=$1 data_home=$2 source_dir=$3 status=0
  (cd "$work" && timeout --kill-after=10 300 env -u DISPLAY -u QLM4800_PORT XDG_DATA_HOME="$data_home" \
    HOME="$work/home" "$cli" --timeout 60 --script "$source_dir/scripts/demo-headless.transcript") \
    >"$work/cli.log" 2>&1 || status=$?
  [ $status -eq 0 ] || { tail -n 40 "$work/cli.log" >&2; fail "qlm4800-cli ended with status $status"; }
  grep -q '^Transcript passed' "$work/cli.log" || fail "qlm4800-cli did not report the transcript passed"
}

# A listing of a tree that changes when anything in it is added, removed or written.
tree_state() {
  (cd "$1" && find . -printf '%p %y %s %T@ %l\n' | LC_ALL=C sort)
}

cmd=${1:-}
shift || true
case "$cmd" in
make)
  packages_dir=$1 build_dir=$2 cpack=${3:-cpack}
  rm -rf "$packages_dir"
  mkdir -p "$packages_dir"
  (cd "$build_dir" && "$cpack" --config CPackConfig.cmake -B "$packages_dir") >"$packages_dir/cpack.log" 2>&1 ||
    { cat "$packages_dir/cpack.log" >&2; fail "cpack failed"; }
  # Only the packages stay beside the log: the staging folders go.
  rm -rf "$packages_dir/_CPack_Packages"
  the_deb "$packages_dir" >/dev/null
  the_tarball "$packages_dir" >/dev/null
  ls -l "$packages_dir"
  ;;

lintian)
  deb=$(the_deb "$1")
  # Errors fail the check; warnings and notes are printed for the reader.
  # Lintian does not look at $HOME or a user profile here.
  status=0
  lintian --no-cfg --fail-on error --display-info "$deb" >"$work/lintian.log" 2>&1 || status=$?
  cat "$work/lintian.log"
  if [ $status -ne 0 ] || grep -q '^E: ' "$work/lintian.log"; then
    fail "lintian found errors in $deb"
  fi
  ;;

deb-contents)
  deb=$(the_deb "$1") expected=$2
  dpkg-deb -c "$deb" >"$work/contents"
  # Owners: root everywhere. Modes: programs and folders 0755, other files
  # 0644, links as links.
  awk '$2 != "root/root" { print "package-checks: owner " $2 " of " $6; bad = 1 }
       $1 ~ /^d/ && $1 != "drwxr-xr-x" { print "package-checks: mode " $1 " of " $6; bad = 1 }
       $1 ~ /^-/ && $1 != "-rw-r--r--" && $1 != "-rwxr-xr-x" { print "package-checks: mode " $1 " of " $6; bad = 1 }
       END { exit bad }' "$work/contents" >&2 || fail "owners or modes are not Debian's"
  for program in ./usr/lib/qlm4800/QLM4800 ./usr/lib/qlm4800/qlm4800-cli; do
    grep -q "^-rwxr-xr-x .* $program\$" "$work/contents" || fail "$program is not an executable file"
  done
  # Paths, with a link's target after " -> " as dpkg-deb shows it.
  awk '{ line = $6; for (i = 7; i <= NF; i++) line = line " " $i; print line }' "$work/contents" |
    check_paths "$expected/deb-required.txt" "$expected/deb-allowed.txt"
  # Nothing points back into the build tree: no absolute link, no run path.
  dpkg-deb -x "$deb" "$work/deb"
  if find "$work/deb" -type l -lname '/*' | grep .; then fail "the package holds absolute links"; fi
  for program in "$work/deb/usr/lib/qlm4800/QLM4800" "$work/deb/usr/lib/qlm4800/qlm4800-cli" \
      "$work/deb/usr/lib/qlm4800/Vehicles/TPMS/QLMVehicle_Release.so"; do
    if readelf -d "$program" | grep -q 'RPATH\|RUNPATH'; then fail "$program keeps a run path"; fi
  done

  # The control fields: the version, this machine's architecture, and the
  # toolkit as Debian's own packages.
  [ "$(dpkg-deb -f "$deb" Package)" = qlm4800 ] || fail "the package is not named qlm4800"
  version=$(dpkg-deb -f "$deb" Version)
  [[ $version == *-1 ]] || fail "version $version has no Debian revision"
  [ "$(dpkg-deb -f "$deb" Architecture)" = "$(dpkg --print-architecture)" ] || fail "wrong architecture"
  depends=$(dpkg-deb -f "$deb" Depends)
  for dependency in libqt5widgets5 libqt5serialport5 libqt5sql5 libqt5sql5-sqlite libqt5network5 libudev1 libc6; do
    [[ ", $depends," == *", $dependency "* || ", $depends," == *", $dependency,"* ]] ||
      fail "Depends lacks $dependency: $depends"
  done
  zcat "$work/deb/usr/share/doc/qlm4800/changelog.Debian.gz" | head -n1 | grep -q "^qlm4800 ($version) " ||
    fail "the changelog's latest entry is not version $version"

  # The desktop entry and the AppStream data are valid and name each other.
  desktop="$work/deb/usr/share/applications/org.qlm4800.QLM4800.desktop"
  metainfo="$work/deb/usr/share/metainfo/org.qlm4800.QLM4800.metainfo.xml"
  desktop-file-validate "$desktop" || fail "desktop-file-validate rejects $desktop"
  grep -qx 'Exec=qlm4800' "$desktop" || fail "the desktop entry does not start /usr/bin/qlm4800"
  grep -qx 'Icon=qlm4800' "$desktop" || fail "the desktop entry does not name the icon"
  appstreamcli validate --no-net --explain "$metainfo" || fail "appstreamcli rejects $metainfo"
  grep -q "<release version=\"${version%-*}\"" "$metainfo" || fail "the AppStream release is not ${version%-*}"
  # Each icon is a PNG of the size its folder says.
  for icon in "$work"/deb/usr/share/icons/hicolor/*/apps/qlm4800.png; do
    size=$(basename "$(dirname "$(dirname "$icon")")")
    file -b "$icon" | grep -q "^PNG image data, ${size/x/ x }," || fail "$icon is not a $size PNG"
  done
  # The udev rule: the tool's serial port by vendor and product id, for the seat's user.
  rule=$(grep -v '^#' "$work/deb/lib/udev/rules.d/70-qlm4800.rules" | grep .)
  for part in 'SUBSYSTEM=="tty"' 'ATTRS{idVendor}=="28e9"' 'ATTRS{idProduct}=="018a"' 'TAG+="uaccess"'; do
    [[ $rule == *"$part"* ]] || fail "the udev rule lacks $part"
  done
  ;;

deb-read-only)
  deb=$(the_deb "$1") bin_dir=$2 source_dir=$3
  root="$work/deb"
  dpkg-deb -x "$deb" "$root"
  # The emulator is a test tool, not in the package; qlm4800-cli looks for it
  # beside itself, so it is linked in from the build tree.
  ln -s "$bin_dir/qlm4800-sim" "$root/usr/lib/qlm4800/qlm4800-sim"
  chmod -R a-w "$root"
  before=$(tree_state "$root")
  mkdir -p "$work/home"

  start_xvfb
  start_emulator "$bin_dir" "$source_dir"
  data_home="$work/data-home"
  run_program "$root/usr/bin/qlm4800" "$data_home"
  [ -s "$data_home/qlm4800/Data/Preference.ini" ] || fail "the program kept no preferences in the data home"

  # The headless runner from the installed tree: a whole diagnosis, the
  # vehicle kept in the database in the same data home.
  run_cli "$root/usr/bin/qlm4800-cli" "$data_home" "$source_dir"
  [ -s "$data_home/qlm4800/Data/vevurudiziz.db" ] || fail "qlm4800-cli kept no database in the data home"

  # After both runs: nothing in the unpacked tree was added or changed.
  after=$(tree_state "$root")
  if [ "$before" != "$after" ]; then
    diff <(echo "$before") <(echo "$after") >&2 || true
    fail "the read-only tree was written to"
  fi
  ;;

tarball)
  tgz=$(the_tarball "$1") expected=$2 bin_dir=$3 source_dir=$4
  top=$(basename "$tgz" .tar.gz)
  tar -tzf "$tgz" | sed 's|^\./||; s|/$||' | grep . | sed "s|^$top|TOP|" |
    check_paths "$expected/tgz-required.txt" "$expected/tgz-allowed.txt"

  # Unpacked where the user may write, the folder keeps its files inside it.
  mkdir -p "$work/portable" "$work/home"
  tar -xzf "$tgz" -C "$work/portable"
  app="$work/portable/$top"
  [ -d "$app/Data" ] || fail "the unpacked folder has no Data folder"
  start_xvfb
  start_emulator "$bin_dir" "$source_dir"
  data_home="$work/data-home"
  run_program "$app/QLM4800" "$data_home"
  [ -s "$app/Data/Preference.ini" ] || fail "the program kept no preferences in $app/Data"
  ln -s "$bin_dir/qlm4800-sim" "$app/qlm4800-sim"
  run_cli "$app/qlm4800-cli" "$data_home" "$source_dir"
  [ -s "$app/Data/vevurudiziz.db" ] || fail "qlm4800-cli kept no database in $app/Data"
  [ ! -e "$data_home/qlm4800" ] || fail "the portable program wrote into the data home"
  ;;

*)
  echo "usage: package-checks.sh make|lintian|deb-contents|deb-read-only|tarball ..." >&2
  exit 2
  ;;
esac

#!/usr/bin/env bash
# scripts/package-check's checks on small packages made to pass or fail
# them: each row of the table below runs one check on one package against
# one build (a stand-in for the panel's, configured from standin/), and says
# whether it must pass or, if not, what its message must say. A second
# table configures the stand-in where configuring must stop.
#
#   tst_packagecheck.sh <scripts/package-check> <work-dir> <Qt5_DIR>
set -euo pipefail
package_check=$1
work=$2
qt5_dir=$3
here=$(cd "$(dirname "$0")" && pwd)
packaging=$(cd "$(dirname "$package_check")/../packaging" && pwd)
rm -rf "$work"
mkdir -p "$work"

abi=qtbase-abi-5-15-8

# make_deb <name> <Depends field> <manual page text, or - for none>
#          [<program, installed as usr/bin/kx-tova-panel>]
make_deb() {
  local root=$work/$1
  mkdir -p "$root/DEBIAN"
  {
    echo "Package: kx-tova"
    echo "Version: 0.1"
    echo "Architecture: all"
    echo "Maintainer: Package check test <test@example.com>"
    [ -z "$2" ] || echo "Depends: $2"
    echo "Description: package for the package check's tests"
    echo " Nothing to install."
  } >"$root/DEBIAN/control"
  if [ "$3" != - ]; then
    mkdir -p "$root/usr/share/man/man1"
    printf '%b' "$3" | gzip -9n >"$root/usr/share/man/man1/kx-tova-panel.1.gz"
  fi
  if [ -n "${4:-}" ]; then
    install -D -m 755 "$4" "$root/usr/bin/kx-tova-panel"
  fi
  dpkg-deb --root-owner-group --build "$root" "$work/$1.deb" >/dev/null
}

# make_build <name> <stand-in options...>: the stand-in configured into the
# build folder <name>, with the query of CMake's file API in place as
# package-check puts it (no-codemodel as the first option leaves it out).
make_build() {
  local dir=$work/$1
  shift
  if [ "$1" = no-codemodel ]; then
    shift
  else
    mkdir -p "$dir/.cmake/api/v1/query"
    : >"$dir/.cmake/api/v1/query/codemodel-v2"
  fi
  cmake -S "$here/standin" -B "$dir" "-DKX_PACKAGING_DIR=$packaging" "-DQt5_DIR=$qt5_dir" "$@" \
    >"$dir.log" 2>&1 || { cat "$dir.log"; exit 1; }
}

# make_program <name> <symbol>: the program programs/<name>, which imports
# <symbol> from Qt Core.
make_program() {
  mkdir -p "$work/programs"
  printf 'void %s(void);\nint main(void) { %s(); return 0; }\n' "$2" "$2" >"$work/programs/$1.c"
  cc -o "$work/programs/$1" "$work/programs/$1.c" -lQt5Core
}

page='.TH KX-TOVA-PANEL 1\n.SH NAME\nkx-tova-panel \\- test page\n.SH DESCRIPTION\nText.\n'
# An undefined macro: groff warns, man still renders.
warning_page='.TH KX-TOVA-PANEL 1\n.SH NAME\nkx-tova-panel \\- test page\n.SH DESCRIPTION\n.XYZZY\nText.\n'

make_deb with_abi "libc6 (>= 2.34), $abi, unzip" "$page"
make_deb abi_versioned "libc6 (>= 2.34), $abi (>= 0), unzip" "$page"
make_deb without_abi "libc6 (>= 2.34), libqt5core5a (>= 5.15.1), unzip" "$page"
make_deb longer_abi "libc6 (>= 2.34), ${abi}0" "$page"
make_deb alternative_abi "libc6 (>= 2.34), unzip | $abi" "$page"
make_deb no_depends "" "$page"
make_deb warning_page "$abi" "$warning_page"
make_deb no_page "$abi" -

# QCoreApplicationPrivate::maybeQuit(), of Qt's private interface, and
# QCoreApplication::quit().
make_program private_program _ZN23QCoreApplicationPrivate9maybeQuitEv
make_program public_program _ZN16QCoreApplication4quitEv
make_deb private_program "libc6 (>= 2.34)" "$page" "$work/programs/private_program"
make_deb private_program_abi "libc6 (>= 2.34), $abi" "$page" "$work/programs/private_program"
make_deb public_program "libc6 (>= 2.34)" "$page" "$work/programs/public_program"
# An ELF header and nothing after it: its imports cannot be read.
printf '\177ELF' >"$work/programs/broken_program"
make_deb broken_program "libc6 (>= 2.34), $abi" "$page" "$work/programs/broken_program"

make_build private -DKX_PRIVATE_USE=link
make_build public -DKX_PRIVATE_USE=none
# Ways of using Qt's private parts that configuring does not find.
for use in genex flags objects; do
  make_build "hidden_$use" "-DKX_PRIVATE_USE=$use"
  grep -qx 'qt_private_parts=' "$work/hidden_$use/packaging/qt-private-abi" ||
    { echo "configuring finds the private parts of hidden_$use: its rows test nothing"; exit 1; }
done
# A Qt that no Debian package holds: named by hand, or hidden and unnamed.
make_build foreign_named -DKX_PRIVATE_USE=link -DKX_FOREIGN_QT=ON "-DKX_QT_ABI_PACKAGE=$abi"
make_build foreign_hidden -DKX_PRIVATE_USE=genex -DKX_FOREIGN_QT=ON
make_build parts_without_abi -DKX_PRIVATE_USE=link
sed -i 's/^qt_abi_package=.*/qt_abi_package=/' "$work/parts_without_abi/packaging/qt-private-abi"
make_build no_codemodel no-codemodel -DKX_PRIVATE_USE=link
mkdir -p "$work/unconfigured"

# check | package | build | expected: "pass", or a piece of the failure message
cases=(
  "qt-abi|with_abi|private|pass"
  "qt-abi|abi_versioned|private|pass"
  "qt-abi|without_abi|private|does not depend on $abi"
  "qt-abi|longer_abi|private|does not depend on $abi"
  "qt-abi|alternative_abi|private|does not depend on $abi"
  "qt-abi|no_depends|private|does not depend on $abi"
  "qt-abi|without_abi|public|pass"
  "qt-abi|with_abi|parts_without_abi|but no ABI package"
  "qt-abi|with_abi|unconfigured|configure the build again"
  "qt-abi|with_abi|no_codemodel|no CMake codemodel"
  "qt-abi|without_abi|hidden_genex|does not depend on $abi, the Qt build of its private Qt parts (compiled with panellib: "
  "qt-abi|without_abi|hidden_flags|does not depend on $abi, the Qt build of its private Qt parts (compiled with panellib: flag "
  "qt-abi|without_abi|hidden_objects|does not depend on $abi, the Qt build of its private Qt parts (compiled with pixmaps: "
  "qt-abi|with_abi|hidden_genex|pass"
  "qt-abi|private_program|public|(/usr/bin/kx-tova-panel imports _ZN23QCoreApplicationPrivate9maybeQuitEv)"
  "qt-abi|private_program_abi|public|pass"
  "qt-abi|public_program|public|pass"
  "qt-abi|broken_program|public|objdump cannot read the programs"
  "qt-abi|with_abi|foreign_named|pass"
  "qt-abi|without_abi|foreign_named|does not depend on $abi"
  "qt-abi|with_abi|foreign_hidden|no ABI package is known for its Qt: no Debian package holds"
  "manual|with_abi|private|pass"
  "manual|warning_page|private|man warns on"
  "manual|no_page|private|has no manual page"
)
# lintian takes seconds a run: one package it must fail (it has no
# copyright file, among others).
if command -v lintian >/dev/null; then
  cases+=("lintian|with_abi|private|lintian found warnings or errors")
fi

# report <what> <status> <expected> <output>: says whether <what> ended as
# expected, with its output when not, and counts the failures. Pieces of
# messages are looked for with CMake's line wrapping undone.
failures=0
report() {
  local what=$1 status=$2 expected=$3 output=$4 verdict
  if [ "$expected" = pass ]; then
    verdict=$([ "$status" -eq 0 ] && echo ok || echo "FAIL: failed")
  elif [ "$status" -eq 0 ]; then
    verdict="FAIL: passed"
  elif [ "$status" -ne 1 ] || ! tr -s ' \n' '  ' <<<"$output" | grep -qF -- "$expected"; then
    verdict="FAIL: failed otherwise (status $status)"
  else
    verdict=ok
  fi
  echo "$verdict: $what (expected: $expected)"
  if [ "$verdict" != ok ]; then
    sed 's/^/    /' <<<"$output"
    failures=$((failures + 1))
  fi
}

for row in "${cases[@]}"; do
  IFS='|' read -r check deb build expected <<<"$row"
  status=0
  output=$(bash "$package_check" --check "$check" "$work/$deb.deb" "$work/$build" 2>&1) || status=$?
  report "$check on $deb against $build" "$status" "$expected" "$output"
done

# Configuring stops, saying why: stand-in options | a piece of its message.
stops=(
  "-DKX_PRIVATE_USE=link -DKX_SEARCH_FIRST=ON|no target kx-tova-panel to search for Qt private parts yet"
  "-DKX_PRIVATE_USE=link -DKX_FOREIGN_QT=ON|but no Debian package holds $work/stops/foreign-qt/libQt5Core.so.5.15.8 (dpkg -S): the package cannot name that build"
  "-DKX_PRIVATE_USE=none -DKX_FOREIGN_QT=ON|pass"
)
for row in "${stops[@]}"; do
  IFS='|' read -r options expected <<<"$row"
  rm -rf "$work/stops"
  status=0
  # shellcheck disable=SC2086 # the options are words
  output=$(cmake -S "$here/standin" -B "$work/stops" "-DKX_PACKAGING_DIR=$packaging" \
    "-DQt5_DIR=$qt5_dir" $options 2>&1) || status=$?
  report "configuring with $options" "$status" "$expected" "$output"
done

echo "$((${#cases[@]} + ${#stops[@]})) cases, $failures failed"
[ $failures -eq 0 ]

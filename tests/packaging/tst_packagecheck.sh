#!/usr/bin/env bash
# scripts/package-check's checks on small packages made to pass or fail
# them: each row of the table below runs one check on one package against
# one build's finding of Qt private parts, and says whether it must pass or,
# if not, what its message must say.
#
#   tst_packagecheck.sh <scripts/package-check> <work-dir>
set -euo pipefail
package_check=$1
work=$2
rm -rf "$work"
mkdir -p "$work"

abi=qtbase-abi-5-15-8

# make_deb <name> <Depends field> <manual page text, or - for none>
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
  dpkg-deb --root-owner-group --build "$root" "$work/$1.deb" >/dev/null
}

# make_build <name> <qt_private_parts> <qt_abi_package>: a build folder
# holding what configuring writes for package-check.
make_build() {
  mkdir -p "$work/$1/packaging"
  printf 'qt_private_parts=%s\nqt_abi_package=%s\n' "$2" "$3" >"$work/$1/packaging/qt-private-abi"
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

make_build private "kxform:Qt5::GuiPrivate" "$abi"
make_build public "" ""
make_build parts_without_abi "kxform:Qt5::GuiPrivate" ""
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
  "manual|with_abi|private|pass"
  "manual|warning_page|private|man warns on"
  "manual|no_page|private|has no manual page"
)
# lintian takes seconds a run: one package it must fail (it has no
# copyright file, among others).
if command -v lintian >/dev/null; then
  cases+=("lintian|with_abi|private|lintian found warnings or errors")
fi

failures=0
for row in "${cases[@]}"; do
  IFS='|' read -r check deb build expected <<<"$row"
  status=0
  output=$(bash "$package_check" --check "$check" "$work/$deb.deb" "$work/$build" 2>&1) || status=$?
  if [ "$expected" = pass ]; then
    verdict=$([ $status -eq 0 ] && echo ok || echo "FAIL: failed")
  elif [ $status -eq 0 ]; then
    verdict="FAIL: passed"
  elif [ $status -ne 1 ] || ! grep -qF -- "$expected" <<<"$output"; then
    verdict="FAIL: failed otherwise (status $status)"
  else
    verdict=ok
  fi
  echo "$verdict: $check on $deb against $build (expected: $expected)"
  if [ "$verdict" != ok ]; then
    sed 's/^/    /' <<<"$output"
    failures=$((failures + 1))
  fi
done
echo "${#cases[@]} cases, $failures failed"
[ $failures -eq 0 ]

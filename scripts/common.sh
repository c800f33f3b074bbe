# Shared by scripts/run and scripts/test: installs the Debian packages that are
# missing (only those, so a second run is fast) and builds into build/.

KX_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# Build tools, Qt 5, libusb, clang with libFuzzer, the fonts the panel's texts
# need, and Xvfb for screenshots. Qt's network library loads OpenSSL (libssl3)
# at run time for https and verifies servers against the system's
# certificates (ca-certificates); the update tests make their certificates
# with the openssl command. The update download unpacks with unzip, renames
# with mv and checks signatures with libcrypto (libssl-dev); the panel package
# opens through xdg-open (xdg-utils); the update tests pack with zip. The
# curve-table test runs its generator with python3. The
# panel's Debian package takes its dependencies from dpkg-shlibdeps
# (dpkg-dev) and is checked with lintian and, for imports of Qt's private
# symbols, objdump (binutils, which build-essential brings); its manual page
# is written by pod2man (perl) and checked with man (man-db). The store tests
# trace system calls (strace) and mount a small tmpfs in a namespace of their
# own (unshare from util-linux, mount).
KX_PACKAGES=(
  build-essential cmake pkg-config git
  qtbase5-dev qtbase5-dev-tools qtbase5-private-dev libqt5svg5
  libssl3 libssl-dev ca-certificates openssl
  unzip zip xdg-utils
  dpkg-dev lintian perl man-db
  libusb-1.0-0-dev
  clang libclang-rt-14-dev
  fonts-liberation2 fonts-noto-cjk
  xvfb xauth
  strace mount
  python3
)

kx_install_missing() {
  local missing=()
  local pkg
  for pkg in "${KX_PACKAGES[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed'; then
      missing+=("$pkg")
    fi
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}"
  local sudo=()
  [ "$(id -u)" -ne 0 ] && sudo=(sudo)
  export DEBIAN_FRONTEND=noninteractive
  "${sudo[@]}" apt-get update -qq
  "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

kx_jobs() {
  nproc 2>/dev/null || echo 2
}

# kx_configure <build-dir> [cmake options...]
kx_configure() {
  local dir=$1
  shift
  cmake -S "$KX_ROOT" -B "$KX_ROOT/$dir" "$@" >/dev/null
}

# kx_build <build-dir> [cmake options...]: every program, tests included.
kx_build() {
  kx_configure "$@"
  cmake --build "$KX_ROOT/$1" -j "$(kx_jobs)"
}

# kx_build_target <build-dir> <target>: one program and what it needs.
kx_build_target() {
  kx_configure "$1"
  cmake --build "$KX_ROOT/$1" -j "$(kx_jobs)" --target "$2"
}

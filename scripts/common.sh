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
# panel's Debian package takes its dependencies from dpkg-shlibdeps
# (dpkg-dev) and is checked with lintian.
KX_PACKAGES=(
  build-essential cmake pkg-config git
  qtbase5-dev qtbase5-dev-tools libqt5svg5
  libssl3 libssl-dev ca-certificates openssl
  unzip zip xdg-utils
  dpkg-dev lintian
  libusb-1.0-0-dev
  clang libclang-rt-14-dev
  fonts-liberation2 fonts-noto-cjk
  xvfb xauth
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

# kx_build <build-dir> [cmake options...]
kx_build() {
  local dir=$1
  shift
  cmake -S "$KX_ROOT" -B "$KX_ROOT/$dir" "$@" >/dev/null
  cmake --build "$KX_ROOT/$dir" -j "$(kx_jobs)"
}

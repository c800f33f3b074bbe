#!/bin/sh
# sign-update.sh <private key PEM> <panel|firmware> <version> <item> <signed item>
#
# Signs an update item for the Kx-Tova panel and writes the signed item: the
# item's bytes followed by the 64-byte Ed25519 signature of the message
#
#     "kx-tova-" kind "\n" version "\n" item bytes
#
# kind is "panel" (the panel's package) or "firmware" (the unit's firmware
# updater); version is the version the update information file announces for
# it, major "." minor with the minor in two digits (2.11, 1.20, 2.05). The
# panel accepts the item only for that kind and that announced version, and
# only when it is newer than the version it replaces. Needs OpenSSL 3.
set -eu

if [ $# -ne 5 ]; then
    echo "usage: $0 <private key PEM> <panel|firmware> <version> <item> <signed item>" >&2
    exit 2
fi
key=$1 kind=$2 version=$3 item=$4 out=$5

case $kind in
    panel | firmware) ;;
    *) echo "$0: kind must be panel or firmware, not '$kind'" >&2; exit 2 ;;
esac
if ! printf '%s' "$version" | grep -Eqx '[0-9]+\.[0-9]{2,}'; then
    echo "$0: version must read like 2.11 (major, point, two-digit minor), not '$version'" >&2
    exit 2
fi
[ -f "$item" ] || { echo "$0: no item $item" >&2; exit 2; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# The message the panel checks: the two header lines, then the item.
{ printf 'kx-tova-%s\n%s\n' "$kind" "$version"; cat "$item"; } > "$work/message"
openssl pkeyutl -sign -rawin -inkey "$key" -in "$work/message" -out "$work/signature"
if [ "$(wc -c < "$work/signature")" -ne 64 ]; then
    echo "$0: $key gave no Ed25519 signature" >&2
    exit 1
fi
cat "$item" "$work/signature" > "$work/signed"
mv "$work/signed" "$out"

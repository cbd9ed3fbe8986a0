#!/usr/bin/env bash
# Builds the package of one source tree in two folders (different paths, different lengths)
# with scripts/package.sh and checks that the two .deb files are the same bytes and that no
# folder of either build is written into the binary. The source tree's files are copied as git
# lists them (tracked and new, not ignored), so what is tested is what would be committed; the
# time stamps come from its last commit. Usage: reproducible_test.sh SOURCE_DIR
set -euo pipefail
source=$(cd "$1" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

SOURCE_DATE_EPOCH=$(git -C "$source" log -1 --format=%ct)
export SOURCE_DATE_EPOCH
copies=("$work/a/hoopshot" "$work/second-checkout/of/hoopshot")
for copy in "${copies[@]}"; do
  mkdir -p "$copy"
  (cd "$source" && git ls-files -z --cached --others --exclude-standard |
     while IFS= read -r -d '' f; do if [ -e "$f" ]; then printf '%s\0' "$f"; fi; done |
     tar --null -T - -cf -) | tar -xf - -C "$copy"
done

# Side by side, each with half the cores.
jobs=$(( ($(nproc 2>/dev/null || echo 2) + 1) / 2 ))
pids=()
for copy in "${copies[@]}"; do
  HOOPSHOT_PACKAGE_SETUP=0 JOBS=$jobs "$copy/scripts/package.sh" >"$copy.log" 2>&1 &
  pids+=($!)
done
for i in "${!pids[@]}"; do
  if ! wait "${pids[$i]}"; then
    echo "scripts/package.sh failed in ${copies[$i]}:"; tail -30 "${copies[$i]}.log"; exit 1
  fi
done

sums=()
for copy in "${copies[@]}"; do
  deb=$(ls "$copy"/build-package/hoopshot_*_*.deb)
  sums+=("$(sha256sum "$deb" | cut -d' ' -f1)")
  dpkg -x "$deb" "$copy/root"
  dpkg -x "$copy"/build-package/hoopshot-dbgsym_*.deb "$copy/root"
  if grep -rlaF -e "$copy" -e "$work" "$copy/root"; then
    echo "the package holds the build folder's path"; exit 1
  fi
done
for copy in "${copies[@]}"; do
  sums+=("$(sha256sum "$copy"/build-package/hoopshot-dbgsym_*.deb | cut -d' ' -f1)")
done
echo "hoopshot .deb: ${sums[0]} ${sums[1]}"
echo "hoopshot-dbgsym .deb: ${sums[2]} ${sums[3]}"
if [ "${sums[0]}" != "${sums[1]}" ] || [ "${sums[2]}" != "${sums[3]}" ]; then
  echo "the two builds differ"
  if command -v diffoscope >/dev/null; then
    diffoscope "${copies[0]}"/build-package/hoopshot_*.deb "${copies[1]}"/build-package/hoopshot_*.deb | head -60
  fi
  exit 1
fi
echo "reproducible: $(basename "$(ls "${copies[0]}"/build-package/hoopshot_*_*.deb)")"

#!/usr/bin/env bash
# Installs what building, running and testing horlo need on a Debian 12 machine.
# Safe to run again: it only installs what is missing.
set -euo pipefail

packages=(
  cmake ninja-build g++ make clang-format clang-tidy cppcheck doctest-dev python3 python3-numpy
  mingw-w64 g++-mingw-w64-i686 binutils-mingw-w64-i686
  # Wine confines the pointer (ClipCursor) only when it can load the 32-bit XInput2 library.
  wine wine32:i386 libxi6:i386 xvfb x11-utils xdotool imagemagick
  # The sound test plays the program into a PulseAudio sink of its own and records it there.
  pulseaudio pulseaudio-utils
  fonts-ipafont-gothic locales
  # The learning path's celebration and locked stages are emoji, which every phone, tablet and
  # desktop shows; so do the page's pictures taken here.
  fonts-noto-color-emoji
  # The web build and its tests: the core as WebAssembly, the clips as MP3, a headless browser,
  # Node.
  emscripten lame chromium nodejs
)
# npm comes with some builds of Node; Debian's own Node needs its npm package.
command -v npm >/dev/null 2>&1 || packages+=(npm)
if [ "${HORLO_VOICES:-0}" = 1 ]; then
  packages+=(open-jtalk open-jtalk-mecab-naist-jdic sox)
fi

sudo=""
[ "$(id -u)" = 0 ] || sudo="sudo"

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

if [ ${#missing[@]} -gt 0 ]; then
  if ! dpkg --print-foreign-architectures | grep -qx i386; then
    $sudo dpkg --add-architecture i386
  fi
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi

# The program's texts are Shift-JIS; Wine takes code page 932 from a Japanese locale.
if ! locale -a 2>/dev/null | grep -qi '^ja_JP\.utf-\?8$'; then
  $sudo sed -i 's/^# *\(ja_JP.UTF-8 UTF-8\)/\1/' /etc/locale.gen
  grep -q '^ja_JP.UTF-8 UTF-8' /etc/locale.gen || echo 'ja_JP.UTF-8 UTF-8' | $sudo tee -a /etc/locale.gen >/dev/null
  $sudo locale-gen >/dev/null
fi

# The web tests', checks' and font's packages, exactly as package-lock.json pins them, again
# whenever the lock file changes.
root=$(cd "$(dirname "$0")/.." && pwd)
if [ ! -f "$root/node_modules/.package-lock.json" ] ||
    [ "$root/package-lock.json" -nt "$root/node_modules/.package-lock.json" ]; then
  (cd "$root" && npm ci --no-audit --no-fund --loglevel=error >/dev/null)
fi

# Sourced by the scripts that run the program under Wine: a 32-bit prefix of the project's own
# under build/, a Japanese locale (ANSI code page 932) and a quiet log.
# Usage: . tools/wine-env.sh NAME   (the prefix is build/wine-NAME)
horlo_root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
export WINEPREFIX="$horlo_root/build/wine-${1:-run}"
export WINEARCH=win32
export WINEDEBUG=${WINEDEBUG:--all}
export LANG=ja_JP.UTF-8
export LC_ALL=ja_JP.UTF-8
# No Mono or Gecko prompts.
export WINEDLLOVERRIDES="mscoree,mshtml=${WINEDLLOVERRIDES:+;$WINEDLLOVERRIDES}"

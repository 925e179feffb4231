#!/usr/bin/env bash
# Static checks of the program's sources: clang-tidy (checks in .clang-tidy) and cppcheck, both
# for the 32-bit Windows target with the MinGW-w64 headers; ESLint (eslint.config.js) and
# prettier's formatting check for the web page's, the web tests', the web benchmark's and the tools'
# JavaScript, HTML and JSON. ESLint also fails on Japanese in the learning path's page code
# (web/lesson/) outside comments: its words are the core's.
# First, the shape of the tree: the core (core/) includes nothing of a front end, the web front
# end (web/) nothing of Windows, and only the web front end declares the page's imports.
# Prints nothing but findings.
set -euo pipefail
cd "$(dirname "$0")/.."

status=0

# Windows' own headers, and the Windows front end's.
windows_include='^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"]((windows|windowsx|winuser|wingdi|winbase|windef|winnt|commdlg|commctrl|mmsystem|imm|shellapi|shlobj|psapi|tchar|winreg|objbase)\.h|win32/)'
if grep -rnEi "$windows_include" core web --include='*.cpp' --include='*.h'; then
    echo "lint: a Windows header outside the Windows front end (win32/)"
    status=1
fi
if grep -rnE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"web/' core win32 --include='*.cpp' --include='*.h'; then
    echo "lint: the web front end included from outside it"
    status=1
fi
# The page's imports: the module "horlo" that the page gives the WebAssembly build.
if git grep -nE 'import_module|HORLO_IMPORT' -- '*.cpp' '*.h' ':!web/'; then
    echo "lint: the page's imports declared outside the web front end (web/)"
    status=1
fi

sources=$(ls core/*.cpp core/*/*.cpp win32/*.cpp web/*.cpp)

# The cross compiler's own C++ headers, so both tools see what the build sees.
includes=()
while read -r dir; do
    includes+=("-isystem" "$dir")
done < <(echo | i686-w64-mingw32-g++ -std=c++20 -E -x c++ - -v 2>&1 |
         sed -n '/#include <...> search starts here/,/End of search/p' | grep '^ ')

for file in $sources; do
    clang-tidy --quiet "$file" -- --target=i686-w64-mingw32 -std=c++20 -fno-char8_t -nostdinc++ \
        "${includes[@]}" -I. -DWIN32_LEAN_AND_MEAN -DNOMINMAX 2>/dev/null | grep -v '^$' && status=1
done

# cppcheck reads the windows API through its own configuration; the MinGW headers are not
# given, since it does not need their full text to follow the program's own code.
cppcheck --quiet --error-exitcode=1 --std=c++20 --language=c++ --platform=win32A \
    --library=windows --enable=warning,style,performance,portability --inline-suppr \
    --suppressions-list=tools/cppcheck-suppressions.txt -I . $sources || status=1

npx --no-install eslint --max-warnings=0 . || status=1
npx --no-install prettier --check --log-level=warn web tests/web bench/web tools/*.js eslint.config.js package.json \
    .prettierrc.json || status=1
exit $status

#!/usr/bin/env bash
# Fails when two of the project's shared libraries define the same strong
# symbol. The test build links each library as a shared object, where a twin
# goes unnoticed (the loader takes whichever comes first); the static Release
# link of the program refuses it. Weak symbols (inline functions, templates,
# vtables) are meant to repeat and are not looked at.
#   checksymbols.sh <build folder>
set -euo pipefail
dir="$1"
mapfile -t libs < <(find "$dir" -name 'lib*.so' -type f ! -path '*/_deps/*' | sort)
[[ ${#libs[@]} -gt 0 ]] || { echo "no shared libraries under $dir"; exit 1; }
twins=$(for lib in "${libs[@]}"; do
    nm -D --defined-only "$lib" |
        awk -v lib="${lib#"$dir"/}" '$2 ~ /^[TDBR]$/ && $3 !~ /^(_init|_fini|_edata|_end|__bss_start)$/ { print $3, lib }'
done | sort -k1,1 -s | awk '
    $1 == prev { print "defined twice: " $1 " in " prevlib " and " $2 }
    { prev = $1; prevlib = $2 }' | c++filt)
if [[ -n "$twins" ]]; then
    echo "$twins"
    exit 1
fi
echo "${#libs[@]} libraries, no symbol defined twice"

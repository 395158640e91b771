#!/usr/bin/env bash
# Checks what the library promises about its own file.
# Usage: check_binary.sh LIBRARY [unoptimised | trapping]
set -euo pipefail
export LC_ALL=C
library=$1
status=0

expect() {
  if [[ $2 != "$3" ]]; then
    printf '%s:\n  expected: %s\n  found:    %s\n' "$1" "$3" "$2"
    status=1
  fi
}

symbols() { nm -D --format=just-symbols --without-symbol-versions "$@" "$library"; }
section_size() { size -A "$library" | awk -v names="^($1)\$" '$1 ~ names { n += $2 } END { print n + 0 }'; }

expect "exports" "$(symbols --defined-only | xargs)" \
  "$(echo __FunctionTable{Transposed,}_{AVX10,SSE3,SSE41})"
expect "libraries needed" "$(readelf -d "$library" | awk '/NEEDED/ { print $NF }' | xargs)" "[libc.so.6]"
expect "bytes of initialisers" "$(section_size '.init|.fini|.init_array|.fini_array|.ctors')" 0
expect "bytes of state" "$(section_size '.data|.bss|.tdata|.tbss')" 0
[[ ${2-} != unoptimised ]] || exit "$status"

expect "imports beyond the zero fill and what a diagnostic needs" \
  "$(symbols --undefined-only | grep -Evx 'memset|abort|fflush|(__)?fprintf(_chk)?|stderr|__stack_chk_fail' | xargs)" ""
# A check that traps on overflow adds code of its own, but no calls.
[[ ${2-} == trapping ]] || expect "machine code is under 1 MiB" "$(($(section_size .text) < 1024 * 1024))" 1

# Only the eight-texel and scanline reads and the diagnostic entries may call anything. In 32-bit
# code a call to the next instruction finds the program counter, and stays inside its function.
callers=$(objdump -d --no-show-raw-insn "$library" | awk '
  /^[0-9a-f]+ <.*>:$/ { name = substr($2, 2, length($2) - 3) }
  $2 ~ /^(call|jmp)/ && $NF ~ /^</ && index($NF, "<" name "+") != 1 && !seen[name]++ { print name }' |
  { grep -E '^__(read_[123]d|read4|write|convert)' || true; } | xargs)
expect "entries that should be leaves but call" "$callers" ""

exit "$status"

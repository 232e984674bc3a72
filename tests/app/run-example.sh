#!/bin/sh
# run-example.sh PROGRAM BASE: runs BASE.alg on BASE.in (nothing to read without one); it must
# reach Koniec and print exactly BASE.out.
program=$1
base=$2
input=/dev/null
[ -f "$base.in" ] && input=$base.in
out=$(mktemp) || exit 2
"$program" --run "$base.alg" < "$input" > "$out"
code=$?
diff -u "$base.out" "$out"
same=$?
rm -f "$out"
[ "$code" -eq 0 ] || echo "exit $code"
[ "$code" -eq 0 ] && [ "$same" -eq 0 ]

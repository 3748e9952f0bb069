#!/bin/sh
# Configures a fresh tree with the tests and the benchmarks off and GoogleTest and Google
# Benchmark hidden from find_package (a REQUIRED search for either fails), then checks that
# no test was registered and that nothing links either library. It does not compile: the
# packages' headers are installed here anyway, so a compile would prove no more.
#   build_without_tests.sh CMAKE CTEST SOURCE_DIR GENERATOR
set -eu
cmake=$1 ctest=$2 source=$3 generator=$4
tree=$(mktemp -d "${TMPDIR:-/tmp}/pelorin-plain.XXXXXX")
trap 'rm -rf "$tree"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

"$cmake" -S "$source" -B "$tree" -G "$generator" -DBUILD_TESTING=OFF -DPELORIN_BENCH=OFF \
    -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON ||
    fail "the tree does not configure without GoogleTest and Google Benchmark"

tests=$(cd "$tree" && "$ctest" -N | sed -n 's/^Total Tests: //p')
[ "$tests" = 0 ] || fail "$tests tests registered with BUILD_TESTING off"
for target in pelorin pelorin-cli; do
    (cd "$tree" && "$cmake" --build . --target help) | grep -q "^$target[: ]" || fail "no target $target"
done
if grep -rlE -e '-l(gtest|gmock|benchmark)|lib(gtest|gmock|benchmark)[a-z_]*\.(so|a)' "$tree" \
    --include='*.ninja' --include='*.make' --include='link.txt'; then
    fail "something links GoogleTest or Google Benchmark"
fi
echo "PASS"

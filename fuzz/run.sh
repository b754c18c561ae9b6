#!/usr/bin/env bash
# Builds the fuzz targets with clang and runs each for a while (default 60 s):
#   fuzz/run.sh [seconds per target] [target ...]
# Without target names every target runs, one after another. Not part of CI. Crashes
# land in build/fuzz/artifacts/.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
shift || true
scripts/install-deps.sh clang libclang-rt-14-dev
CC=clang CXX=clang++ cmake -S fuzz -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build/fuzz
mkdir -p build/fuzz/artifacts
if [ "$#" -gt 0 ]; then
    targets=()
    for name in "$@"; do
        targets+=("build/fuzz/bin/${name}_fuzz")
    done
else
    targets=(build/fuzz/bin/*_fuzz)
fi
for target in "${targets[@]}"; do
    name=$(basename "$target" _fuzz)
    corpus=build/fuzz/corpus/$name
    mkdir -p "$corpus"
    cp -n fuzz/corpus/"$name"/* "$corpus"/ 2>/dev/null || true
    echo "fuzz: $name for $seconds s"
    "$target" -max_total_time="$seconds" -max_len=65536 -timeout=10 \
        -artifact_prefix=build/fuzz/artifacts/"$name"- "$corpus"
done

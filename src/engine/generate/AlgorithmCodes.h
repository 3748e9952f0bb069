#pragma once
#include <cstdint>

namespace pelorin {

// The code of a generation algorithm, as the settings keep it. The first three are the
// rectangle's own generators (GenerateMaze); the others grow on any grid of the shapes
// their row of the algorithm table names.
using AlgorithmCode = std::uint8_t;
inline constexpr AlgorithmCode algBacktracking = 0;
inline constexpr AlgorithmCode algPrim = 1;
inline constexpr AlgorithmCode algHunt = 2;
inline constexpr AlgorithmCode algWilson = 3;
inline constexpr AlgorithmCode algAldousBroder = 4;
inline constexpr AlgorithmCode algKruskal = 5;
inline constexpr AlgorithmCode algEller = 6;
inline constexpr AlgorithmCode algGrowingTree = 7;
inline constexpr AlgorithmCode algBinaryTree = 8;
inline constexpr AlgorithmCode algSidewinder = 9;
inline constexpr AlgorithmCode algDivision = 10;

// A set of algorithm codes, one bit per code: which algorithms a setting applies to.
using AlgorithmSet = std::uint32_t;
inline constexpr AlgorithmSet AllAlgorithms = ~AlgorithmSet(0);
constexpr AlgorithmSet AlgorithmBit(AlgorithmCode code) { return AlgorithmSet(1) << code; }
constexpr bool HasAlgorithm(AlgorithmSet set, AlgorithmCode code) { return (set & AlgorithmBit(code)) != 0; }

}  // namespace pelorin

#pragma once

// Marks a function built twice where the compiler can: a copy for processors with AVX2,
// whose vector operations take eight 32-bit lanes, and a plain one, chosen when the
// program starts. Both copies compute exactly the same. The mark goes on the definition
// only, where GCC makes the copies (clang makes them only for a function not declared
// before, and otherwise builds the plain one).
#if defined(__x86_64__) && defined(__GNUC__)
#define PELORIN_ALSO_FOR_AVX2 __attribute__((target_clones("avx2", "default")))
#else
#define PELORIN_ALSO_FOR_AVX2
#endif

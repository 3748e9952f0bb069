#include "StatesAhead.h"

#include "AlsoForAvx2.h"

namespace pelorin {

PELORIN_ALSO_FOR_AVX2 void StatesAfterInBlock(std::uint32_t state, std::uint32_t* out, std::size_t count) {
    StatesAfter(state, out, count);
}

}  // namespace pelorin

/*
 * Passes each libFuzzer input to exerciseBalanca, which aborts on failure.
 */
#include "FuzzHarness.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    exerciseBalanca(data, size);
    return 0;
}

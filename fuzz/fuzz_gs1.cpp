/*
 * Passes each libFuzzer input to exerciseGs1, which aborts on failure.
 */
#include "Gs1FuzzHarness.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    exerciseGs1(data, size);
    return 0;
}

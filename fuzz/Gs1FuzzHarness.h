#pragma once

#include <cstddef>
#include <cstdint>

// Drive the GS1 parsers (element strings and Digital Link URIs) with arbitrary bytes (read as Latin-1),
// aborting when an invariant breaks. Shared by the libFuzzer target and the corpus replay test.
void exerciseGs1(const std::uint8_t* data, std::size_t size);

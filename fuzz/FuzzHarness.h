#pragma once

#include <cstddef>
#include <cstdint>

// Drive the scale frame parser and the packet framing with arbitrary bytes, aborting when an
// invariant breaks. Shared by the libFuzzer targets and the corpus replay test.

// The first bytes choose the parser's settings; the rest is fed both as frames (split at 0xFF) to
// processarString and as a stream to geraStringLeitura.
void exerciseBalanca(const std::uint8_t* data, std::size_t size);

// The first bytes choose start text, stop text, size and whether the texts are kept; the rest
// arrives in chunks.
void exercisePacketFramer(const std::uint8_t* data, std::size_t size);

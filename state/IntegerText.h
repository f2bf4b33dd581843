// The program's one reading of an integer typed or stored as text: optional
// leading spaces, an optional "+" or "-", then decimal digits, or hex digits
// (either case) after "$", "x", "X", "0x" or "0X", and nothing after them.
// Decimal must fit a signed 32-bit integer; hex may use all 32 bits and
// wraps into the sign ("$FFFFFFFF" is -1).
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

std::optional<std::int32_t> ReadIntegerText(std::string_view text);

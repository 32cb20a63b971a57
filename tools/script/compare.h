#pragma once
// The comparison operators of expectations (== != < <= > >=) over numbers, text and truth values.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mh::script {

enum class CompareOp { Equal, NotEqual, Less, LessEqual, Greater, GreaterEqual };

std::optional<CompareOp> parseCompareOp(std::string_view text);
const char* compareOpText(CompareOp op);

// Floats are equal within a relative tolerance of 1e-5 (a fill of 1/3 equals 0.333333), so a
// value written in a script with a few digits matches what the game computed.
bool compareNumbers(double found, CompareOp op, double expected);
// Text compares byte for byte; < and > order it the same way.
bool compareText(const std::string& found, CompareOp op, const std::string& expected);

// Plain number words: integers, decimals, exponents. Nothing else (no "1x", no blanks).
std::optional<int> parseInt(std::string_view text);
std::optional<double> parseNumber(std::string_view text);
std::optional<bool> parseBool(std::string_view text);  // "true" or "false"
// Numbers separated by commas or blanks, optionally in brackets: "1,2,3", "(1, 2, 3)", "[1 2]".
std::optional<std::vector<double>> parseNumberList(std::string_view text);

// A float written back the shortest way that reads as itself: 2.5, 0.333333, 300.
std::string numberText(double value);

}  // namespace mh::script

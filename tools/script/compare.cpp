/*
 * Turns operator and value words into typed results and evaluates a found value against an
 * expected one. The parsers return an empty optional for a word they can't take whole, which
 * leaves the wording of errors to the caller. Both comparisons go through one template that is
 * handed the verdict on equality, so numbers can use a tolerance and text an exact match. The
 * functions share no state and need no order of calls.
 */
#include "tools/script/compare.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace mh::script {

std::optional<CompareOp> parseCompareOp(std::string_view text) {
  if (text == "==") return CompareOp::Equal;
  if (text == "!=") return CompareOp::NotEqual;
  if (text == "<") return CompareOp::Less;
  if (text == "<=") return CompareOp::LessEqual;
  if (text == ">") return CompareOp::Greater;
  if (text == ">=") return CompareOp::GreaterEqual;
  return std::nullopt;
}

const char* compareOpText(CompareOp op) {
  switch (op) {
    case CompareOp::Equal: return "==";
    case CompareOp::NotEqual: return "!=";
    case CompareOp::Less: return "<";
    case CompareOp::LessEqual: return "<=";
    case CompareOp::Greater: return ">";
    case CompareOp::GreaterEqual: return ">=";
  }
  return "?";
}

namespace {

// `equal` is decided by the caller and overrides < and >: 1.000001 against 1.0 is equal within the
// tolerance, so Greater fails and GreaterEqual holds.
template <class T>
bool holds(const T& found, CompareOp op, const T& expected, bool equal) {
  switch (op) {
    case CompareOp::Equal: return equal;
    case CompareOp::NotEqual: return !equal;
    case CompareOp::Less: return !equal && found < expected;
    case CompareOp::LessEqual: return equal || found < expected;
    case CompareOp::Greater: return !equal && found > expected;
    case CompareOp::GreaterEqual: return equal || found > expected;
  }
  return false;
}

}  // namespace

bool compareNumbers(double found, CompareOp op, double expected) {
  // NaN equals nothing, itself included, so != holds and the other five operators fail.
  if (std::isnan(found) || std::isnan(expected)) return op == CompareOp::NotEqual;
  // The floor of 1 keeps the tolerance at 1e-5 near zero; at 300 it grows to 0.003.
  const double scale = std::max({1.0, std::fabs(found), std::fabs(expected)});
  return holds(found, op, expected, std::fabs(found - expected) <= 1e-5 * scale);
}

bool compareText(const std::string& found, CompareOp op, const std::string& expected) {
  return holds(found, op, expected, found == expected);
}

std::optional<int> parseInt(std::string_view text) {
  int value = 0;
  const char* begin = text.data();
  const char* end = begin + text.size();
  // from_chars takes a minus sign but no plus.
  if (begin != end && *begin == '+') ++begin;
  auto [ptr, ec] = std::from_chars(begin, end, value);
  if (text.empty() || ec != std::errc() || ptr != end) return std::nullopt;
  return value;
}

std::optional<double> parseNumber(std::string_view text) {
  double value = 0;
  const char* begin = text.data();
  const char* end = begin + text.size();
  if (begin != end && *begin == '+') ++begin;
  auto [ptr, ec] = std::from_chars(begin, end, value);
  // from_chars also reads "inf" and "nan", which the last test turns away.
  if (text.empty() || ec != std::errc() || ptr != end || !std::isfinite(value)) return std::nullopt;
  return value;
}

std::optional<bool> parseBool(std::string_view text) {
  if (text == "true") return true;
  if (text == "false") return false;
  return std::nullopt;
}

std::optional<std::vector<double>> parseNumberList(std::string_view text) {
  std::vector<double> out;
  size_t i = 0;
  auto separator = [](char c) { return c == ',' || c == ' ' || c == '(' || c == ')' || c == '[' || c == ']'; };
  while (i < text.size()) {
    if (separator(text[i])) {
      ++i;
      continue;
    }
    size_t end = i;
    while (end < text.size() && !separator(text[end])) ++end;
    auto number = parseNumber(text.substr(i, end - i));
    if (!number) return std::nullopt;
    out.push_back(*number);
    i = end;
  }
  if (out.empty()) return std::nullopt;
  return out;
}

std::string numberText(double value) {
  char buffer[64];
  // Adds digits until the text reads back as the same float: 0.1f, held as a double, stops at once
  // with 0.1. NaN matches nothing and runs on to 17.
  for (int digits = 6; digits <= 17; ++digits) {
    std::snprintf(buffer, sizeof buffer, "%.*g", digits, value);
    if (float(std::strtod(buffer, nullptr)) == float(value)) break;
  }
  return buffer;
}

}  // namespace mh::script

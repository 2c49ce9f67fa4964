// How numbers read on screen.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Gold, damage, prices: plain up to 999, then three digits (cut, not rounded) and a letter per thousand: 1.23a, 12.3b.
std::string AmountText(int64_t amount);

// The shortest form with at most seven significant digits: 12, 0.5, 1.25.
std::string NumberText(float value);

// Effect and bonus values: cut down to one decimal, so 12.38 reads 12.3 and 12.04 reads 12.
float CutToTenths(float value);
std::string TenthsText(float value);

// A bonus beside a value, in blue and in brackets: (+12), (-0.5), (x150%).
std::string BonusText(std::string_view figure);
std::string ReductionText(std::string_view figure);
std::string FactorText(std::string_view percent);

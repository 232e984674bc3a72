#pragma once

#include "render/TextMetrics.h"

#include <cstdint>

// Every byte is CharWidth wide and every line LineHeight high, so sizes are easy to predict.
class FakeTextMetrics : public TextMetrics {
public:
    int32_t CharWidth = 7;
    int32_t LineHeight = 16;

    Size Measure(std::string_view text) const override {
        return {static_cast<int32_t>(text.size()) * CharWidth, LineHeight};
    }
};

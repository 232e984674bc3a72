/*
 * Pairs a ChartBuilder with a list of block places, so an example can be written block by block.
 * Add records each block's centre x and top, then hands its kind and text on. Next, Branch and
 * Chain link the numbers that Add returns, and Take moves everything out into an Example.
 */
#pragma once

#include "ChartBuilder.h"
#include "ExampleFlowcharts.h"

#include <initializer_list>

// One example, block by block, with each block's place.
class ExampleBuilder {
public:
    explicit ExampleBuilder(std::string fileName) : FileName(std::move(fileName)) {}

    // Places is pushed once per Add and in Add order, so its entries stay in step with the blocks
    // added.
    int32_t Add(int32_t kind, const std::string& utf8Text, int32_t centreX, int32_t top) {
        Places.push_back({centreX, top});
        return Blocks.Add(kind, utf8Text);
    }
    void Next(int32_t from, int32_t to) { Blocks.Next(from, to); }
    void Branch(int32_t decision, int32_t yes, int32_t no) { Blocks.Branch(decision, yes, no); }
    // Each block leads to the one after it.
    void Chain(std::initializer_list<int32_t> blocks) {
        // For {a, b, c} this links a to b and b to c; a list of fewer than two blocks links
        // nothing.
        for (auto from = blocks.begin(); from + 1 < blocks.end(); ++from) {
            Blocks.Next(*from, *(from + 1));
        }
    }
    Example Take() { return {FileName, Blocks.Take(), std::move(Places)}; }

private:
    std::string FileName;
    ChartBuilder Blocks;
    std::vector<ExampleBlock> Places;
};

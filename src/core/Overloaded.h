#pragma once

// One visitor for std::visit made of several lambdas, one for each alternative.
template <class... Cases> struct Overloaded : Cases... { using Cases::operator()...; };
// Spelled out for compilers without deduction for aggregates (clang before 17).
template <class... Cases> Overloaded(Cases...) -> Overloaded<Cases...>;

#pragma once

#include "interp/LineCompiler.h"
#include "interp/LineParser.h"

#include <cstdint>

// The shapes most lines of a loop have, in a form an engine computes straight from the store:
// operands that are numbers, plain names or elements t[name + number] along a first dimension,
// at most one operation on two of them, an assignment to a name or to such an element, and a
// comparison of two such expressions. Every other line keeps its compiled code.

struct RegisterOperand {
    enum class Kind : uint8_t { Number, Name, Element };
    Kind From = Kind::Number;
    int32_t Variable = 0; // Name, Element
    int32_t Index = 0;    // Element: the name the index adds Value to, 0 for a number alone
    int32_t Value = 0;    // Number: the number; Element: what the index adds
};

struct RegisterExpression {
    RegisterOperand Left;
    char Operation = 0; // '+', '-', '*', '/', 0 for Left alone
    RegisterOperand Right;
};

struct RegisterLine {
    enum class Kind : uint8_t {
        Compiled,        // the compiled code runs it
        AddToName,       // x = x + Value.Left.Value (x - c folded into a negative number)
        CompareNames,    // names or numbers: i <= n, i < 1000
        CompareElements, // t[i + a] against u[j + b]
        Assign,          // Target = Value
        Decide,          // Value Operator Right
    };
    Kind What = Kind::Compiled;
    RegisterExpression Value; // Decide, CompareNames, CompareElements: the left side
    RegisterExpression Right; // the right side of a comparison
    Comparison Operator = Comparison::Equal;
    RegisterOperand Target; // a Name or an Element; AddToName: the name
};

// What the line's compiled code computes, in one of the shapes above when it has one.
RegisterLine TranslateLine(const CompiledLine& line);

#pragma once

#include "codegen/CodeTree.h"
#include "codegen/RunOrder.h"

#include <string>
#include <string_view>
#include <vector>

class VariableStore;

// A text as the run's substitution goes through it: the pieces it leaves as written, the
// references it puts values in place of, and the error it always meets on the way, if any.
struct SubstitutedText {
    std::vector<TextPart> Parts;
    std::vector<Expr> ReadsFirst;     // with a Failure: the elements read before it
    std::vector<std::string> Failure; // UTF-8, the messages of that error; empty when none
    bool Understood = true;           // false: a reference whose error depends on values
};

// text: Windows-1250 without blanks.
SubstitutedText SubstituteText(std::string_view text, const VariableStore& store);

// The values of parts, each numbered by its place in the text.
std::vector<OrderedExpr> ValuesOf(const std::vector<TextPart>& parts);

// Whether the text the run computes after substituting has no value, whatever values went in.
bool NeverComputes(const SubstitutedText& text);

// Whether an index the run computes after substituting is never a list of one to three
// expressions, whatever values went in.
bool NeverAnIndex(const SubstitutedText& index);

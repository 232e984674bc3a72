#pragma once

#include <string>

// How a block's text is kept, whatever was typed or pasted into it. Texts are Windows-1250 with
// lines parted by CR.

// A condition is one line; blanks are only for the eye: pairs of blanks and the leading blanks go.
std::string TidyCondition(std::string text);

// Every line but the first loses its indentation; a block is never left without a text.
std::string TidyInstructions(std::string text);

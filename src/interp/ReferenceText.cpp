/*
 * Turns the text of a variable reference into a name and up to three evaluated indices, then reads
 * or writes that variable through the store. ParseReferenceText splits and evaluates without
 * reporting anything. ReadReference and WriteReference report parse failures through the shared
 * helper, look the name up, and leave range checks to the store's resolved read and write.
 */
#include "interp/ReferenceText.h"

#include "core/Windows1250.h"
#include "interp/Arithmetic.h"
#include "interp/RunMessages.h"

// The name is everything before the first '[', or the whole text when there is none. A text
// without a bracket returns at once as Ok, with every index left at 1.
ParsedReference ParseReferenceText(std::string_view reference) {
    ParsedReference parsed;
    const size_t bracket = reference.find('[');
    parsed.Name = reference.substr(0, bracket);
    if (bracket == std::string_view::npos) {
        return parsed;
    }
    if (reference.back() != ']' || reference.size() < bracket + 2) {
        parsed.Status = ParsedReference::BadIndex;
        return parsed;
    }
    // The text between the first '[' and the final ']'. Its comma-separated parts are evaluated in
    // X, Y, Z order.
    std::string_view indices = reference.substr(bracket + 1, reference.size() - bracket - 2);
    // For "t[2,3]" this gives X 2 and Y 3, then stops at the missing comma and leaves Z at 1. For
    // "t[1,2,3,4]" a comma still follows Z, so the loop runs out.
    for (int32_t* part : {&parsed.X, &parsed.Y, &parsed.Z}) {
        const size_t comma = indices.find(',');
        const EvalResult result = EvaluateExpression(indices.substr(0, comma));
        if (result.Status != EvalStatus::Ok) {
            // Only a division by zero keeps its own outcome, so the caller can report its read or
            // write fault for it. Every other evaluation failure is a bad index.
            parsed.Status = result.Status == EvalStatus::DivisionByZero
                                ? ParsedReference::DivisionByZero
                                : ParsedReference::BadIndex;
            return parsed;
        }
        *part = result.Value;
        if (comma == std::string_view::npos) {
            return parsed;
        }
        indices.remove_prefix(comma + 1);
    }
    parsed.Status = ParsedReference::BadIndex; // a fourth index
    return parsed;
}

namespace {

// What a reference that cannot be parsed reports; fault is the message of a division by zero.
bool Parsed(const ParsedReference& parsed, ErrorReporter& errors, std::string_view fault) {
    // Maps a parse outcome to one reported run error. It returns true only for Ok, and then
    // nothing is reported.
    switch (parsed.Status) {
    case ParsedReference::BadIndex:
        errors.ReportRunError(BadIndexText);
        return false;
    case ParsedReference::DivisionByZero:
        errors.ReportRunError(fault);
        return false;
    case ParsedReference::Ok:
        break;
    }
    return true;
}

} // namespace

std::optional<int32_t> ReadReference(VariableStore& store, ErrorReporter& errors,
                                     std::string_view reference) {
    const ParsedReference parsed = ParseReferenceText(reference);
    if (!Parsed(parsed, errors, VariableStore::ReadFault)) {
        return std::nullopt;
    }
    // An Index of 0 from GetDimensions is treated as an undeclared name.
    const int32_t index = store.GetDimensions(parsed.Name).Index;
    if (index == 0) {
        // Equal sizes mean the reference had no bracket. A plain name gets the variable message,
        // with the reference converted from Windows-1250 to UTF-8; an indexed one gets the array
        // message.
        if (parsed.Name.size() == reference.size()) {
            errors.ReportRunError("Błędne odwołanie do zmiennej. #2\r" +
                                  Windows1250::ToUtf8(reference));
        } else {
            errors.ReportRunError(
                "Błędne odwołanie do tablicy lub tablica nie została zdefiniowana.");
        }
        return std::nullopt;
    }
    return store.ReadResolved(index, parsed.X, parsed.Y, parsed.Z);
}

bool WriteReference(VariableStore& store, ErrorReporter& errors, std::string_view reference,
                    int32_t value) {
    const ParsedReference parsed = ParseReferenceText(reference);
    if (!Parsed(parsed, errors, VariableStore::WriteFault)) {
        return false;
    }
    const int32_t index = store.GetDimensions(parsed.Name).Index;
    // An undeclared name gives false here with nothing reported. The && keeps WriteResolved from
    // running with index 0.
    return index != 0 && store.WriteResolved(index, parsed.X, parsed.Y, parsed.Z, value);
}

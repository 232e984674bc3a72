#pragma once

#include "interp/QuietRunHost.h"

#include <cstddef>
#include <iosfwd>
#include <string_view>

// The run seen through standard streams, as the command line runs it: `read` takes the next
// line of in, `write` puts "name=value" on out and run errors go to err; nothing is drawn and
// nothing waits.
class StreamRunHost final : public QuietRunHost {
public:
    StreamRunHost(std::istream& in, std::ostream& out, std::ostream& err)
        : In(in), Out(out), Err(err) {}

    bool ErrorShown = false;
    bool InputEnded = false;
    // A `write` that would take out past the limit ends the run instead.
    bool OutputOverflowed = false;

    // Bytes that out may take; 0 for no limit.
    void SetOutputLimit(size_t bytes) { OutputLimit = bytes; }

    void ShowRunError(std::string_view message) override;
    IoStatus AskOrShowValue(std::string_view name, std::string_view text, IoMode mode,
                            ValueEntry* entry) override;

private:
    IoStatus Read(ValueEntry* entry);

    std::istream& In;
    std::ostream& Out;
    std::ostream& Err;
    bool AtStart = true;
    size_t OutputLimit = 0;
    size_t Written = 0;
};

#pragma once

#include <string_view>

// Where every run-time message of the interpreter goes. Reporting ends the run; the operation
// that reported then returns failure, and its caller may report a message of its own.
class ErrorReporter {
public:
    // message is UTF-8; a "\r" inside it separates the lines of the dialog.
    virtual void ReportRunError(std::string_view message) = 0;

protected:
    ~ErrorReporter() = default;
};

/*
 * Declares factories that each return a new CodeWriter for Python, C++ or Pascal.
 */
#pragma once

#include "codegen/CodeWriter.h"

#include <memory>

std::unique_ptr<CodeWriter> MakePythonWriter();
std::unique_ptr<CodeWriter> MakeCppWriter();
std::unique_ptr<CodeWriter> MakePascalWriter();

#pragma once

#include "exercise/Exercise.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

// Whether the file is taken for an exercise (NAME.zadanie.toml, or any .toml) rather than a
// flowchart.
bool IsExerciseFileName(const std::filesystem::path& file);

// Reads an exercise file (TOML, conventionally NAME.zadanie.toml). A damaged one (not TOML, a
// required key missing, a key of the wrong type or unknown, a starter that does not load)
// gives nothing, and error says why, naming the file, the line and the key.
std::optional<Exercise> ReadExerciseFile(const std::filesystem::path& file, std::string& error);

// The [[test]] entries of a file that holds nothing else, which count as hidden; unnamed ones
// are numbered on from firstNumber.
std::optional<std::vector<ExerciseTest>> ReadSecretTests(const std::filesystem::path& file,
                                                         size_t firstNumber, std::string& error);

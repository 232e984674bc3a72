#pragma once

#include <filesystem>

// A new name beside target for the file a save writes before renaming it over target. Short,
// whatever the target's name, so that a name near the length limit can still be saved.
std::filesystem::path TemporaryNameBeside(const std::filesystem::path& target);

// Removes what saves that were killed left beside target: regular files of ours named as
// TemporaryNameBeside names them and unchanged for a minute, so that a save still writing
// in another window keeps its file. Anything else is left alone, whatever it is called.
void RemoveStaleTemporariesBeside(const std::filesystem::path& target);

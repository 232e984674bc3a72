#pragma once

#include "core/FileStamp.h"

#include <map>
#include <optional>
#include <string>

class OpenFileRegistry;

// What happens to the documents' files outside this window: another running copy of the program
// that has one open, and a file changed on disk since it was read or written here. Names are
// UTF-8; placeholder names of unnamed documents are no files and are left alone.
class DocumentFiles {
public:
    // registry: none when the state folder cannot be written; then no file is shared.
    explicit DocumentFiles(OpenFileRegistry* registry) : Registry(registry) {}

    bool OpenElsewhere(const std::string& name) const;
    // The name came into the document list or left it.
    void Listed(const std::string& name);
    void Unlisted(const std::string& name);
    // The file was read or written whole here: what it is now is what the document holds.
    void Stamp(const std::string& name);
    // What the file was when the document last read or wrote it: a recovered copy brings it.
    std::optional<FileStamp> StampOf(const std::string& name) const;
    void Restamp(const std::string& name, const FileStamp& stamp) { Stamps[name] = stamp; }
    // Changed, replaced or removed since it was stamped.
    bool ChangedOnDisk(const std::string& name) const;

private:
    OpenFileRegistry* Registry;
    std::map<std::string, FileStamp> Stamps;
};

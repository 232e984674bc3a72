#include "core/DurableFile.h"

#ifdef _WIN32
#include <fstream>
#else
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#ifdef _WIN32

namespace {

// The stream does not say why; a failed write here is most often a full disk or a locked file.
std::error_code WriteWhole(const std::filesystem::path& path, const std::vector<uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) {
        return std::make_error_code(std::errc::permission_denied);
    }
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    out.close();
    return out.fail() ? std::make_error_code(std::errc::io_error) : std::error_code();
}

} // namespace

std::error_code WriteNewFileDurably(const std::filesystem::path& path,
                                    const std::vector<uint8_t>& bytes,
                                    std::filesystem::perms permissions) {
    const std::error_code written = WriteWhole(path, bytes);
    std::error_code ignored;
    std::filesystem::permissions(path, permissions, ignored);
    if (written) {
        std::filesystem::remove(path, ignored);
    }
    return written;
}

std::error_code OverwriteFileDurably(const std::filesystem::path& path,
                                     const std::vector<uint8_t>& bytes) {
    return WriteWhole(path, bytes);
}

std::error_code SyncFolder(const std::filesystem::path&) {
    return {};
}

// Not told here, so every save replaces the file by a rename.
std::optional<ExistingFile> DescribeExistingFile(const std::filesystem::path&) {
    return std::nullopt;
}

std::optional<FileIdentity> IdentifyFile(const std::filesystem::path&) {
    return std::nullopt;
}

FileOwners OwnersOfNewFileIn(const std::filesystem::path&) {
    return {};
}

#else

namespace {

std::error_code LastError() {
    return {errno, std::generic_category()};
}

// A write that takes no byte of a regular file has found the disk full.
std::error_code WriteAll(int fd, const std::vector<uint8_t>& bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t written = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written < 0) {
            return LastError();
        }
        if (written == 0) {
            return std::make_error_code(std::errc::no_space_on_device);
        }
        done += static_cast<size_t>(written);
    }
    return {};
}

// Closes fd after having what was written on the disk; the first failure is the one that tells
// why.
std::error_code SyncAndClose(int fd, std::error_code why) {
    if (!why && ::fsync(fd) != 0) {
        why = LastError();
    }
    if (::close(fd) != 0 && !why) {
        why = LastError();
    }
    return why;
}

} // namespace

std::error_code WriteNewFileDurably(const std::filesystem::path& path,
                                    const std::vector<uint8_t>& bytes,
                                    std::filesystem::perms permissions) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC,
                          static_cast<mode_t>(permissions & std::filesystem::perms::all));
    if (fd < 0) {
        return LastError();
    }
    // The mode asked for, not narrowed by the process's umask: the saved file keeps the old one.
    std::error_code why;
    if (::fchmod(fd, static_cast<mode_t>(permissions & std::filesystem::perms::all)) != 0) {
        why = LastError();
        ::close(fd);
    } else {
        why = SyncAndClose(fd, WriteAll(fd, bytes));
    }
    if (why) {
        ::unlink(path.c_str());
    }
    return why;
}

std::error_code OverwriteFileDurably(const std::filesystem::path& path,
                                     const std::vector<uint8_t>& bytes) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
    if (fd < 0) {
        return LastError();
    }
    return SyncAndClose(fd, WriteAll(fd, bytes));
}

std::error_code SyncFolder(const std::filesystem::path& folder) {
    const int fd =
        ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        return LastError();
    }
    return SyncAndClose(fd, {});
}

std::optional<ExistingFile> DescribeExistingFile(const std::filesystem::path& path) {
    struct stat file {};
    if (::stat(path.c_str(), &file) != 0) {
        return std::nullopt;
    }
    return ExistingFile{{file.st_uid, file.st_gid}, file.st_nlink};
}

std::optional<FileIdentity> IdentifyFile(const std::filesystem::path& path) {
    struct stat file {};
    if (::stat(path.c_str(), &file) != 0) {
        return std::nullopt;
    }
    return FileIdentity{static_cast<uint64_t>(file.st_dev), static_cast<uint64_t>(file.st_ino)};
}

FileOwners OwnersOfNewFileIn(const std::filesystem::path& folder) {
    // A folder with the set-group-ID bit gives its own group to the files made in it.
    struct stat place {};
    if (::stat(folder.empty() ? "." : folder.c_str(), &place) == 0 && (place.st_mode & S_ISGID)) {
        return {::geteuid(), place.st_gid};
    }
    return {::geteuid(), ::getegid()};
}

#endif

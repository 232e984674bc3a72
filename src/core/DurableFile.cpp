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

bool WriteWhole(const std::filesystem::path& path, const std::vector<uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    out.close();
    return !out.fail();
}

} // namespace

bool WriteNewFileDurably(const std::filesystem::path& path, const std::vector<uint8_t>& bytes,
                         std::filesystem::perms permissions) {
    const bool written = WriteWhole(path, bytes);
    std::error_code error;
    std::filesystem::permissions(path, permissions, error);
    if (!written) {
        std::filesystem::remove(path, error);
    }
    return written;
}

bool OverwriteFileDurably(const std::filesystem::path& path, const std::vector<uint8_t>& bytes) {
    return WriteWhole(path, bytes);
}

bool SyncFolder(const std::filesystem::path&) {
    return true;
}

// Not told here, so every save replaces the file by a rename.
std::optional<ExistingFile> DescribeExistingFile(const std::filesystem::path&) {
    return std::nullopt;
}

FileOwners OwnersOfNewFileIn(const std::filesystem::path&) {
    return {};
}

#else

namespace {

bool WriteAll(int fd, const std::vector<uint8_t>& bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t written = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written <= 0) {
            return false;
        }
        done += static_cast<size_t>(written);
    }
    return true;
}

} // namespace

bool WriteNewFileDurably(const std::filesystem::path& path, const std::vector<uint8_t>& bytes,
                         std::filesystem::perms permissions) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC,
                          static_cast<mode_t>(permissions & std::filesystem::perms::all));
    if (fd < 0) {
        return false;
    }
    // The mode asked for, not narrowed by the process's umask: the saved file keeps the old one.
    const bool written =
        ::fchmod(fd, static_cast<mode_t>(permissions & std::filesystem::perms::all)) == 0 &&
        WriteAll(fd, bytes) && ::fsync(fd) == 0;
    if (::close(fd) != 0 || !written) {
        ::unlink(path.c_str());
        return false;
    }
    return true;
}

bool OverwriteFileDurably(const std::filesystem::path& path, const std::vector<uint8_t>& bytes) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
    if (fd < 0) {
        return false;
    }
    const bool written = WriteAll(fd, bytes) && ::fsync(fd) == 0;
    return ::close(fd) == 0 && written;
}

bool SyncFolder(const std::filesystem::path& folder) {
    const int fd =
        ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        return false;
    }
    const bool synced = ::fsync(fd) == 0;
    return ::close(fd) == 0 && synced;
}

std::optional<ExistingFile> DescribeExistingFile(const std::filesystem::path& path) {
    struct stat file {};
    if (::stat(path.c_str(), &file) != 0) {
        return std::nullopt;
    }
    return ExistingFile{{file.st_uid, file.st_gid}, file.st_nlink};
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

#pragma once

#include <csignal>
#include <gtest/gtest.h>
#include <sys/resource.h>

// While it lives, files cannot grow past limit bytes, as on a disk that is full.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t limit) : Previous(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &Saved);
        rlimit smaller = Saved;
        smaller.rlim_cur = limit;
        EXPECT_EQ(setrlimit(RLIMIT_FSIZE, &smaller), 0);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &Saved);
        std::signal(SIGXFSZ, Previous);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    void (*Previous)(int);
    rlimit Saved{};
};

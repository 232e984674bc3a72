#pragma once

#include <atomic>
#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <unistd.h>
#include <utility>

// A program feeding a named pipe: content for the first reader, held on until that reader has
// closed the pipe, then other bytes for a second reader. A reader that opens the pipe twice thus
// reads those instead of waiting for ever.
class PipeFeeder {
public:
    PipeFeeder(std::filesystem::path pipe, std::string content, std::string second)
        : Pipe(std::move(pipe)) {
        std::signal(SIGPIPE, SIG_IGN); // the feeder learns so that its reader has gone
        Feeder = std::thread([this, content = std::move(content), second = std::move(second)] {
            {
                std::ofstream out(Pipe, std::ios::binary);
                out << content;
                const std::string tail(1 << 16, 'x');
                for (int i = 0; i < 64 && out; ++i) {
                    out << tail << std::flush;
                }
            }
            std::ofstream(Pipe, std::ios::binary) << second;
            Done = true;
        });
    }
    // A reader that only looks lets through an opening nobody else came for.
    ~PipeFeeder() {
        while (!Done) {
            ::close(::open(Pipe.c_str(), O_RDONLY | O_NONBLOCK));
            std::this_thread::yield();
        }
        Feeder.join();
    }
    PipeFeeder(const PipeFeeder&) = delete;
    PipeFeeder& operator=(const PipeFeeder&) = delete;

private:
    std::filesystem::path Pipe;
    std::atomic<bool> Done{false};
    std::thread Feeder;
};

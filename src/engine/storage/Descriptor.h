#pragma once

#include <filesystem>

#include <fcntl.h>
#include <unistd.h>

namespace stickworks {

/// An open file or folder of the operating system, closed with its owner. False, with errno set, if it did not open.
class Descriptor {
public:
    Descriptor(const std::filesystem::path& path, int flags) : number(open(path.c_str(), flags | O_CLOEXEC, 0666)) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (*this) close(number);
    }

    explicit operator bool() const { return number >= 0; }

    const int number;
};

}  // namespace stickworks

// Tells whether a file was written, replaced, created or removed since the last look. It watches
// the file's folder rather than the file itself, so an editor's atomic save (write a new file,
// rename it over the old one) is seen like any other save.
#pragma once
#include <string>

class FileWatch {
public:
    // Throws std::system_error when the folder cannot be watched.
    explicit FileWatch(const std::string& path);
    ~FileWatch();
    FileWatch(const FileWatch&) = delete;
    FileWatch& operator=(const FileWatch&) = delete;

    // Drains what the kernel reported without waiting; true when any of it was about the file.
    bool TakeChange();
    // Readable when a change may be waiting, for poll().
    int Descriptor() const { return fd_; }

private:
    std::string name_;
    int fd_ = -1;
};

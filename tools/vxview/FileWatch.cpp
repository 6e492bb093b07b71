/*
 * Opens a non-blocking inotify descriptor on the file's folder and keeps the file's name.
 * TakeChange then reads every queued event and compares each event's name with it.
 */
#include "FileWatch.h"

#include <sys/inotify.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

FileWatch::FileWatch(const std::string& path) {
    const std::filesystem::path file(path);
    name_ = file.filename().string();
    // A bare file name has no parent part, so the current folder is watched.
    const std::string folder = file.has_parent_path() ? file.parent_path().string() : ".";
    fd_ = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (fd_ < 0) throw std::system_error(errno, std::generic_category(), "inotify");
    // Closing after writing marks the end of a save; moves and creations are atomic saves.
    const uint32_t events = IN_CLOSE_WRITE | IN_MOVED_TO | IN_CREATE | IN_DELETE | IN_MOVED_FROM;
    if (inotify_add_watch(fd_, folder.c_str(), events) < 0) {
        const int error = errno;
        close(fd_);
        throw std::system_error(error, std::generic_category(), "cannot watch " + folder);
    }
}

FileWatch::~FileWatch() { close(fd_); }

bool FileWatch::TakeChange() {
    bool changed = false;
    alignas(inotify_event) char buffer[4096];
    for (;;) {
        const ssize_t got = read(fd_, buffer, sizeof buffer);
        // Read returns -1 at once on an empty queue rather than waiting, which ends the drain.
        if (got <= 0) return changed;  // EAGAIN: nothing more waiting
        for (ssize_t at = 0; at < got;) {
            const auto* e = reinterpret_cast<const inotify_event*>(buffer + at);
            // An event about the folder itself has no name (len 0) and is skipped.
            if (e->len > 0 && name_ == e->name) changed = true;
            // Each record is the header followed by its len bytes of name, so this steps to the
            // next record.
            at += ssize_t(sizeof(inotify_event) + e->len);
        }
    }
}

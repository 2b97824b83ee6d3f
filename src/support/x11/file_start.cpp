// A FIFO put where the settings file goes would hold an open until some
// writer came, and a device could be read for ever: the file is opened
// without waiting, and read only if it is a plain file.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "support/native/native.h"

namespace support {

namespace {

FileStart notPlain(const struct stat& status) {
    if (S_ISDIR(status.st_mode)) {
        return {FileKind::folder, {}, {}};
    }
    if (S_ISFIFO(status.st_mode)) {
        return {FileKind::other, {}, "a FIFO"};
    }
    if (S_ISSOCK(status.st_mode)) {
        return {FileKind::other, {}, "a socket"};
    }
    return {FileKind::other, {}, "a device"};
}

FileStart unreadable(int error) { return {FileKind::unreadable, {}, std::strerror(error)}; }

}  // namespace

FileStart readFileStart(const std::string& path, std::size_t most) {
    struct stat status {};
    if (stat(path.c_str(), &status) != 0) {
        return errno == ENOENT || errno == ENOTDIR ? FileStart{} : unreadable(errno);
    }
    if (!S_ISREG(status.st_mode)) {
        return notPlain(status);
    }
    const int file = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (file < 0) {
        return unreadable(errno);
    }
    // What was opened may have been put in the file's place since.
    if (fstat(file, &status) != 0) {
        const int error = errno;
        close(file);
        return unreadable(error);
    }
    if (!S_ISREG(status.st_mode)) {
        close(file);
        return notPlain(status);
    }
    FileStart start{FileKind::plain, std::string(most, '\0'), {}};
    std::size_t got = 0;
    while (got < most) {
        const ssize_t count = read(file, &start.bytes[got], most - got);
        if (count < 0 && errno == EINTR) {
            continue;
        }
        if (count < 0) {
            const int error = errno;
            close(file);
            return unreadable(error);
        }
        if (count == 0) {
            break;
        }
        got += static_cast<std::size_t>(count);
    }
    close(file);
    start.bytes.resize(got);
    return start;
}

}  // namespace support

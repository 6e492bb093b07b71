/*
 * The stream base builds buffered reads and writes, size and copying on each stream's own Read,
 * Write and Seek; a growable memory stream and a file stream over POSIX descriptors implement
 * them. Read and Write may do less than asked and report the count, and ReadBuffer and WriteBuffer
 * turn any shortfall into EReadError or EWriteError. Memory streams load and save files through a
 * TFileStream, which refuses directories and closes its descriptor when destroyed.
 */
#include "host/Streams.h"
#include "host/ClassInfo.h"
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// Memory streams stop growing here, so that a wild position fails as a write error.
constexpr std::int64_t kMaxMemoryStream = std::int64_t(1) << 40;
}

VX_PLAIN_CLASS_INFO(TStream)
VX_PLAIN_CLASS_INFO(TMemoryStream)
VX_PLAIN_CLASS_INFO(TFileStream)

void TStream::SetSize(std::int64_t) { throw EStreamError("Stream size cannot be changed"); }

std::int64_t TStream::Size() {
    // Seeks to the end and back, so the position is kept: at 10 in a 100-byte stream it returns
    // 100 and stays at 10.
    const std::int64_t pos = Seek(0, soCurrent);
    const std::int64_t end = Seek(0, soEnd);
    Seek(pos, soBeginning);
    return end;
}

void TStream::ReadBuffer(void* Buffer, std::int64_t Count) {
    // A negative count always fails, and a zero count never calls Read.
    if (Count < 0 || (Count != 0 && Read(Buffer, Count) != Count)) throw EReadError("Stream read error");
}

void TStream::WriteBuffer(const void* Buffer, std::int64_t Count) {
    if (Count < 0 || (Count != 0 && Write(Buffer, Count) != Count)) throw EWriteError("Stream write error");
}

std::int64_t TStream::CopyFrom(TStream& Source, std::int64_t Count) {
    // Count 0 copies the whole source from its start; any other count copies from the source's
    // current position.
    if (Count == 0) {
        Source.SetPosition(0);
        Count = Source.Size();
    }
    // Copies in 64 KiB pieces: 150000 bytes go as 65536, 65536 and 18928.
    std::uint8_t buffer[65536];
    for (std::int64_t left = Count; left > 0;) {
        const std::int64_t n = std::min<std::int64_t>(left, sizeof buffer);
        Source.ReadBuffer(buffer, n);
        WriteBuffer(buffer, n);
        left -= n;
    }
    return Count;
}

// ---- TMemoryStream ----------------------------------------------------------------------

std::int64_t TMemoryStream::Read(void* Buffer, std::int64_t Count) {
    const std::int64_t size = std::int64_t(FData.size());
    // A position at or past the end, for example after seeking beyond the data, reads nothing.
    if (Count <= 0 || FPosition >= size) return 0;
    const std::int64_t n = std::min(Count, size - FPosition);
    std::memcpy(Buffer, FData.data() + FPosition, std::size_t(n));
    FPosition += n;
    return n;
}

std::int64_t TMemoryStream::Write(const void* Buffer, std::int64_t Count) {
    if (Count <= 0) return 0;
    // Comparing with a subtraction keeps FPosition + Count from overflowing; a write past the
    // limit returns 0, which WriteBuffer reports as an error.
    if (Count > std::int64_t(kMaxMemoryStream) - FPosition) return 0;
    const std::int64_t end = FPosition + Count;
    // A write past the end grows the data, and resize zero-fills any gap: size 4, position 10,
    // writing 2 bytes gives size 12 with bytes 4 .. 9 zero.
    if (end > std::int64_t(FData.size())) FData.resize(std::size_t(end));
    std::memcpy(FData.data() + FPosition, Buffer, std::size_t(Count));
    FPosition = end;
    return Count;
}

std::int64_t TMemoryStream::Seek(std::int64_t Offset, TSeekOrigin Origin) {
    const std::int64_t base = Origin == soBeginning ? 0 : Origin == soCurrent ? FPosition : std::int64_t(FData.size());
    // Seeking past the end is allowed; only a target before the start throws, e.g. offset -6 from
    // position 5.
    if (Offset < -base) throw EStreamError("Seek before the start of the stream");
    FPosition = base + Offset;
    return FPosition;
}

void TMemoryStream::SetSize(std::int64_t NewSize) {
    if (NewSize < 0) throw EStreamError("Invalid stream size");
    FData.resize(std::size_t(NewSize));
    // Shrinking pulls the position back to the new end.
    FPosition = std::min(FPosition, NewSize);
}

void TMemoryStream::Clear() {
    FData.clear();
    FData.shrink_to_fit();
    FPosition = 0;
}

void TMemoryStream::LoadFromStream(TStream& Stream) {
    Stream.SetPosition(0);
    const std::int64_t n = Stream.Size();
    SetSize(n);
    // SetSize makes room first, and ReadBuffer throws if fewer bytes arrive.
    Stream.ReadBuffer(FData.data(), n);
    FPosition = 0;
}

// All the data is written whatever the position, at the destination's current position.
void TMemoryStream::SaveToStream(TStream& Stream) { Stream.WriteBuffer(FData.data(), std::int64_t(FData.size())); }

void TMemoryStream::LoadFromFile(const std::string& FileName) {
    TFileStream file(FileName, fmOpenRead | fmShareDenyWrite);
    LoadFromStream(file);
}

void TMemoryStream::SaveToFile(const std::string& FileName) {
    TFileStream file(FileName, fmCreate);
    SaveToStream(file);
}

// ---- TFileStream ------------------------------------------------------------------------

TFileStream::TFileStream(const std::string& FileName, std::uint16_t Mode) : FFileName(FileName) {
    // A mode whose high byte is fmCreate creates or truncates the file for reading and writing,
    // whatever its lower bits.
    if (Mode == fmCreate || (Mode & 0xFF00) == fmCreate) {
        FHandle = ::open(FileName.c_str(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        if (FHandle < 0)
            throw EFCreateError("Cannot create file \"" + FileName + "\". " + std::strerror(errno));
        return;
    }
    // The low two bits choose the access, and any other value opens read-only.
    const int access = (Mode & 3) == fmOpenWrite ? O_WRONLY : (Mode & 3) == fmOpenReadWrite ? O_RDWR : O_RDONLY;
    FHandle = ::open(FileName.c_str(), access | O_CLOEXEC);
    if (FHandle < 0) throw EFOpenError("Cannot open file \"" + FileName + "\". " + std::strerror(errno));
    // A directory opens for reading here but is no file: refuse it before anyone reads its "size".
    struct stat st {};
    if (::fstat(FHandle, &st) == 0 && S_ISDIR(st.st_mode)) {
        ::close(FHandle);
        FHandle = -1;
        throw EFOpenError("Cannot open file \"" + FileName + "\". It is a directory");
    }
}

TFileStream::~TFileStream() {
    if (FHandle >= 0) ::close(FHandle);
}

std::int64_t TFileStream::Read(void* Buffer, std::int64_t Count) {
    std::int64_t done = 0;
    while (done < Count) {
        // Retries when interrupted and continues after partial reads; end of file or an error
        // stops it with the count done so far.
        const ssize_t n = ::read(FHandle, static_cast<char*>(Buffer) + done, std::size_t(Count - done));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        done += n;
    }
    return done;
}

std::int64_t TFileStream::Write(const void* Buffer, std::int64_t Count) {
    std::int64_t done = 0;
    while (done < Count) {
        const ssize_t n = ::write(FHandle, static_cast<const char*>(Buffer) + done, std::size_t(Count - done));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        done += n;
    }
    return done;
}

std::int64_t TFileStream::Seek(std::int64_t Offset, TSeekOrigin Origin) {
    const int whence = Origin == soBeginning ? SEEK_SET : Origin == soCurrent ? SEEK_CUR : SEEK_END;
    const off_t pos = ::lseek(FHandle, off_t(Offset), whence);
    if (pos < 0) throw EStreamError("Seek error in file \"" + FFileName + "\"");
    return pos;
}

void TFileStream::SetSize(std::int64_t NewSize) {
    if (NewSize < 0 || ::ftruncate(FHandle, off_t(NewSize)) != 0)
        throw EStreamError("Cannot change the size of file \"" + FFileName + "\"");
    // After truncation, a position past the new end is pulled back to it.
    if (Position() > NewSize) SetPosition(NewSize);
}

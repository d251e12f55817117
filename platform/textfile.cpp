// Text files in the Windows convention, buffered over POSIX read and write.
#include "platform/textfile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <algorithm>
#include <memory>

#include "platform/sjis.h"

namespace {

constexpr size_t kBufferSize = 256 * 1024;
constexpr char kCtrlZ = 0x1A;

}  // namespace

struct TextFile::Impl {
    // Made at the first open and kept for every later one; its bytes are
    // only ever read after they have been filled.
    std::unique_ptr<char[]> buf;
    int fd = -1;
    Mode mode = Read;
    // Read: buf[begin, end) is unread; bufOffset is the file offset of buf[0].
    size_t begin = 0, end = 0;
    long bufOffset = 0;
    bool atEnd = false;  // end of file, Ctrl-Z or read error
    bool readError = false;
    // Chosen at the first block: '\r' for a file whose lines end with a lone
    // CR (it holds no LF), else '\n' (CR LF or LF).
    char lineEnd = '\n';
    bool started = false;  // the first block has been read
    long fileSize = 0;
    // Write: buf[0, end) waits to be written.
    bool failed = false;
    // Replace: the file being written, and the name it gets when complete.
    std::string tempPath, finalPath;

    // Ready for a file just opened, the buffer kept.
    void reset(int file, Mode m) {
        if (!buf) buf.reset(new char[kBufferSize]);
        fd = file;
        mode = m;
        begin = end = 0;
        bufOffset = 0;
        atEnd = false;
        readError = false;
        lineEnd = '\n';
        started = false;
        fileSize = 0;
        failed = false;
        tempPath.clear();
        finalPath.clear();
    }

    // Keeps the unread bytes (at most one: a CR that may start a CR LF),
    // moved to the front, and reads more after them; false when nothing more
    // could be read.
    bool fill() {
        if (atEnd) return false;
        if (begin > 0) {
            std::memmove(buf.get(), buf.get() + begin, end - begin);
            bufOffset += static_cast<long>(begin);
            end -= begin;
            begin = 0;
        }
        if (!readMore()) return false;
        if (started) return true;
        start();
        return begin < end || fill();  // a file of a byte order mark alone
    }

    // Reads after buf[0, end); false at the end of the file or on a read error.
    bool readMore() {
        for (;;) {
            ssize_t n = ::read(fd, buf.get() + end, kBufferSize - end);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) {
                readError = n < 0;
                atEnd = true;
                return false;
            }
            end += static_cast<size_t>(n);
            return true;
        }
    }

    // The first block. A UTF-8 byte order mark, which Windows editors put at
    // the start of the files they save, is passed over so that the first
    // line reads as written; so are more of them behind it (a tool that added
    // its own), so that a file written back reads alike. A block that holds a CR and no LF before any
    // Ctrl-Z is from a file whose lines end with a lone CR (old Macs, some
    // DNC software); deciding once keeps the per-line path as cheap as for
    // any other file.
    void start() {
        started = true;
        while (end < 3 && readMore()) {
        }
        while (end - begin >= 3 && std::memcmp(buf.get() + begin, "\xEF\xBB\xBF", 3) == 0) begin += 3;
        const char* from = buf.get() + begin;
        size_t n = end - begin;
        if (const char* z = static_cast<const char*>(std::memchr(from, kCtrlZ, n))) n = static_cast<size_t>(z - from);
        if (std::memchr(from, '\r', n) && !std::memchr(from, '\n', n)) lineEnd = '\r';
    }

    // Next byte of the translated stream, or -1 at the end.
    int getc() {
        if (begin == end && !fill()) return -1;
        char c = buf[begin];
        if (c == kCtrlZ) {
            atEnd = true;
            end = begin;
            return -1;
        }
        if (c == '\r' && lineEnd == '\r') {
            ++begin;
            return '\n';
        }
        if (c == '\r') {
            if (begin + 1 == end) fill();  // the LF may be in the next block
            if (begin + 1 < end && buf[begin + 1] == '\n') {
                begin += 2;
                return '\n';
            }
        }
        ++begin;
        return static_cast<unsigned char>(c);
    }

    bool flush() {
        size_t done = 0;
        while (done < end && !failed) {
            ssize_t n = ::write(fd, buf.get() + done, end - done);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) failed = true;
            else done += static_cast<size_t>(n);
        }
        end = 0;
        return !failed;
    }
};

namespace {

// The file opened for reading when it is a regular file, else -1; its size
// into *size. O_NONBLOCK: a FIFO of the name is refused at once rather than
// waited on for a writer.
int openRegular(const std::string& local, long* size) {
    const int fd = ::open(local.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return -1;
    struct stat st;
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return -1;
    }
    fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    *size = static_cast<long>(st.st_size);
    return fd;
}

// A new file in the folder of local, for writing, under a name of its own
// (into *temp) that ends in ".tmp"; -1 when local names something that is
// not a regular file or a file that may not be written, as creating it in
// place would fail. O_EXCL: an existing file is never taken over.
int createBeside(const std::string& local, std::string* temp) {
    struct stat st;
    if (stat(local.c_str(), &st) == 0 && (!S_ISREG(st.st_mode) || access(local.c_str(), W_OK) != 0)) return -1;
    const std::size_t slash = local.rfind('/');
    const std::string folder = slash == std::string::npos ? "" : local.substr(0, slash + 1);
    static unsigned made = 0;
    for (int attempt = 0; attempt < 100; ++attempt) {
        *temp = folder + ".quolvane-" + std::to_string(getpid()) + "-" + std::to_string(++made) + ".tmp";
        const int fd = ::open(temp->c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

}  // namespace

TextFile::TextFile() : impl_(new Impl) {}

TextFile::~TextFile() {
    discard();
    delete impl_;
}

bool TextFile::open(const char* path, Mode mode) {
    close();
    const std::string local = ws::sjisToLocalPath(path ? path : "");
    long size = 0;
    std::string temp;
    int fd = -1;
    switch (mode) {
    case Read: fd = openRegular(local, &size); break;
    case Write: fd = ::open(local.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666); break;
    case Replace: fd = createBeside(local, &temp); break;
    }
    if (fd < 0) return false;
    impl_->reset(fd, mode == Read ? Read : Write);
    impl_->fileSize = size;
    if (mode == Replace) {
        impl_->tempPath = temp;
        impl_->finalPath = local;
    }
    return true;
}

bool TextFile::isOpen() const { return impl_->fd >= 0; }

bool TextFile::readLine(std::string& line) {
    line.clear();
    Impl& m = *impl_;
    if (m.fd < 0 || m.mode != Read) return false;
    for (;;) {
        if (m.begin == m.end && !m.fill()) return !line.empty();
        const char* from = m.buf.get() + m.begin;
        size_t avail = m.end - m.begin;
        const char* nl = static_cast<const char*>(std::memchr(from, m.lineEnd, avail));
        size_t span = nl ? static_cast<size_t>(nl - from) + 1 : avail;
        if (const char* z = static_cast<const char*>(std::memchr(from, kCtrlZ, span))) {
            line.append(from, static_cast<size_t>(z - from));
            m.begin += static_cast<size_t>(z - from);
            m.end = m.begin;
            m.atEnd = true;
            return !line.empty();
        }
        if (!nl) {
            line.append(from, avail);
            m.begin = m.end;
            continue;
        }
        line.append(from, span);
        m.begin += span;
        // A lone CR or a CR LF reads as one line break, even when the CR of
        // the CR LF ended the last block.
        if (m.lineEnd == '\r') line.back() = '\n';
        else if (line.size() >= 2 && line[line.size() - 2] == '\r') line.erase(line.size() - 2, 1);
        return true;
    }
}

bool TextFile::readFailed() const { return impl_->readError; }

char* TextFile::gets(char* buf, int n) {
    if (!buf || n <= 0 || impl_->fd < 0 || impl_->mode != Read) return nullptr;
    int i = 0;
    while (i < n - 1) {
        int c = impl_->getc();
        if (c < 0) break;
        buf[i++] = static_cast<char>(c);
        if (c == '\n') break;
    }
    buf[i] = '\0';
    return i == 0 ? nullptr : buf;
}

long TextFile::size() const { return impl_->fileSize; }

long TextFile::tell() const { return impl_->bufOffset + static_cast<long>(impl_->begin); }

bool TextFile::write(const char* data, std::size_t len) {
    Impl& m = *impl_;
    if (m.fd < 0 || m.mode != Write) return false;
    // Runs without a line feed are copied whole; each '\n' goes out as CR LF.
    while (len > 0) {
        const char* nl = static_cast<const char*>(std::memchr(data, '\n', len));
        size_t run = nl ? static_cast<size_t>(nl - data) : len;
        while (run > 0) {
            if (m.end == kBufferSize) m.flush();
            size_t n = std::min(run, kBufferSize - m.end);
            std::memcpy(m.buf.get() + m.end, data, n);
            m.end += n;
            data += n;
            len -= n;
            run -= n;
        }
        if (!nl) break;
        if (m.end + 2 > kBufferSize) m.flush();
        m.buf[m.end++] = '\r';
        m.buf[m.end++] = '\n';
        ++data;
        --len;
    }
    return !m.failed;
}

bool TextFile::failed() const { return impl_->failed; }

bool TextFile::printf(const char* fmt, ...) {
    char small[512];
    va_list args;
    va_start(args, fmt);
    int n = std::vsnprintf(small, sizeof small, fmt, args);
    va_end(args);
    if (n < 0) {
        impl_->failed = true;
        return false;
    }
    if (static_cast<size_t>(n) < sizeof small) return write(small, static_cast<size_t>(n));
    std::string big(static_cast<size_t>(n) + 1, '\0');
    va_start(args, fmt);
    std::vsnprintf(big.data(), big.size(), fmt, args);
    va_end(args);
    return write(big.data(), static_cast<size_t>(n));
}

bool TextFile::close() {
    Impl& m = *impl_;
    if (m.fd < 0) return true;
    bool ok = true;
    if (m.mode == Write) ok = m.flush();
    if (::close(m.fd) != 0) ok = false;
    m.fd = -1;
    ok = ok && !m.failed;
    if (!m.tempPath.empty()) {
        // rename(2) replaces the name in one step: a reader of the name sees
        // the earlier file or the complete new one, never a part.
        if (ok) ok = ::rename(m.tempPath.c_str(), m.finalPath.c_str()) == 0;
        if (!ok) ::unlink(m.tempPath.c_str());
        m.tempPath.clear();
    }
    return ok;
}

void TextFile::discard() {
    Impl& m = *impl_;
    if (m.tempPath.empty()) {
        close();
        return;
    }
    ::close(m.fd);
    m.fd = -1;
    ::unlink(m.tempPath.c_str());
    m.tempPath.clear();
}

int RemoveFile(const char* path) {
    const std::string local = ws::sjisToLocalPath(path ? path : "");
    struct stat st;
    if (stat(local.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return -1;
    return ::unlink(local.c_str());
}

// Toolkit layer: text files in the Windows convention.
//
// Reading turns CR LF (or a lone LF) into one '\n' and stops at a Ctrl-Z
// byte; writing turns every '\n' into CR LF. A file whose first block read
// (256 KB) holds a CR and no LF has lone-CR line ends: there every CR reads
// as '\n'; in other files a lone CR is a byte of its line. UTF-8 byte
// order marks at the start of the file are passed over (elsewhere data).
// Sizes and positions count the bytes as stored, the mark included. Paths
// are Shift-JIS bytes, converted for the file system here and nowhere else.
// Only regular files are read or removed: a folder or a device of the name
// counts as no file.
#pragma once

#include <cstddef>
#include <string>

class TextFile {
public:
    // Replace writes a new file under a temporary name in the path's folder
    // (a name that ends in ".tmp", which no work-file name does); close gives
    // it the path's name, replacing any file of that name, only when every
    // byte was written and the file closed. Until then, and after a failure,
    // an earlier file of the name stays as it was.
    enum Mode { Read, Write, Replace };
    TextFile();
    ~TextFile();  // closes; a Replace file not yet closed is discarded
    TextFile(const TextFile&) = delete;
    TextFile& operator=(const TextFile&) = delete;

    // Opens a regular file for reading, or creates (truncating) for writing,
    // or starts a replacement (Replace fails when the path names something
    // that is not a regular file, or a file that may not be written).
    bool open(const char* path, Mode mode);
    bool isOpen() const;

    // Reads one whole line, whatever its length, with its '\n' if it has one,
    // into line (replacing its content). False at the end of the input or on
    // a read error, with nothing read; readFailed tells the two apart.
    bool readLine(std::string& line);
    // A read failed (an I/O error): the input ended before its end.
    bool readFailed() const;
    // fgets-like: at most n-1 bytes, stopping after a '\n'; null at the end.
    char* gets(char* buf, int n);

    long size() const;   // size of the file as stored (read mode)
    long tell() const;   // read position in bytes as stored

    // Writes the bytes, '\n' as CR LF. False once any write has failed.
    bool write(const char* data, std::size_t len);
    bool write(const std::string& s) { return write(s.data(), s.size()); }
    bool printf(const char* fmt, ...) __attribute__((format(printf, 2, 3)));
    bool failed() const;  // a write has failed
    // False when a write or the close itself failed (full disk, I/O error),
    // or a Replace file could not be given its name; such a file is gone.
    bool close();
    // Closes; a Replace file is removed without ever having had its name.
    void discard();

private:
    struct Impl;
    Impl* impl_;
};

// Removes the file when it is a regular file; 0 on success, as remove() does.
int RemoveFile(const char* path);

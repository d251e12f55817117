// Toolkit layer: text files in the Windows convention.
//
// Reading turns CR LF (or a lone LF) into one '\n' and stops at a Ctrl-Z
// byte; writing turns every '\n' into CR LF. Sizes and positions count the
// bytes as stored. Paths are Shift-JIS bytes, converted for the file system
// here and nowhere else.
#pragma once

#include <cstddef>
#include <string>

class TextFile {
public:
    enum Mode { Read, Write };
    TextFile();
    ~TextFile();  // closes
    TextFile(const TextFile&) = delete;
    TextFile& operator=(const TextFile&) = delete;

    // Opens for reading, or creates (truncating) for writing.
    bool open(const char* path, Mode mode);
    bool isOpen() const;

    // Reads one whole line, whatever its length, with its '\n' if it has one,
    // into line (replacing its content). False at the end of the input or on
    // a read error, with nothing read.
    bool readLine(std::string& line);
    // fgets-like: at most n-1 bytes, stopping after a '\n'; null at the end.
    char* gets(char* buf, int n);

    long size() const;   // size of the file as stored (read mode)
    long tell() const;   // read position in bytes as stored

    // Writes the bytes, '\n' as CR LF. False once any write has failed.
    bool write(const char* data, std::size_t len);
    bool write(const std::string& s) { return write(s.data(), s.size()); }
    bool printf(const char* fmt, ...) __attribute__((format(printf, 2, 3)));
    bool failed() const;  // a write has failed
    // False when a write or the close itself failed (full disk, I/O error).
    bool close();

private:
    struct Impl;
    Impl* impl_;
};

// Removes the file; 0 on success, as remove() does.
int RemoveFile(const char* path);

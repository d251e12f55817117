/*
 * Writes a synthetic milling program of a requested size. GenerateNc writes a fixed header, then
 * asks Program for body lines until the byte count reaches the target, then writes a fixed tail.
 * Program takes every choice from a seeded xorshift Random. It keeps the line counter and the X, Y
 * and Z position in micrometres from one line to the next, so the moves wander instead of jumping.
 * Every coordinate word is formatted by decimalWord.
 */
#include "ncgen.h"

#include <cstdio>
#include <cstring>
#include <memory>

namespace {

// A small deterministic generator (xorshift), so that a size and a seed
// always give the same program.
class Random {
public:
    // The +1 keeps seed 0 from giving a zero state, which xorshift would never leave.
    explicit Random(unsigned seed) : s_(seed * 2654435761u + 1) {}
    unsigned next() {
        s_ ^= s_ << 13;
        s_ ^= s_ >> 17;
        s_ ^= s_ << 5;
        return s_;
    }
    // n must be positive; the result lies in 0..n-1 (modulo, slightly biased).
    int below(int n) { return static_cast<int>(next() % static_cast<unsigned>(n)); }

private:
    unsigned s_;
};

// A coordinate word in millimetres written as CAM systems do: up to three
// decimals, trailing zeros dropped, the point always kept ("X12.", "X-.5",
// "X0.").
int decimalWord(char* out, char letter, long um) {
    // Example: -500 gives whole 0 and frac 500, digits "5", so the result is "X-.5". -1500 gives
    // whole -1, so "X-1.5", with the sign carried by whole. The negative flag is needed only when
    // whole is 0.
    const long whole = um / 1000;
    long frac = um % 1000;
    const bool negative = um < 0;
    if (frac < 0) frac = -frac;
    char digits[8] = "";
    if (frac) {
        std::snprintf(digits, sizeof digits, "%03ld", frac);
        // Trims trailing zeros but never the first digit, which is nonzero when frac is: 100
        // becomes "1", 120 becomes "12".
        for (int i = 2; i > 0 && digits[i] == '0'; --i) digits[i] = 0;
    }
    if (um == 0) return std::sprintf(out, "%c0.", letter);
    if (whole == 0) return std::sprintf(out, "%c%s.%s", letter, negative ? "-" : "", digits);
    return std::sprintf(out, "%c%ld.%s", letter, whole, digits);
}

class Program {
public:
    explicit Program(unsigned seed) : r_(seed) {}

    // The next body line (without its line end) into out; its length.
    int line(char* out) {
        ++n_;
        int len = 0;
        // The remark test runs first, so a line number that is a multiple of both 197 and 89 gives
        // a remark.
        if (n_ % 197 == 0) return std::sprintf(out, "(POCKET %ld - ROUGHING PASS %d)", n_ / 197, r_.below(9) + 1);
        if (n_ % 89 == 0) return std::sprintf(out, "/N%ld M08", n_ * 10);
        // About two lines in three get a sequence number of ten times the line count.
        if (r_.below(3) != 0) len += std::sprintf(out, "N%ld ", n_ * 10);
        const int kind = r_.below(100);
        if (kind < 35) {
            len += std::sprintf(out + len, "G01 ");
            len += move(out + len, true);
        } else if (kind < 50) {
            // Integer micrometre words, written without blanks.
            len += std::sprintf(out + len, "G01X%ldY%ld", step(x_), step(y_));
            if (r_.below(4) == 0) len += std::sprintf(out + len, "F%d", 100 + r_.below(20) * 50);
        } else if (kind < 60) {
            len += std::sprintf(out + len, "G00 ");
            len += move(out + len, false);
            if (r_.below(3) == 0) len += word(out + len, 'Z', z_ = 1000 * (r_.below(50) + 1));
        } else if (kind < 75) {
            len += std::sprintf(out + len, "G0%d ", 2 + r_.below(2));
            len += move(out + len, false);
            len += word(out + len, 'I', r_.below(20000) - 10000);
            len += word(out + len, 'J', r_.below(20000) - 10000);
        } else if (kind < 82) {
            len += std::sprintf(out + len, "G0%d ", 2 + r_.below(2));
            len += move(out + len, false);
            len += word(out + len, 'R', 500 + r_.below(20000));
        } else if (kind < 88) {
            len += std::sprintf(out + len, "G01 ");
            len += word(out + len, 'Z', z_ = -(r_.below(5000)));
            len += std::sprintf(out + len, "F%d.", 50 + r_.below(10) * 25);
        } else if (kind < 92) {
            len += std::sprintf(out + len, "S%d M03", 4000 + r_.below(8) * 1000);
        } else if (kind < 97) {
            len += word(out + len, 'X', step(x_));
        } else {
            // A remark inside the line, letters and all.
            len += std::sprintf(out + len, "G01 ");
            len += move(out + len, true);
            len += std::sprintf(out + len, "(FINISH X%d.)", r_.below(100));
        }
        // word and move end with a blank, and it is dropped here.
        if (len > 0 && out[len - 1] == ' ') --len;
        out[len] = 0;
        return len;
    }

private:
    long step(long& v) {
        v += r_.below(40001) - 20000;
        // Each step moves by up to ±20000 µm. A position past ±500000 µm is halved, which keeps
        // the coordinates bounded.
        if (v > 500000 || v < -500000) v /= 2;
        return v;
    }
    int word(char* out, char letter, long um) {
        const int len = decimalWord(out, letter, um);
        // Returns the length including the appended blank, so calls can be chained.
        out[len] = ' ';
        return len + 1;
    }
    int move(char* out, bool feed) {
        int len = word(out, 'X', step(x_));
        len += word(out + len, 'Y', step(y_));
        if (feed && r_.below(5) == 0) len += std::sprintf(out + len, "F%d. ", 100 + r_.below(40) * 25);
        return len;
    }

    Random r_;
    long n_ = 0;
    long x_ = 0, y_ = 0, z_ = 50000;  // micrometres
};

}  // namespace

bool GenerateNc(const std::string& path, long long bytes, unsigned seed) {
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    // The buffer is freed only on return, after fclose has flushed through it.
    std::unique_ptr<char[]> buffer(new char[1 << 20]);
    std::setvbuf(f, buffer.get(), _IOFBF, 1 << 20);
    const char* head[] = {"%",
                          "O1001 (BENCH PART)",
                          "(TOOL 1 - D10 END MILL)",
                          "N1 G21 G90 G17 G40 G49 G80",
                          "N2 T1 M06",
                          "N3 G54 G00 X0. Y0. S8000 M03",
                          "N4 G43 Z50. H01"};
    const char* tail[] = {"G00 Z50.", "M05", "M30", "%"};
    long long written = 0;
    for (const char* l : head) written += std::fprintf(f, "%s\r\n", l);
    Program program(seed);
    char line[256];
    // The loop stops after the first line that reaches the target. The file therefore holds at
    // least that many bytes in whole lines, plus the tail, which is not counted.
    while (written < bytes) {
        const int len = program.line(line);
        line[len] = '\r';
        line[len + 1] = '\n';
        written += static_cast<long long>(std::fwrite(line, 1, static_cast<std::size_t>(len) + 2, f));
    }
    for (const char* l : tail) std::fprintf(f, "%s\r\n", l);
    // The error state is read before fclose, because the stream cannot be queried after it is
    // closed.
    const bool ok = !std::ferror(f);
    return std::fclose(f) == 0 && ok;
}

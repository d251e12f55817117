// The input file, the work-file names and the frame that every
// transformation runs in: lock, path, input, work file, line loop with
// progress and cancel, and the clean-up of every way out.
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "core/qv.h"
#include "ui/newwin000.h"

namespace {

// Longest path accepted: leaves room in 255 bytes for "_", a copy number of
// four digits, two tag letters and ".ncd".
constexpr std::size_t kMaxPathBytes = 240;
constexpr std::size_t kNameBytes = 256;

// Whether the line holds nothing but remarks and blanks.
bool onlyRemarks(const std::string& line) {
    for (std::size_t i = 0; i < line.size();) {
        const char c = line[i];
        if (c == '(' || c == ';')
            i = RemarkEnd(line, i);
        else if (c == ' ' || c == '\t' || c == '\r' || c == '\n')
            ++i;
        else
            return false;
    }
    return true;
}

// A line whose first byte is "*", "\\", "%" or ";", or that holds only
// remarks, is copied unread and not counted. A line that opens with a remark
// and goes on with words is transformed, its remark carried as it stands. A
// "/" in front makes an optional block, whose words are transformed.
bool isCommentLine(const std::string& line) {
    if (line.empty()) return false;
    switch (line[0]) {
        case '*': case '\\': case '%': case ';': return true;
        case '(': return onlyRemarks(line);
        default: return false;
    }
}

// The tag of copy n = index + 1 of a copy run: n in decimal, then the letters.
void copyTag(char (&tag)[32], long long index, const char* letters) {
    std::snprintf(tag, sizeof tag, "%lld%s", index + 1, letters);
}

bool dialogCancelled() { return newwork_000->getProperty("vis").toUChar() == 0; }

}  // namespace

int GetInFN(filestate* fs) {
    const WSCvariant text = newvifi_001->getProperty("labelString");
    std::snprintf(fs->path, sizeof fs->path, "%s", text.toString());
    if (std::strlen(fs->path) > kMaxPathBytes) {
        MBoxError(10, kBodyPathTooLong);
        OkOpe();
        return -1;
    }
    return 1;
}

void OpenNc(filestate* fs) {
    fs->state = 0;
    if (!fs->file.open(fs->path, TextFile::Read)) {
        MBoxError(11, "NCファイルが見つかりません。");
        return;
    }
    fs->state = 1;
    fs->size = fs->file.size();
}

bool CatExt(char* name, const char* tag) {
    const std::size_t len = std::strlen(name);
    std::size_t cut = len;
    bool extension = false;
    // Back from the last byte to the second: a "/" or "\" first means the
    // file's own name has no extension; a "." first starts it.
    for (std::size_t i = len; i-- > 1;) {
        if (name[i] == '/' || name[i] == '\\') break;
        if (name[i] == '.') {
            cut = i;
            extension = true;
            break;
        }
    }
    const char* suffix = extension ? ".ncd" : "";
    if (cut + 1 + std::strlen(tag) + std::strlen(suffix) >= kNameBytes) return false;
    std::snprintf(name + cut, kNameBytes - cut, "_%s%s", tag, suffix);
    return true;
}

void DelCF(int n, const char* tag) {
    const WSCvariant text = newvifi_001->getProperty("labelString");
    const char* path = text.toString();
    // A longer path was refused by the transformations, so no copy file of
    // it exists; a name built from it could only be someone else's file.
    if (std::strlen(path) > kMaxPathBytes) return;
    for (int i = 0; i < n; ++i) {
        char name[kNameBytes];
        std::snprintf(name, sizeof name, "%s", path);
        char copy[32];
        copyTag(copy, i, tag);
        if (CatExt(name, copy)) RemoveFile(name);
    }
}

int RunFrame(const FrameKind& kind, int index, int mode, LineRewriter& rewriter) {
    NgOpe();
    filestate in;
    if (GetInFN(&in) == -1) return -1;
    // The page's fields first: a field that is refused leaves every file
    // as it was.
    if (!rewriter.readParameters()) {
        OkOpe();
        return -1;
    }
    OpenNc(&in);
    if (in.state != 1) {
        OkOpe();
        return -1;
    }

    char name[kNameBytes];
    std::snprintf(name, sizeof name, "%s", in.path);
    char tag[32];
    if (mode == 0)
        std::snprintf(tag, sizeof tag, "%s", kind.moveTag);
    else
        copyTag(tag, index, kind.copyLetters);
    // The work file gets its name only when complete: until then an earlier
    // file of the name stays as it was, and no part of a file ever has it.
    TextFile out;
    if (!CatExt(name, tag) || !out.open(name, TextFile::Replace)) {
        MBoxError(kind.createError, kBodyCannotCreate);
        in.file.close();
        OkOpe();
        return -1;
    }
    // Every way out after this point: the box (if not already shown by the
    // rewriter), then the partial work file goes, the input is closed and the
    // controls are unlocked.
    auto fail = [&](int number, const char* body) {
        if (body) MBoxError(number, body);
        out.discard();
        in.file.close();
        OkOpe();
        return -1;
    };

    const std::uint32_t step = in.size / 100 > 0 ? static_cast<std::uint32_t>(in.size / 100) : 1;
    // Counted lines left until the next progress point: a progress point is
    // every step-th counted line, found without a division per line.
    std::uint32_t untilProgress = step;
    newwork_000->setProperty("vis", WSCvariant(1));
    newwork_000->setValue(0);

    strpoint sp;
    while (in.file.readLine(sp.line)) {
        int handled = 0;
        if (isCommentLine(sp.line)) {
            out.write(sp.line);
        } else {
            handled = rewriter.rewrite(sp, out);
            if (handled == -1) return fail(0, nullptr);
        }
        if (out.failed()) return fail(kErrWriteFailed, kBodyWriteFailed);
        if (handled == 1 && --untilProgress == 0) {
            untilProgress = step;
            newwork_000->setValue(static_cast<unsigned short>(in.file.tell() / step));
            if (dialogCancelled()) return fail(kind.cancelError, kBodyCancelled);
        }
    }

    if (in.file.readFailed()) return fail(kErrReadFailed, kBodyReadFailed);
    newwork_000->setValue(100);
    if (!out.close()) return fail(kErrWriteFailed, kBodyWriteFailed);
    in.file.close();
    return 1;
}

// Linking of copies: the input program and copy files 1 to N joined into one
// program, each part framed by its start and end remarks, its closing "%"
// line turned into a retract move, its "M30" dropped; one "M30" and "%" end it.
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "core/qv.h"
#include "ui/newwin000.h"

namespace {

constexpr std::size_t kNameBytes = 256;
constexpr char kBodyM30Twice[] = "M30が二回以上あります。\n結合できません。";
constexpr char kBodyPercentThrice[] = "%が三回以上あります。\n結合できません。";

// The numbers of a part's refusals: the input part and the copy parts differ.
struct PartErrors {
    int m30Twice;
    int percentThrice;
};
constexpr PartErrors kInputPart{17, 18};
constexpr PartErrors kCopyPart{27, 28};

inline bool beginsM30(const std::string& line) { return line.compare(0, 3, "M30") == 0; }

class Linker {
public:
    Linker(TextFile& out, long retractUm, bool rapid) : out_(out) {
        char text[48];
        std::snprintf(text, sizeof text, "%sZ%ld\n", rapid ? "G00" : "", retractUm);
        retract_ = text;
    }

    // Copies the input part; 1, or -1 after a box.
    int input(TextFile& in) { return part(in, kInputPart, 0, 0); }

    // Copies copy part k with progress and cancel; 1, or -1 after a box.
    int copy(filestate& fs, int k) {
        char start[32];
        std::snprintf(start, sizeof start, "(Start_Copy_%d)\n", k);
        if (!write(start)) return -1;
        const long step = fs.size / 100 > 0 ? fs.size / 100 : 1;
        if (part(fs.file, kCopyPart, k, static_cast<std::uint32_t>(step)) == -1) return -1;
        newwork_000->setValue(100);
        return 1;
    }

    // Writes the text; false after the write-error box.
    bool write(const std::string& text) {
        if (out_.write(text)) return true;
        MBoxError(kErrWriteFailed, kBodyWriteFailed);
        return false;
    }

private:
    // k is 0 for the input part; step is 0 where no progress is reported.
    int part(TextFile& in, const PartErrors& errors, int k, std::uint32_t step) {
        int m30 = 0, percent = 0;
        std::uint32_t copied = 0;
        while (in.readLine(line_)) {
            if (beginsM30(line_)) {
                if (++m30 == 1) continue;
                MBoxError(errors.m30Twice, kBodyM30Twice);
                return -1;
            }
            if (line_[0] == '%') {
                if (++percent == 3) {
                    MBoxError(errors.percentThrice, kBodyPercentThrice);
                    return -1;
                }
                if (!write(percentLine(percent, k))) return -1;
                continue;
            }
            if (!write(line_)) return -1;
            if (step && ++copied % step == 0) {
                newwork_000->setValue(static_cast<unsigned short>(in.tell() / step));
                if (newwork_000->getProperty("vis").toUChar() == 0) {
                    MBoxError(29, kBodyCancelled);
                    return -1;
                }
            }
        }
        if (in.readFailed()) {
            MBoxError(kErrReadFailed, kBodyReadFailed);
            return -1;
        }
        return 1;
    }

    // What the n-th "%" line of part k becomes: the input's first opens the
    // program, a copy's first vanishes, every second one is the retract.
    std::string percentLine(int n, int k) const {
        if (n == 1) return k == 0 ? "%\n(Start_Copy_Original)\n" : "";
        char end[32];
        if (k == 0)
            std::snprintf(end, sizeof end, "(End_Copy_Original)\n");
        else
            std::snprintf(end, sizeof end, "(End_Copy_%d)\n", k);
        return retract_ + end;
    }

    TextFile& out_;
    std::string retract_;
    std::string line_;
};

// Copy k's name: the path with the tag "k" and the run's letters.
bool copyName(char (&name)[kNameBytes], const char* path, int k, const char* tag) {
    char copyTag[32];
    std::snprintf(copyTag, sizeof copyTag, "%d%s", k, tag);
    std::snprintf(name, sizeof name, "%s", path);
    return CatExt(name, copyTag);
}

}  // namespace

bool RetractHeight(long* um) {
    double mm;
    return FieldNumber(newvifi_013, kLabelRetract, FieldRule::Number, &mm) && AdjustInRange(mm, um);
}

int CombF(const char* tag, int count) {
    const WSCvariant pathText = newvifi_001->getProperty("labelString");
    const char* path = pathText.toString();
    long retract;
    if (!RetractHeight(&retract)) return -1;
    const bool rapid = newradi_014->getProperty("value").toLong() == 2;

    // Every name must fit whole before anything is opened: a cut name would
    // be another file.
    char linkedName[kNameBytes];
    char name[kNameBytes];
    std::snprintf(linkedName, sizeof linkedName, "%s", path);
    if (std::strlen(path) >= kNameBytes || !CatExt(linkedName, tag) ||
        (count >= 1 && !copyName(name, path, count, tag))) {
        MBoxError(kErrLinkPathTooLong, kBodyPathTooLong);
        return -1;
    }

    TextFile in;
    if (!in.open(path, TextFile::Read)) {
        MBoxError(15, "NCファイルが読めません。\n");
        return -1;
    }
    // The linked file gets its name only when complete: a failure or a cancel
    // discards it as the streams go out of scope, and an earlier linked file
    // of the name stays as it was, so no part of a program can be run.
    TextFile out;
    if (!out.open(linkedName, TextFile::Replace)) {
        MBoxError(2, kBodyCannotCreate);
        return -1;
    }
    Linker link(out, retract, rapid);
    if (link.input(in) == -1) return -1;
    in.close();

    for (int k = 1; k <= count; ++k) {
        filestate copy;
        copyName(name, path, k, tag);
        std::snprintf(copy.path, sizeof copy.path, "%s", name);
        OpenNc(&copy);
        if (copy.state != 1) {
            MBoxError(1, "コピー後のNCファイルが読めません。\n");
            return -1;
        }
        if (link.copy(copy, k) == -1) return -1;
        copy.file.close();
    }

    if (!link.write("M30\n%\n")) return -1;
    if (!out.close()) {
        MBoxError(kErrWriteFailed, kBodyWriteFailed);
        return -1;
    }
    return 1;
}

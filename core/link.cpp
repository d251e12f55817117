// Linking of copies: the input program and copy files 1 to N joined into one
// program, each part framed by its start and end remarks (a copy's start
// modes set again behind its start remark), its closing "%" line (or its
// end, for a part without one) turned into a retract move where that lifts
// the tool, its end line ("M30", "N272 M30", "M02") dropped; one "M30" and
// "%" end it.
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>

#include "core/ncline.h"
#include "core/qv.h"
#include "ui/newwin000.h"

namespace {

constexpr std::size_t kNameBytes = 256;
constexpr char kBodyM30Twice[] = "M30が二回以上あります。\n結合できません。";
constexpr char kBodyPercentThrice[] = "%が三回以上あります。\n結合できません。";
constexpr char kBodyEndWithMore[] = "M30またはM02と同じ行にほかの指令があります。\n結合できません。";
constexpr char kBodyAfterEnd[] = "M30またはM02の行の後にNCデータがあります。\n結合できません。";
constexpr char kBodyReturn[] = "M99のあるプログラムは結合できません。";
constexpr char kBodyPositionSet[] =
    "G92で座標を決めるプログラムは結合できません。\n・G54～G59のワーク座標系で書いたプログラムにしてください。";

// The numbers of a part's refusals: the input part and the copy parts differ.
struct PartErrors {
    int m30Twice;
    int percentThrice;
};
constexpr PartErrors kInputPart{17, 18};
constexpr PartErrors kCopyPart{27, 28};

constexpr std::size_t kNone = std::string::npos;

bool isFiller(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// "(" opens a remark up to its ")", ";" one up to the line's end (some
// controllers print it as the end of a block, others allow text behind it).
constexpr char kRemarkOpens[] = "(;";

std::size_t pastDigits(const std::string& s, std::size_t i) {
    while (i < s.size() && s[i] >= '0' && s[i] <= '9') ++i;
    return i;
}

// Where the word M30 or M02 that stands at i ends (M2, M030 and the like
// are the same codes to a controller; M300 and M2.5 are not), else kNone.
std::size_t pastEndWord(const std::string& s, std::size_t i) {
    if (i >= s.size() || s[i] != 'M') return kNone;
    const std::size_t end = pastDigits(s, i + 1);
    if (end == i + 1 || (end < s.size() && s[end] == '.')) return kNone;
    std::size_t first = i + 1;
    while (first + 1 < end && s[first] == '0') ++first;
    const std::string_view value(s.data() + first, end - first);
    return value == "2" || value == "30" ? end : kNone;
}

// Whether byte i stands inside a remark.
bool inRemark(const std::string& s, std::size_t i) {
    for (std::size_t open = s.find_first_of(kRemarkOpens); open < i; open = s.find_first_of(kRemarkOpens, open)) {
        open = RemarkEnd(s, open);
        if (i < open) return true;
    }
    return false;
}

// Past the blanks and remarks that stand from i on.
std::size_t pastGap(const std::string& s, std::size_t i) {
    while (i < s.size() && (isFiller(s[i]) || s[i] == '(' || s[i] == ';'))
        i = isFiller(s[i]) ? i + 1 : RemarkEnd(s, i);
    return i;
}

// How a line stands to the end of its program. An end line only ends it: an
// optional sequence number and the word M30 or M02, with nothing around them
// but blanks and remarks. A line that holds such a word among other
// words (a move, another code, a block skip) does more: dropped it would lose
// the rest, kept it would end the linked program before the parts behind it.
// M99 returns to the program's start (or to a sequence number): in the
// linked program it would run the first part again and again.
enum class EndRole { None, End, EndWithMore, Return };

EndRole endRole(const std::string& s) {
    // Most lines hold no M at all, and only the words M30 and M02 end.
    if (s.find('M') == kNone) return EndRole::None;
    std::size_t i = pastGap(s, 0);
    if (i < s.size() && s[i] == 'N' && pastDigits(s, i + 1) > i + 1) i = pastGap(s, pastDigits(s, i + 1));
    const std::size_t word = pastEndWord(s, i);
    if (word != kNone && pastGap(s, word) == s.size()) return EndRole::End;
    EndRole role = EndRole::None;
    for (std::size_t m = s.find('M'); m != kNone; m = s.find('M', m + 1)) {
        std::size_t end;
        const bool returns = CodeAt(s, m, &end) == 99;
        if ((!returns && pastEndWord(s, m) == kNone) || inRemark(s, m)) continue;
        if (returns) return EndRole::Return;
        role = EndRole::EndWithMore;
    }
    return role;
}

constexpr unsigned kZ = 1u << 2;  // Z among the axes a line names

// The last lines of a part as it is copied, in a ring of strings. Each line
// is read straight into the ring's free slot and kept there by moving the
// ring on, so that keeping a line costs neither a copy nor an allocation
// (the reader refills storage that earlier lines have grown).
class RecentLines {
public:
    static constexpr std::size_t kLines = 64;

    void clear() { kept_ = 0; }
    // The free slot: the next line is read into it.
    std::string& next() { return slots_[next_]; }
    // Keeps the line in the free slot as the newest; the oldest slot is the
    // free one then.
    void keep() {
        if (++next_ == kSlots) next_ = 0;
        ++kept_;
    }
    std::size_t size() const { return kept_ < kLines ? kept_ : kLines; }
    // The n-th line back, 0 the newest (n < size()).
    const std::string& back(std::size_t n) const {
        const std::size_t i = next_ + kSlots - 1 - n;
        return slots_[i < kSlots ? i : i - kSlots];
    }

private:
    // One more slot than lines kept: a line read and then dropped (a "%"
    // line, the end line) overwrites none of the kept ones.
    static constexpr std::size_t kSlots = kLines + 1;
    std::array<std::string, kSlots> slots_;
    std::size_t next_ = 0;
    std::size_t kept_ = 0;
};

class Linker {
public:
    // The retract height is a Z position: G90 in front of it, since a part
    // often ends in incremental mode ("G91 G28 X0. Y0."), where Z50000 would
    // move the tool 50 mm up from where it stands. In the motion in force
    // (not rapid) G80 goes in front too: a part whose holes end without G80
    // would otherwise drill once more, with the retract height as the hole's
    // bottom; G00 ends a drilling cycle by itself.
    Linker(TextFile& out, long retractUm, bool rapid) : out_(out) {
        char text[48];
        std::snprintf(text, sizeof text, "G90%sZ%ld\n", rapid ? "G00" : "G80", retractUm);
        retract_ = text;
    }

    // Copies the input part; 1, or -1 after a box.
    int input(TextFile& in) { return part(in, kInputPart, 0, 0); }

    // Copies copy part k with progress and cancel; 1, or -1 after a box.
    // The part runs behind the one before it, without the reset its end
    // line gave: the modes a program may take as the controller's start
    // state (absolute positions, the XY plane, no cutter compensation, no
    // drilling cycle, feed per minute, return to the initial level) are set
    // again in front of it, where the part before may have left G91 (behind
    // G91 G28 Z0., which has no retract), G18, G95 (tapping) or G99. The
    // tool length offset and the work offset stay: the retract relies on
    // the one, and the operator may have chosen the other.
    int copy(filestate& fs, int k) {
        char start[64];
        std::snprintf(start, sizeof start, "(Start_Copy_%d)\nG90G17G40G80G94G98\n", k);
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
        int ends = 0, percent = 0;
        recent_.clear();
        beforeFirstMove_ = true;
        // Lines left until the next progress point, counted down rather than
        // divided on every line.
        std::uint32_t untilProgress = step;
        for (;;) {
            std::string& line = recent_.next();
            if (!in.readLine(line)) break;
            const EndRole end = endRole(line);
            if (end == EndRole::End) {
                if (++ends == 1) continue;
                MBoxError(errors.m30Twice, kBodyM30Twice);
                return -1;
            }
            if (line[0] == '%') {
                // A "%" behind the end line closes its part, also where none
                // opened it: as an opening it would stand between the parts
                // and end the linked program's tape there.
                percent = ends > 0 && percent == 0 ? 2 : percent + 1;
                if (percent == 3) {
                    MBoxError(errors.percentThrice, kBodyPercentThrice);
                    return -1;
                }
                const bool written = percent == 1 ? write(k == 0 ? "%\n(Start_Copy_Original)\n" : "") : close(k);
                if (!written) return -1;
                continue;
            }
            // With its end line dropped, the program would run on into what
            // follows it (a subprogram kept in the same file).
            if (ends > 0 && pastGap(line, 0) != line.size()) {
                MBoxError(kErrLinkAfterEnd, kBodyAfterEnd);
                return -1;
            }
            if (end == EndRole::EndWithMore) {
                MBoxError(kErrLinkEndWithMore, kBodyEndWithMore);
                return -1;
            }
            if (end == EndRole::Return) {
                MBoxError(kErrLinkReturn, kBodyReturn);
                return -1;
            }
            // The last line of a file may lack its line break; the next
            // part's text must not run on behind it.
            if (line.back() != '\n') line += '\n';
            if (!write(line)) return -1;
            if (beforeFirstMove_ && !watchStart(line)) return -1;
            recent_.keep();
            if (step && --untilProgress == 0) {
                untilProgress = step;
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
        // A part without its closing "%" (many hand-typed programs have none)
        // is closed at its end as that line would have closed it.
        if (percent < 2 && !close(k)) return -1;
        return 1;
    }

    // Watches the lines of a part up to its first move in work coordinates.
    // A G92 before it sets the coordinates at the place where the part
    // starts, which the next part would take from where this one ends: a
    // shifted copy ends a pitch away, and each part after it lands further
    // off. Such a part is refused: false after the box.
    bool watchStart(const std::string& line) {
        const LineKind kind = ClassifyLine(line);
        if (kind.setsPosition) {
            MBoxError(kErrLinkPositionSet, kBodyPositionSet);
            return false;
        }
        if (!kind.machine && !AxesAreNoPlace(kind) && AxesNamed(line, kind.body) != 0) beforeFirstMove_ = false;
        return true;
    }

    // Whether the retract lifts the tool. A part that left its tool at a
    // machine position in Z (G91 G28 Z0.) or its length offset cancelled
    // (G49) would be moved down from there, without the offset, into the
    // work. The last of the recent lines that names Z as a place or the tool
    // length offset tells; with none, the retract is written. A return to
    // the machine in an optional block ("/") may not run, and the tool then
    // stands where the lines before it left it: those tell. Where it runs,
    // the retract comes down from the machine's place to the safe height,
    // the length offset still in force.
    bool retractLifts() const {
        for (std::size_t n = 0; n < recent_.size(); ++n) {
            const std::string& line = recent_.back(n);
            const LineKind kind = ClassifyLine(line);
            if (kind.toolLength != 0) return kind.toolLength != 49;
            if (AxesAreNoPlace(kind) || (AxesNamed(line, kind.body) & kZ) == 0) continue;
            if (!kind.machine) return true;
            if (!kind.optional) return false;
        }
        return true;
    }

    // Closes part k: the retract where it lifts the tool, and the end remark.
    bool close(int k) {
        char end[32];
        if (k == 0)
            std::snprintf(end, sizeof end, "(End_Copy_Original)\n");
        else
            std::snprintf(end, sizeof end, "(End_Copy_%d)\n", k);
        return (!retractLifts() || write(retract_)) && write(end);
    }

    TextFile& out_;
    std::string retract_;
    RecentLines recent_;
    bool beforeFirstMove_ = true;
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

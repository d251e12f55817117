// The linking of the input and one copy file, both arbitrary NC text, judged
// against the linked program built here from the linking rules: each part
// framed by its start and end remarks (a copy's start remark followed by the
// controller's start modes), its "%" lines turned into the opening
// and its closing (or the part's end closed as its second "%" would), the
// closing the retract line of the chosen height and speed where that lifts
// the tool, and the end remark; its end line dropped, every other line byte
// for byte as its file holds it, with a line break behind the last; one
// "M30" and one "%" close it. A refusal must be the one the rules call for
// and leave at most what came before it.
// Header: byte 0 picks the tag (bits 0-1), the link speed (bit 2), the
// retract height (bits 3-5) and the count (bits 6-7: 1 links the input
// alone); byte 1 a cancel point (bits 2-4); byte 2 where the rest is split
// into the input and the copy file.
#include <string>
#include <string_view>
#include <vector>

#include "core/ncline.h"
#include "core/qv.h"
#include "fuzz/harness.h"
#include "ui/newwin000.h"

namespace {

constexpr const char* kTags[] = {"pc", "rc", "sc", "pc"};

// A retract height as typed, and its micrometres as the retract line writes
// them, or the start of the box that refuses it before anything is written:
// a text that is no number, or a height past the range of the written number.
struct Height {
    const char* typed;
    const char* micrometres;  // null when refused
    const char* refusal;
};
constexpr Height kHeights[] = {
    {"50", "50000", nullptr},         {"50.0", "50000", nullptr},  {"-5", "-5000", nullptr},
    {"abc", nullptr, "ERROR=53\n"},  {" 0.0005 ", "1", nullptr},  {"1e12", nullptr, "ERROR=48\n"},
    {"-1e300", nullptr, "ERROR=48\n"}, {"", nullptr, "ERROR=53\n"},
};

// The lines of a text file as a program reads them: behind the UTF-8 byte
// order marks at its start, up to a Ctrl-Z, each with its line break (CR LF
// read as LF; CR alone read as LF in a file that holds CR and no LF), the
// last one perhaps without.
std::vector<std::string> Lines(std::string_view bytes) {
    while (bytes.substr(0, 3) == "\xEF\xBB\xBF") bytes.remove_prefix(3);
    bytes = bytes.substr(0, bytes.find('\x1a'));
    const bool crOnly = bytes.find('\n') == std::string_view::npos && bytes.find('\r') != std::string_view::npos;
    const char lineEnd = crOnly ? '\r' : '\n';
    std::vector<std::string> lines;
    while (!bytes.empty()) {
        const std::size_t lf = bytes.find(lineEnd);
        const std::size_t len = lf == std::string_view::npos ? bytes.size() : lf + 1;
        std::string line(bytes.substr(0, len));
        if (crOnly && line.back() == '\r') line.back() = '\n';
        if (line.size() >= 2 && line[line.size() - 2] == '\r' && line.back() == '\n') line.erase(line.size() - 2, 1);
        lines.push_back(line);
        bytes.remove_prefix(len);
    }
    return lines;
}

// The words of a line: the runs of bytes between blanks and remarks (from
// "(" to ")" or the line's end, from ";" to the line's end), joined by one
// blank each.
std::string Words(const std::string& line) {
    std::string words;
    bool gap = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (c == '(') {
            const std::size_t close = line.find(')', i);
            i = close == std::string::npos ? line.size() : close;
            gap = true;
        } else if (c == ';') {
            break;
        } else if (c == ' ' || c == '\t' || c == '\r' || c == '\n') {
            gap = true;
        } else {
            if (gap && !words.empty()) words += ' ';
            words += c;
            gap = false;
        }
    }
    return words;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Whether the words hold, at i, the code M30 or M02 in any of its spellings
// (M2, M030), the whole number and nothing of a decimal behind it.
bool EndCodeAt(const std::string& w, std::size_t i) {
    if (w[i] != 'M') return false;
    std::size_t j = i + 1;
    while (j < w.size() && w[j] == '0') ++j;
    std::size_t end = j;
    while (end < w.size() && IsDigit(w[end])) ++end;
    if (end == i + 1 || (end < w.size() && w[end] == '.')) return false;
    const std::string value = end == j ? "0" : w.substr(j, end - j);
    return value == "2" || value == "30";
}

enum class Kind { Plain, End, EndWithMore, Return };

// Whether the words hold the code M99 (M099, M99.0), which returns to the
// program's start.
bool ReturnsInWords(const std::string& w) {
    for (std::size_t i = 0; i < w.size(); ++i) {
        std::size_t end;
        if (w[i] == 'M' && CodeAt(w, i, &end) == 99) return true;
    }
    return false;
}

// An end line's words are the end code alone or behind a sequence number.
Kind KindOf(const std::string& line) {
    const std::string w = Words(line);
    std::size_t code = 0;
    if (!w.empty() && w[0] == 'N') {
        std::size_t d = 1;
        while (d < w.size() && IsDigit(w[d])) ++d;
        if (d > 1) code = d < w.size() && w[d] == ' ' ? d + 1 : d;
    }
    if (code < w.size() && EndCodeAt(w, code)) {
        std::size_t end = code + 1;
        while (end < w.size() && IsDigit(w[end])) ++end;
        if (end == w.size()) return Kind::End;
    }
    if (ReturnsInWords(w)) return Kind::Return;
    for (std::size_t i = 0; i < w.size(); ++i)
        if (EndCodeAt(w, i)) return Kind::EndWithMore;
    return Kind::Plain;
}

// Whether a line names the axis letter as a word, outside remarks.
bool Names(const std::string& line, char axis) { return Words(line).find(axis) != std::string::npos; }

// Axis words that are no place the tool goes to.
bool NoPlace(const LineKind& k) { return k.dwell || k.offsetData || k.localOrigin || k.setsPosition; }

// Whether a part's lines, the last of them just copied, set its coordinates
// with G92 before they move in work coordinates.
bool SetsPositionFirst(const std::vector<std::string>& lines) {
    for (const std::string& line : lines) {
        const LineKind k = ClassifyLine(line);
        if (k.setsPosition) return true;
        if (!k.machine && !NoPlace(k) && (Names(line, 'X') || Names(line, 'Y') || Names(line, 'Z'))) return false;
    }
    return false;
}

// Whether the retract lifts the tool behind a part's lines: not where the
// last of the last 64 lines that names Z as a place or the tool length
// offset is G28/G30/G53 with Z or G49; such a return in an optional block
// is passed over.
bool RetractLifts(const std::vector<std::string>& lines) {
    const std::size_t from = lines.size() > 64 ? lines.size() - 64 : 0;
    for (std::size_t i = lines.size(); i-- > from;) {
        const LineKind k = ClassifyLine(lines[i]);
        if (k.toolLength != 0) return k.toolLength != 49;
        if (!NoPlace(k) && Names(lines[i], 'Z') && !(k.machine && k.optional)) return !k.machine;
    }
    return true;
}

// The linked program the rules call for: its text, and the number of the
// refusal that stops it after that text ("" when it is complete).
struct Linked {
    std::string text;
    std::string refusal;
};

// Adds part k (0 the input) to the linked text; false after a refusal.
bool AddPart(Linked& out, const std::string& file, int k, const std::string& retract) {
    const std::string name = k == 0 ? "Original" : std::to_string(k);
    // A copy part runs behind the part before it: the start modes first.
    if (k > 0) out.text += "(Start_Copy_" + name + ")\nG90G17G40G80G94G98\n";
    int ends = 0, percents = 0;
    std::vector<std::string> copied;
    auto close = [&] { out.text += (RetractLifts(copied) ? retract : "") + "(End_Copy_" + name + ")\n"; };
    for (const std::string& line : Lines(file)) {
        const Kind kind = KindOf(line);
        if (kind == Kind::End) {
            if (++ends == 2) {
                out.refusal = k == 0 ? "ERROR=17\n" : "ERROR=27\n";
                return false;
            }
        } else if (line[0] == '%') {
            // Behind the end line a "%" closes the part, opened or not.
            percents = ends > 0 && percents == 0 ? 2 : percents + 1;
            if (percents == 1 && k == 0) out.text += "%\n(Start_Copy_Original)\n";
            if (percents == 2) close();
            if (percents == 3) {
                out.refusal = k == 0 ? "ERROR=18\n" : "ERROR=28\n";
                return false;
            }
        } else if (ends > 0 && !Words(line).empty()) {
            out.refusal = "ERROR=64\n";
            return false;
        } else if (kind == Kind::EndWithMore) {
            out.refusal = "ERROR=55\n";
            return false;
        } else if (kind == Kind::Return) {
            out.refusal = "ERROR=67\n";
            return false;
        } else {
            out.text += line;
            if (line.back() != '\n') out.text += '\n';
            copied.push_back(line);
            if (SetsPositionFirst(copied)) {
                out.refusal = "ERROR=66\n";
                return false;
            }
        }
    }
    if (percents < 2) close();
    return true;
}

Linked Expected(const std::string& input, const std::string& copy, int count, const std::string& retract) {
    Linked out;
    if (AddPart(out, input, 0, retract) && (count == 0 || AddPart(out, copy, 1, retract))) out.text += "M30\n%\n";
    return out;
}

// The bytes as stored: every line break CR LF.
std::string Stored(const std::string& text) {
    std::string bytes;
    for (char c : text) {
        if (c == '\n') bytes += '\r';
        bytes += c;
    }
    return bytes;
}

bool BeginsWith(const std::string& s, const std::string& head) { return s.compare(0, head.size(), head) == 0; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 3) return 0;
    const uint8_t b = data[0];
    const char* tag = kTags[b & 3];
    const bool rapid = (b & 4) != 0;
    const Height& height = kHeights[(b >> 3) & 7];
    fuzz::SetValue(newradi_014, rapid ? 2 : 1);
    fuzz::SetText(newvifi_013, height.typed);
    const int count = (b >> 6) == 1 ? 0 : 1;
    const bool cancels = fuzz::Control(static_cast<uint8_t>(data[1] & ~3), tag, "").cancels;

    const std::string body = fuzz::Body(data, size, 3);
    const size_t split = body.size() * data[2] / 255;
    const std::string input = body.substr(0, split);
    const std::string copy = body.substr(split);
    const std::string copyPath = fuzz::WorkFile((std::string("1") + tag).c_str());
    const std::string linkedPath = fuzz::WorkFile(tag);

    fuzz::ClearFolder();
    fuzz::WriteFile(fuzz::InputPath(), input);
    fuzz::WriteFile(copyPath, copy);
    fuzz::SetText(newvifi_001, fuzz::InputPath().c_str());
    // The copies leave the progress dialog shown and the controls locked.
    newwork_000->setProperty("vis", WSCvariant(1));
    NgOpe();
    fuzz::TakeBoxCount();

    const int result = CombF(tag, count);
    const std::vector<std::string> boxes = fuzz::TakeBoxTexts();
    fuzz::EndRun();

    fuzz::Check(fuzz::ReadFile(fuzz::InputPath()) == input, "the input file was changed");
    fuzz::Check(fuzz::ReadFile(copyPath) == copy, "the copy file was changed");
    if (height.refusal) {
        fuzz::Check(result == -1 && boxes.size() == 1 && BeginsWith(boxes[0], height.refusal),
                    "a retract height that is no number or past the range was not refused in one box");
        fuzz::Check(!fuzz::Exists(linkedPath), "a refused retract height left a linked file");
        return 0;
    }
    const std::string retract = std::string(rapid ? "G90G00" : "G90G80") + "Z" + height.micrometres + "\n";
    const Linked expected = Expected(input, copy, count, retract);
    const std::string want = Stored(expected.text);
    if (result == 1) {
        fuzz::Check(expected.refusal.empty(), "a link that the rules refuse succeeded");
        fuzz::Check(boxes.empty(), "success with a message box");
        fuzz::Check(fuzz::ReadFile(linkedPath) == want, "the linked file differs from what the rules call for");
        return 0;
    }
    fuzz::Check(result == -1, "a result other than 1 or -1");
    fuzz::Check(boxes.size() == 1, "a failure without exactly one box");
    const bool cancelled = cancels && BeginsWith(boxes[0], "ERROR=29\n");
    fuzz::Check(cancelled || (!expected.refusal.empty() && BeginsWith(boxes[0], expected.refusal)),
                "a failure other than the refusal the rules call for");
    // A failed or cancelled link leaves no linked file, not even a part of one.
    fuzz::Check(!fuzz::Exists(linkedPath), "a failed link left a linked file");
    return 0;
}

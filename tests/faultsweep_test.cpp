// Every way a file-writing run of the main window can fail, swept over every
// move and copy procedure as the user starts them, from their buttons: a
// cancel at each progress point, a folder that cannot be written, a name
// taken by a folder, the input or a copy gone between two copies, and a
// really full disk. After each run the input is byte-identical, no work,
// copy or linked file is left that may not be (no partial one at all, since
// each gets its name only when complete), the boxes came in their order, the
// progress dialog is hidden and the five main controls are sensitive.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/qv.h"
#include "run_fixture.h"

namespace {

using Texts = std::vector<std::string>;
using Files = std::vector<std::string>;

std::string err(int number, const char* body) { return "ERROR=" + std::to_string(number) + "\n" + body; }

constexpr char kDone[] = "処理が終わりました。";
constexpr char kCancelled[] = "変換を中止しました。";
constexpr char kInterrupted[] = "処理が中断されました。";
constexpr char kLinkFailed[] = "結合処理に失敗しました。";
constexpr char kCannotCreate[] =
    "Quolvane以外の原因でファイルを作成できません。\n・他のソフトでファイルを開いていませんか？\n・ファイル作成権限はありますか？";
constexpr char kWriteFailed[] = "ファイルを最後まで書き込めませんでした。\n・ディスクの空き容量はありますか？";
constexpr char kNotFound[] = "NCファイルが見つかりません。";
constexpr char kLinkCannotRead[] = "NCファイルが読めません。\n";
constexpr char kCopyCannotRead[] = "コピー後のNCファイルが読めません。\n";

// One procedure: its button and page, its files and its ERROR numbers.
struct Proc {
    const char* name;
    int page;
    WSCindexForm* const* subForm;
    int subPage;
    WSCvbtn* const* button;
    const char* tag;  // of the work file (move), or of the copy files and the linked file (copy)
    int copies;       // 0 for a single-file procedure
    int cancelError, createError, failError;  // failError: the run's, or a failed copy's
    int linkFailError;                        // copy procedures only
};

constexpr int kCopies = 2;  // per parallel or rotation copy run; the mirror makes one

const Proc kProcs[] = {
    {"para_m", 0, &newinde_002, 0, &newvbtn_000, "pm", 0, 8, 9, 3, 0},
    {"revo_m", 1, &newinde_026, 0, &newvbtn_030, "rm", 0, 21, 20, 19, 0},
    {"symm_m", 2, &newinde_023, 0, &newvbtn_024, "sm", 0, 39, 38, 33, 0},
    {"unit", 3, &newinde_000, 0, &newvbtn_003, "uni", 0, 41, 40, 46, 0},
    {"figu", 3, &newinde_000, 1, &newvbtn_028, "fig", 0, 41, 40, 45, 0},
    {"para_c", 0, &newinde_002, 1, &newvbtn_002, "pc", kCopies, 8, 9, 6, 7},
    {"revo_c", 1, &newinde_026, 1, &newvbtn_053, "rc", kCopies, 21, 20, 31, 32},
    {"symm_c", 2, &newinde_023, 1, &newvbtn_025, "sc", 1, 39, 38, 36, 37},
};

std::string workName(const Proc& p) { return std::string("part_") + p.tag + ".ncd"; }
std::string copyName(const Proc& p, int k) { return "part_" + std::to_string(k) + p.tag + ".ncd"; }

// Known parameters on every page: one pitch along X and the rest as
// qtest::setPages gives them, two copies that are deleted after linking.
void setPages() {
    qtest::setPages("1");
    qtest::setText(newvifi_007, std::to_string(kCopies));
    qtest::setText(newvifi_035, std::to_string(kCopies));
    qtest::setText(newvifi_013, "50");
    newradi_014->setProperty("value", WSCvariant(2UL));
    newchec_026->setProperty("value", WSCvariant(1UL));
}

// One progress update as the run made it: its value, the transformation
// under way (counted by their first update, 0), and whether the linking had
// begun (the last copy's closing update, 100, has passed).
struct Update {
    unsigned short value;
    int run;
    bool linking;
};

struct Outcome {
    Texts boxes;
    Files files;
    std::map<std::string, std::string> contents;
    bool inputKept = false;
    bool dialogHidden = false;
    bool sensitive = false;
    std::vector<Update> updates;
};

// Called at every update with its index; true presses the dialog's cancel.
using Hook = std::function<bool(std::size_t index, const Update& update)>;

// Runs the procedure from its button on the input part.nc in folder, which
// the caller has written.
Outcome run(const Proc& p, const std::string& folder, const Hook& hook = {}) {
    const std::string input = folder + "/part.nc";
    const std::string before = qtest::readFile(input);
    setPages();
    qtest::setText(newvifi_001, input);

    Outcome out;
    qtest::Boxes boxes;
    int runs = 0;
    bool copiesDone = false;
    wstest::setProgressObserver([&](unsigned short value) {
        if (value == 0) ++runs;
        const Update u{value, runs, copiesDone};
        if (p.copies > 0 && runs == p.copies && value == 100) copiesDone = true;
        out.updates.push_back(u);
        return hook && hook(out.updates.size() - 1, u);
    });
    qtest::showPage(p.page, *p.subForm, p.subPage);
    wstest::click(*p.button);
    wstest::setProgressObserver(nullptr);

    out.boxes = boxes.texts();
    out.files = qtest::listDir(folder);
    for (const std::string& f : out.files) out.contents[f] = qtest::readFile(folder + "/" + f);
    out.inputKept = qtest::fileExists(input) && qtest::readFile(input) == before;
    out.dialogHidden = !qtest::dialogShown();
    out.sensitive = qtest::controlsSensitive();
    return out;
}

// Where an update stands: in transformation `copy` (1-based), or in part
// `part` of the linking; `last` marks the update that ends it.
struct Point {
    int copy = 0;
    int part = 0;
    bool last = false;
};

// The updates of a run that went through. Progress values within a part are
// read positions of an input under 100 bytes, so only the closing update of a
// transformation or of a link part reads 100.
std::vector<Point> pointsOf(const std::vector<Update>& updates) {
    std::vector<Point> points;
    int part = 1;
    for (std::size_t i = 0; i < updates.size(); ++i) {
        const Update& u = updates[i];
        Point pt;
        pt.last = u.value == 100;
        if (u.linking)
            pt.part = pt.last ? part++ : part;
        else
            pt.copy = u.run;
        points.push_back(pt);
    }
    return points;
}

void expectClosed(const Outcome& o) {
    EXPECT_TRUE(o.dialogHidden);
    EXPECT_TRUE(o.sensitive);
}

class FaultSweep : public ::testing::Test {
protected:
    void SetUp() override { OkOpe(); }

    // A fresh folder holding the input, named after the procedure.
    std::string folderWithInput(const Proc& p) {
        const std::string folder = dir.file(p.name) + "-" + std::to_string(++cases);
        EXPECT_EQ(mkdir(folder.c_str(), 0755), 0);
        qtest::writeFile(folder + "/part.nc", qtest::kPart);
        return folder;
    }
    // What a run that goes through gives.
    Outcome clean(const Proc& p) {
        Outcome o = run(p, folderWithInput(p));
        EXPECT_EQ(o.boxes, Texts{kDone}) << p.name;
        return o;
    }

    qtest::TempDir dir;
    int cases = 0;
};

// ---- Cancel -----------------------------------------------------------------

// A cancel is noticed at the next progress check of the same transformation
// or link part. At a transformation's closing update it is lost when another
// transformation follows (which shows the dialog again), noticed by the link
// after the last copy, and too late for a move, which is complete by then; at
// a link part's closing update it stops the next part, and the last part's
// comes too late.
TEST_F(FaultSweep, CancelAtEveryProgressPoint) {
    for (const Proc& p : kProcs) {
        SCOPED_TRACE(p.name);
        const Outcome done = clean(p);
        const std::vector<Point> points = pointsOf(done.updates);
        ASSERT_FALSE(points.empty());
        for (std::size_t i = 0; i < done.updates.size(); ++i) {
            if (!points[i].last) {
                ASSERT_LT(done.updates[i].value, 100) << "the sweep needs a smaller input";
            }
        }

        const int copies = p.copies ? p.copies : 1;
        for (std::size_t at = 0; at < points.size(); ++at) {
            SCOPED_TRACE("cancel at update " + std::to_string(at));
            const Point& pt = points[at];
            const bool transformationStops = pt.copy > 0 && !pt.last;
            const bool linkStops =
                (p.copies && pt.copy == copies && pt.last) || (pt.part > 0 && (!pt.last || pt.part < copies));

            // The work file, or the linked file, of an earlier run.
            const std::string folder = folderWithInput(p);
            qtest::writeFile(folder + "/" + workName(p), "earlier");
            const Outcome o = run(p, folder, [&](std::size_t i, const Update&) { return i == at; });
            EXPECT_TRUE(o.inputKept);
            expectClosed(o);
            if (transformationStops || linkStops) {
                if (transformationStops)
                    EXPECT_EQ(o.boxes, (Texts{err(p.cancelError, kCancelled), err(p.failError, kInterrupted)}));
                else
                    EXPECT_EQ(o.boxes, (Texts{err(29, kCancelled), err(p.linkFailError, kLinkFailed)}));
                // The partial file goes, the earlier one stays as it was; the
                // copies go, as chosen.
                EXPECT_EQ(o.files, (Files{"part.nc", workName(p)}));
                EXPECT_EQ(o.contents.at(workName(p)), "earlier");
            } else {
                EXPECT_EQ(o.boxes, Texts{kDone});
                EXPECT_EQ(o.contents, done.contents);
            }
        }
    }
}

// ---- Files that cannot be made ------------------------------------------------

// A tmpfs of a few hundred kilobytes mounted for one test, where the system
// lets the test mount (root in CI); unmounted with the object.
class SmallDisk {
public:
    explicit SmallDisk(const std::string& at) : at_(at) {
        if (mkdir(at.c_str(), 0755) != 0 && errno != EEXIST) return;
        mounted_ = mount("tmpfs", at.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, kOptions) == 0;
        if (!mounted_) why_ = std::strerror(errno);
    }
    ~SmallDisk() {
        if (mounted_) umount2(at_.c_str(), MNT_DETACH);
    }
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    bool mounted() const { return mounted_; }
    const std::string& why() const { return why_; }
    bool makeReadOnly() { return mount("tmpfs", at_.c_str(), "tmpfs", MS_REMOUNT | MS_RDONLY, kOptions) == 0; }

    // Fills the disk with a file of its own, leaving `leave` bytes (whole
    // pages) free; false when it could not.
    bool fill(unsigned long leave) {
        struct statvfs st;
        if (statvfs(at_.c_str(), &st) != 0) return false;
        const unsigned long page = st.f_frsize;
        const unsigned long free = st.f_bavail * st.f_frsize;
        const unsigned long keep = (leave + page - 1) / page * page;
        if (free < keep) return false;
        unsigned long left = free - keep;
        const int fd = open((at_ + "/filler").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (fd < 0) return false;
        const std::string chunk(page, 'x');
        while (left > 0) {
            const ssize_t n = write(fd, chunk.data(), std::min<unsigned long>(left, chunk.size()));
            if (n <= 0) break;
            left -= static_cast<unsigned long>(n);
        }
        close(fd);
        return left == 0 && statvfs(at_.c_str(), &st) == 0 && st.f_bavail * st.f_frsize == keep;
    }

private:
    static constexpr char kOptions[] = "size=256k";
    std::string at_;
    bool mounted_ = false;
    std::string why_;
};

// Without write permission on the input's folder no work file can be created.
// Root writes through permissions, so there the folder is a read-only tmpfs.
TEST_F(FaultSweep, AFolderThatCannotBeWrittenFailsEveryRun) {
    const std::string folder = dir.file("locked");
    SmallDisk disk(folder);
    qtest::writeFile(folder + "/part.nc", qtest::kPart);
    if (disk.mounted()) {
        ASSERT_TRUE(disk.makeReadOnly());
    } else {
        ASSERT_EQ(chmod(folder.c_str(), 0555), 0);
        const int probe = open((folder + "/probe").c_str(), O_WRONLY | O_CREAT, 0644);
        if (probe >= 0) {
            close(probe);
            unlink((folder + "/probe").c_str());
            chmod(folder.c_str(), 0755);
            GTEST_SKIP() << "permissions do not stop this user's writes, and a read-only tmpfs cannot be mounted ("
                         << disk.why() << ")";
        }
    }
    for (const Proc& p : kProcs) {
        SCOPED_TRACE(p.name);
        const Outcome o = run(p, folder);
        EXPECT_EQ(o.boxes, (Texts{err(p.createError, kCannotCreate), err(p.failError, kInterrupted)}));
        EXPECT_EQ(o.files, Files{"part.nc"});
        EXPECT_TRUE(o.inputKept);
        expectClosed(o);
        EXPECT_TRUE(o.updates.empty());  // the dialog was never set going
    }
    chmod(folder.c_str(), 0755);
}

// A folder (not empty, so nothing removes it) under the name of the work
// file, of copy 1, or of the linked file: that one file cannot be created.
TEST_F(FaultSweep, ANameTakenByAFolder) {
    for (const Proc& p : kProcs) {
        std::vector<std::string> takenNames{p.copies ? copyName(p, 1) : workName(p)};
        if (p.copies) takenNames.push_back(workName(p));
        for (const std::string& taken : takenNames) {
            SCOPED_TRACE(std::string(p.name) + " " + taken);
            const std::string folder = folderWithInput(p);
            ASSERT_EQ(mkdir((folder + "/" + taken).c_str(), 0755), 0);
            qtest::writeFile(folder + "/" + taken + "/keep", "");

            const Outcome o = run(p, folder);
            if (taken == workName(p) && p.copies)
                EXPECT_EQ(o.boxes, (Texts{err(2, kCannotCreate), err(p.linkFailError, kLinkFailed)}));
            else
                EXPECT_EQ(o.boxes, (Texts{err(p.createError, kCannotCreate), err(p.failError, kInterrupted)}));
            EXPECT_EQ(o.files, (Files{"part.nc", taken}));
            EXPECT_TRUE(o.inputKept);
            expectClosed(o);
        }
    }
}

// ---- Files that go away ---------------------------------------------------------

TEST_F(FaultSweep, InputOrCopyGoneBetweenCopies) {
    for (const Proc& p : kProcs) {
        if (!p.copies) continue;
        SCOPED_TRACE(p.name);
        const std::vector<Point> points = pointsOf(clean(p).updates);
        // The closing update of copy k: the copy is written, the next step not
        // begun (the copy gets its name just after this update).
        auto afterCopy = [&](int k) {
            for (std::size_t i = 0; i < points.size(); ++i)
                if (points[i].copy == k && points[i].last) return i;
            ADD_FAILURE() << "no closing update of copy " << k;
            return points.size();
        };
        struct Row {
            const char* what;
            int afterCopy;
            std::string removed;
            Texts boxes;
            Files files;
        };
        std::vector<Row> rows{
            // The link cannot open the input: no linked file, the copies deleted as chosen.
            {"input gone before the link", p.copies, "part.nc",
             {err(15, kLinkCannotRead), err(p.linkFailError, kLinkFailed)}, {}},
        };
        if (p.copies > 1) {
            // The link stops at the missing copy; what it wrote goes.
            rows.push_back({"copy 1 gone before the link", p.copies, copyName(p, 1),
                            {err(11, kNotFound), err(1, kCopyCannotRead), err(p.linkFailError, kLinkFailed)},
                            {"part.nc"}});
            // Copy 2 cannot open the input: the copies made are removed, nothing linked.
            rows.push_back({"input gone between copies 1 and 2", 1, "part.nc",
                            {err(11, kNotFound), err(p.failError, kInterrupted)}, {}});
        }
        for (const Row& row : rows) {
            SCOPED_TRACE(row.what);
            const std::string folder = folderWithInput(p);
            const std::size_t at = afterCopy(row.afterCopy);
            const Outcome o = run(p, folder, [&](std::size_t i, const Update&) {
                if (i == at) {
                    EXPECT_EQ(unlink((folder + "/" + row.removed).c_str()), 0);
                }
                return false;
            });
            EXPECT_EQ(o.boxes, row.boxes);
            EXPECT_EQ(o.files, row.files);
            if (row.removed != "part.nc") {
                EXPECT_TRUE(o.inputKept);
            }
            expectClosed(o);
        }
    }
}

// ---- A full disk ----------------------------------------------------------------

// The disk fills up while a work file or the linked file is being written:
// the write error is reported, the partial work or linked file removed, and
// the run ends with its own failure text.
TEST_F(FaultSweep, AFullDisk) {
    {
        SmallDisk probe(dir.file("probe"));
        if (!probe.mounted())
            GTEST_SKIP() << "a small tmpfs cannot be mounted here (" << probe.why()
                         << "); the full-disk sweep runs where tests may mount (root in CI)";
    }
    for (const Proc& p : kProcs) {
        SCOPED_TRACE(p.name);
        const Outcome done = clean(p);
        const std::vector<Point> points = pointsOf(done.updates);
        const int lastCopy = p.copies ? p.copies : 1;
        std::size_t lastStart = 0;  // the first update of the last transformation
        for (std::size_t i = 0; i < points.size(); ++i)
            if (points[i].copy == lastCopy && done.updates[i].value == 0) lastStart = i;

        struct Row {
            const char* what;
            std::size_t at;          // the update at which the disk fills
            unsigned long leave;     // bytes left free then
            bool link;               // the linking is what fails
        };
        std::vector<Row> rows{{"full from the first work file on", 0, 0, false}};
        // Room is left for the last copy (one page: it is under 100 bytes), none for the link.
        if (p.copies) rows.push_back({"full once the last copy is written", lastStart, 1, true});
        for (const Row& row : rows) {
            SCOPED_TRACE(row.what);
            SmallDisk disk(dir.file(std::string("disk-") + p.name + "-" + std::to_string(++cases)));
            ASSERT_TRUE(disk.mounted());
            const std::string folder = dir.file(std::string("disk-") + p.name + "-" + std::to_string(cases)) + "/nc";
            ASSERT_EQ(mkdir(folder.c_str(), 0755), 0);
            qtest::writeFile(folder + "/part.nc", qtest::kPart);
            bool filled = false;
            const Outcome o = run(p, folder, [&](std::size_t i, const Update&) {
                if (i == row.at) filled = disk.fill(row.leave);
                return false;
            });
            ASSERT_TRUE(filled);
            if (row.link)
                EXPECT_EQ(o.boxes, (Texts{err(47, kWriteFailed), err(p.linkFailError, kLinkFailed)}));
            else
                EXPECT_EQ(o.boxes, (Texts{err(47, kWriteFailed), err(p.failError, kInterrupted)}));
            EXPECT_EQ(o.files, Files{"part.nc"});
            EXPECT_TRUE(o.inputKept);
            expectClosed(o);
        }
    }
}

}  // namespace

#include "ui/copy.h"

#include <cstdio>

#include "core/qv.h"
#include "ui/move.h"
#include "ui/newwin000.h"

namespace {

constexpr int kMostCopies = 9999;
constexpr int kCopiesToAskAbout = 999;

bool DeleteChoice() { return newchec_026->getProperty("value").toULong() == 1; }

}  // namespace

void RunCopy(const CopyRow& row) {
    if (!BeginRun()) return;
    // A count that is no whole number of copies would run as none and link
    // the input alone, over an earlier run's linked file.
    double count = 1;
    if (row.countField && !FieldNumber(*row.countField, kTitleCount, FieldRule::Count, &count)) {
        EndRun(row.copyFailedError, kBodyInterrupted);
        return;
    }
    const int n = count > kMostCopies ? kMostCopies + 1 : static_cast<int>(count);
    const bool deleteCopies = DeleteChoice();

    if (n > kMostCopies) {
        MBoxError(row.tooManyError, "10000回以上は危険です・・・");
        FinishRun();
        return;
    }
    if (n > kCopiesToAskAbout) {
        char question[64];
        std::snprintf(question, sizeof question, "ERROR=%d\n本当に%d回もコピーしますか？", row.askError, n);
        if (!MBoxYN(question)) {
            FinishRun();
            return;
        }
    }

    // The link's retract height is checked before any copy is made, so that
    // a refusal leaves every file as it was.
    long retract;
    if (!RetractHeight(&retract)) {
        EndRun(row.copyFailedError, kBodyInterrupted);
        return;
    }

    for (int i = 0; i < n; ++i) {
        if (row.copy(i) < 0) {
            // A run with a copy missing is of no use: the copies it made go
            // whatever the choice. Copy files of the higher numbers are an
            // earlier run's output and stay.
            DelCF(i, row.tag);
            EndRun(row.copyFailedError, kBodyInterrupted);
            return;
        }
    }

    const int linked = CombF(row.tag, n);
    if (deleteCopies) DelCF(n, row.tag);
    EndRun(linked < 0 ? row.linkFailedError : 0, kBodyLinkFailed);
}

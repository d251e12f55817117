// "開く" and "NCファイルを開く(O)": the file dialog, starting in the folder of the
// current path, puts the chosen file's full path into the path field.
#include <string>

#include "core/qv.h"
#include "ui/newwin000.h"
#include "ui/procs.h"

namespace {

// The path field holds at most this many bytes. A longer path is replaced by
// the notice, never cut: a cut path would name another file.
constexpr long kLongestPath = 255;

// A file whose path Shift-JIS cannot hold is refused and the path field
// keeps its text: a path with a character put in another's place would name
// another file, or none.
constexpr int kErrPathNotSjis = 52;
constexpr char kBodyPathNotSjis[] =
    "ファイルパスに使えない文字があります。\n・Shift-JISにない文字がファイル名やフォルダ名に入っていませんか？";

// The text up to the last "/" or "\" of the path; the whole text when none
// stands after its first byte.
std::string StartingFolder(std::string path) {
    for (std::size_t i = path.size(); i-- > 1;) {
        if (path[i] == '/' || path[i] == '\\') {
            path.resize(i);
            break;
        }
    }
    return path;
}

const WSCfunctionRegister op("ncopen", ncopen);

}  // namespace

void ncopen(WSCbase*) {
    NgOpe();
    newfile_001->setProperty("dirName", StartingFolder(newvifi_001->getProperty("labelString").toString()));
    if (newfile_001->popup() == 1) {
        const WSCstring chosen = newfile_001->getFileName();
        if (!newfile_001->fileNameHeld())
            MBoxError(kErrPathNotSjis, kBodyPathNotSjis);
        else
            newvifi_001->setProperty("labelString", chosen.getBytes() > kLongestPath
                                                        ? "ERROR=25\nファイルパスが長すぎます"
                                                        : chosen.getString());
    }
    OkOpe();
}

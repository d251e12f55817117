// Shared part of the fuzz targets: the real application started once on Qt's
// offscreen platform in a fresh working folder, message boxes answered and
// counted, and the checks that every run must pass whatever its input.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class WSCbase;

namespace fuzz {

// Starts the application (once per process; the harness's
// LLVMFuzzerInitialize calls it for every target) in a new working folder
// that holds the shipped default.ini, with every message box answered. Takes
// libFuzzer's arguments, whose relative paths it makes absolute.
void Start(int* argc, char*** argv);
// The working folder and the NC input file in it.
const std::string& Folder();
const std::string& InputPath();

// The bytes after the header, as a byte string.
std::string Body(const uint8_t* data, size_t size, size_t header);

void WriteFile(const std::string& path, const std::string& bytes);
std::string ReadFile(const std::string& path);
bool Exists(const std::string& path);
// Removes every file of the working folder but default.ini.
void ClearFolder();

void SetText(WSCbase* w, const char* text);
void SetValue(WSCbase* w, long value);

// Message boxes shown since the last call: their number, or their texts.
int TakeBoxCount();
std::vector<std::string> TakeBoxTexts();
// Yes/No boxes are answered No, or Yes while this is set.
void AnswerYes(bool yes);
// Presses the progress dialog's cancel button at its n-th update from now
// (1 is the next one); 0 never.
void CancelAtUpdate(int n);

// The second header byte of the NC targets: bits 0-1 the mode (0 move mode,
// 1 to 3 copy mode with copy index 0 to 2), bits 2-4 the progress update at
// which cancel is pressed (0 never).
struct RunControl {
    int index;
    int mode;
    std::string tag;  // of the work file
    bool cancels;
};
RunControl Control(uint8_t byte, const char* moveTag, const char* copyLetters);

// Work-file name that the frame derives from the input path and a tag.
std::string WorkFile(const char* tag);
// Unlocks the controls, as the procedures do, and stops any pending cancel.
// The progress dialog stays as the run left it: hiding and showing it for
// every input would cost more than the run.
void EndRun();
bool ControlsSensitive();

// A broken promise: prints it and aborts, so that libFuzzer keeps the input.
[[noreturn]] void Fail(const char* what);
inline void Check(bool ok, const char* what) {
    if (!ok) Fail(what);
}

// The common run of one transformation (the frame's promises): the input
// file holds body, run() is called with the controls as a user leaves them,
// and afterwards: the input is byte-identical; result 1 leaves the work file
// and no box; result -1 leaves no work file, exactly one box and the controls
// sensitive. Gives the work file's bytes after a success.
std::optional<std::string> CheckTransformation(const std::string& body, const char* tag,
                                               const std::function<int()>& run);

// A transformation that undoes itself after `times` runs (a mirror twice, a
// quarter turn four times, a change of nothing once) must come back to what
// it wrote. Its first output is in whole micrometres, so exact from then on.
// A transformation that rewrites words in place (the shift, the scale
// change) must do so in the first round of `times` runs. One that writes its
// lines anew (the rotation, the mirror) may take a round or two to settle
// its form (it writes a pending motion code again after a line that holds
// only such a code, and moves other G codes in front of the motion code), so
// rounds are repeated, up to `rounds`, until one gives back its own input
// byte for byte; a transformation that changes the program in every round
// never gets there. Runs that are refused (a value pushed out of range)
// prove nothing.
void CheckCycle(const std::string& first, const char* tag, const std::function<int()>& run, int times, int rounds,
                const char* what);

}  // namespace fuzz

// The settings reader on an arbitrary settings file.
#include "fuzz/harness.h"
#include "ui/settings.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    fuzz::Start(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::string path = fuzz::Folder() + "/fuzz.ini";
    fuzz::WriteFile(path, fuzz::Body(data, size, 0));
    fuzz::TakeBoxCount();
    const int result = ReadIni("fuzz.ini");
    // A read never brings a value that the length test refuses.
    fuzz::Check(result == 1, "a readable settings file was not read to its end");
    fuzz::Check(fuzz::TakeBoxCount() == 0, "reading a settings file showed a box");
    return 0;
}

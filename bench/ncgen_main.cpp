// ncgen FILE MEGABYTES [SEED]: writes a realistic NC program of that size.
#include <cstdio>
#include <cstdlib>

#include "ncgen.h"

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: ncgen FILE MEGABYTES [SEED]\n");
        return 2;
    }
    const double mb = std::atof(argv[2]);
    const unsigned seed = argc > 3 ? static_cast<unsigned>(std::strtoul(argv[3], nullptr, 10)) : 1;
    if (!GenerateNc(argv[1], static_cast<long long>(mb * 1e6), seed)) {
        std::perror(argv[1]);
        return 1;
    }
    return 0;
}

// TEMPORARY during development: procedures whose units have not landed yet.
// Each unit that lands deletes its line here; this file goes once it is empty.
#include "ui/procs.h"
#include "calc/calcprocs.h"

void runcal(WSCbase*) {}
void excal(WSCbase*) {}
void in47(WSCbase*) {}
void out47(WSCbase*) {}
void ca0(WSCbase*) {}
void ca1(WSCbase*) {}
void ca2(WSCbase*) {}
void ca3(WSCbase*) {}
void ca4(WSCbase*) {}
void ca5(WSCbase*) {}
void ca6(WSCbase*) {}
void ca7(WSCbase*) {}
void ca8(WSCbase*) {}
void ca9(WSCbase*) {}
void cap(WSCbase*) {}
void cam(WSCbase*) {}
void cab(WSCbase*) {}
void cad(WSCbase*) {}
void calb(WSCbase*) {}
void carb(WSCbase*) {}
void cade(WSCbase*) {}
void caac(WSCbase*) {}
void cad3(WSCbase*) {}
void cadot(WSCbase*) {}
void cacopy(WSCbase*) {}
void cae(WSCbase*) {}
void k_calc(WSCbase*) {}

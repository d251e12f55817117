// TEMPORARY during development: procedures whose units have not landed yet.
// Each unit that lands deletes its line here; this file goes once it is empty.
#include "ui/procs.h"
#include "calc/calcprocs.h"


// Process entry: hands over to the toolkit, which runs the start-up queue,
// the initialize procedures and the event loop.
#include "platform/wsapp.h"

int main(int argc, char** argv) { return _win_main(argc, argv); }

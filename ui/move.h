// Shared body of the single-file procedures (move of the shift, rotation and
// mirror; unit and scale change) and the closing step of every move and copy
// run.
#pragma once

// Closing of a move or copy run, in this order: the closing box (the done
// text, or "ERROR=failNumber\n" + failBody when failNumber is not 0), the
// progress dialog hidden, the run finished and the main controls unlocked.
void EndRun(int failNumber = 0, const char* failBody = nullptr);

// Runs one core call that writes one work file, then closes the run with
// "ERROR=failNumber\n" and the interrupted text when the call failed. Does
// nothing while another run is active.
void RunMove(int (*call)(), int failNumber);

// Shared body of the copy procedures: N numbered copy files, then one linked
// file of the input and the copies.
#pragma once

class WSCvifield;

struct CopyRow {
    WSCvifield* const* countField;  // the page's copy count; null: always one copy
    int (*copy)(int index);         // writes copy index + 1 in copy mode
    const char* tag;                // of the copy files and the linked file
    int tooManyError;               // ERROR numbers: more than 9999 copies,
    int askError;                   //   the question before more than 999,
    int copyFailedError;            //   a copy failed,
    int linkFailedError;            //   the link failed
};

// The whole copy run, from the count's checks to the closing box; does
// nothing while another run is active.
void RunCopy(const CopyRow& row);

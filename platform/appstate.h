// Application-wide state of the toolkit layer shared by its units.
#pragma once

#include <QFont>
#include <functional>

#include "platform/testing.h"
#include "platform/wsbase.h"

namespace ws {

void setMouseStatus(long status);
// Font number n of the loaded font table; the application font when unknown.
QFont fontNumber(long n);

// Test seams (empty unless a test set them).
wstest::PropertyObserver& propertyObserver();
wstest::BoxResponder& boxResponder();
wstest::ProgressObserver& progressObserver();
wstest::FileDialogResponder& fileDialogResponder();

// Creates the application and runs the start-up queue and the initialize
// procedures; shared by _win_main and the tests' start.
void startUp(int& argc, char** argv);

}  // namespace ws

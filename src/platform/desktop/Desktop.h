#pragma once

namespace cardora {

/// Opens the window that plays the phone, calls `launch`, and runs frames until the game ends.
/// Returns the program's exit code.
int runOnDesktop(int argc, char** argv, void (*launch)());

} // namespace cardora

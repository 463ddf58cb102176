// For tests that draw through a GL context: keeps the loaded Mesa drivers mapped after
// the context goes, since what they keep for the process's life would look leaked to
// the leak check at exit once they were unloaded.
#pragma once

void PinGlDrivers();

// An empty record that the demo player controller holds.
#pragma once

struct Boundary {};

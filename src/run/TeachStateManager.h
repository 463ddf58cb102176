// The teaching state of the first runs; its states join with the run.
#pragma once

class TeachStateManager {};

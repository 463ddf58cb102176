// The hub state (view, party state, open pop-up); its states join with the hub.
#pragma once

class EduStateManager {};

// Where a bull that hit the queue flies off to.
#pragma once

enum class BullFlyState { NotFly, FlyBack, FlyLeft, FlyRight };

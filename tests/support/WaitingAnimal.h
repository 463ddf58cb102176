// Puts an animal on the run's track for the leader to catch, as a course cage would: a free
// unfound one while the run still has one, else a found one kept until the leader reaches it.
// Run-scene tests and benchmarks that need a longer queue place their animals with it.
#pragma once

#include <glm/vec3.hpp>

void PlaceWaitingAnimal(const glm::vec3& at);

// The run's components and animator state behaviours that scene, prefab and controller
// files name: registered by the game's boot before any content loads.
#pragma once

void RegisterRunComponents();

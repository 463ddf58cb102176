// The game's logo over the start island of the hub, made when the hub driver starts and
// ticked every frame while the hub runs. Its placement and language variants come with
// the hub's world.
#pragma once

#include "hub/EduLogoConfig.h"

class EduLogoManager {
public:
    explicit EduLogoManager(const EduLogoConfig& config) : m_config(config) {}

    void Update() {}

private:
    EduLogoConfig m_config;
};

// The base of the queue's buffs, built from their configuration by the class factory.
#pragma once

#include "frame/config/CharacterBuffConfig.h"

class CharacterBuff {
public:
    explicit CharacterBuff(const CharacterBuffElementConfig& config) : m_config(config) {}
    virtual ~CharacterBuff() = default;

protected:
    CharacterBuffElementConfig m_config;
};

// One value slot of a dynamic label: its kind and the last value a screen stored in it.
// The label reads the value of the slot's kind when it rebuilds its text.
#pragma once

#include "frame/types/UiStaticLabelTextType.h"
#include "ui/UiDynamicLabelTextType.h"

#include <string>
#include <string_view>

class UiDynamicLabelTextElement {
public:
    explicit UiDynamicLabelTextElement(UiDynamicLabelTextType type) : Type(type) {}

    void UpdateValue(int value) { m_intValue = value; }
    void UpdateValue(float value) { m_floatValue = value; }
    // Keeps a copy; a text no longer than the last one allocates nothing.
    void UpdateValue(std::string_view value) { m_stringValue = value; }
    void UpdateValue(UiStaticLabelTextType value) { m_staticLabelTypeValue = value; }

    int GetIntValue() const { return m_intValue; }
    float GetFloatValue() const { return m_floatValue; }
    const std::string& GetStringValue() const { return m_stringValue; }
    UiStaticLabelTextType GetStaticTypeValue() const { return m_staticLabelTypeValue; }

    UiDynamicLabelTextType Type;

private:
    int m_intValue = 0;
    float m_floatValue = 0.0f;
    std::string m_stringValue;
    UiStaticLabelTextType m_staticLabelTypeValue = UiStaticLabelTextType::Null;
};

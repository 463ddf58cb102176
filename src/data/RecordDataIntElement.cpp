/*
 * Keeps one integer, with SetValue as the path for changes: it applies the bounds, refreshes the
 * text cache and sets the changed mark. Init and Reset assign the value directly instead. Unlike
 * the list element, it has a text cache only when the configuration asks for one, and keeps it up
 * to date at each change.
 */
#include "data/RecordDataIntElement.h"

#include "data/SecurityPlayerPrefs.h"
#include "data/StoredValue.h"

#include <algorithm>
#include <limits>

RecordDataIntElement::RecordDataIntElement(const RecordDataConfigElement& element)
    : RecordDataElement(element), m_initValue(element.ElementInitValue), m_maxValue(element.ElementMaxValue),
      m_minValue(element.ElementMinValue) {
    if (m_hasStringCache) {
        m_stringValue = std::make_unique<SpeedString>(element.ElementMaxLength);
    }
    Init();
}

void RecordDataIntElement::SetValue(int value) {
    m_value = value;
    if (m_hasUpperBound) {
        m_value = std::min(m_value, m_maxValue);
    }
    if (m_hasLowerBound) {
        m_value = std::max(m_value, m_minValue);
    }
    RefreshStringCache();
    m_valueChanged = true;
}

void RecordDataIntElement::AddValue(int addValue) {
    // The saturated sum goes through SetValue, so 2147483640 + 10 arrives there as 2147483647 and
    // is then held to the configured maximum, if one is set.
    SetValue(SaturatingAdd(m_value, addValue));
}

const std::string& RecordDataIntElement::GetStringValue() {
    return m_stringValue ? m_stringValue->GetString() : NoStringCache();
}

void RecordDataIntElement::Save() {
    if (NeedPersisted && m_valueChanged) {
        SecurityPlayerPrefs::SetInt(ValueName, m_value);
    }
    m_valueChanged = false;
}

void RecordDataIntElement::Init() {
    // A missing bound becomes the limit of int, so no stored integer is rejected on that side.
    const int min = m_hasLowerBound ? m_minValue : std::numeric_limits<int>::min();
    const int max = m_hasUpperBound ? m_maxValue : std::numeric_limits<int>::max();
    m_value = NeedPersisted ? StoredValue::GetInt(ValueName, m_initValue, min, max) : m_initValue;
    RefreshStringCache();
}

void RecordDataIntElement::Reset() {
    m_value = m_initValue;
    if (NeedPersisted) {
        SecurityPlayerPrefs::SetInt(ValueName, m_value);
    }
    RefreshStringCache();
    m_valueChanged = false;
}

void RecordDataIntElement::RefreshStringCache() {
    if (m_stringValue) {
        // The old digits have to go first, since Append adds to the text.
        m_stringValue->Clear();
        m_stringValue->Append(m_value);
    }
}

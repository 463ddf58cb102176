// A run-record slot holding one integer (a total, a best or a current-run count) with
// optional bounds and an optional decimal text cache for labels. Created from its
// configuration row for RecordData; the run statistics, the hub and the screens use it.
#pragma once

#include "data/RecordDataElement.h"

class RecordDataIntElement final : public RecordDataElement {
public:
    explicit RecordDataIntElement(const RecordDataConfigElement& element);

    int Value() const { return m_value; }
    // Clamps to the upper, then to the lower bound, each when set; marks the value changed.
    void SetValue(int value);
    // Value + addValue without overflow, then as SetValue.
    void AddValue(int addValue);

    const std::string& GetStringValue() override;
    void Save() override;
    // A stored value of another kind or outside the bounds is damaged: it reads as the
    // initial value, with one log line.
    void Init() override;
    void Reset() override;

private:
    void RefreshStringCache();

    int m_initValue;
    int m_maxValue;
    int m_minValue;
    int m_value = 0;
};

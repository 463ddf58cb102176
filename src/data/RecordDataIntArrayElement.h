// A run-record slot holding a fixed-length integer list (per island, per character type,
// per queue length, per obstacle...), with per-entry bounds; a persisted list is stored
// as its entries joined by ",". Created from its configuration row for RecordData.
#pragma once

#include "data/RecordDataElement.h"

#include <vector>

class RecordDataIntArrayElement final : public RecordDataElement {
public:
    static constexpr int MinIndex = -3;
    static constexpr int MaxIndex = -2;
    static constexpr int SumIndex = -1;

    explicit RecordDataIntArrayElement(const RecordDataConfigElement& element);

    // An entry; −1 the sum, −2 the largest, −3 the smallest (see the number queries). An
    // index past the end logs and gives the initial value; one below −3 throws.
    int GetValue(int index) const;
    // Entry += addValue (or = value), clamped to the upper, then the lower bound. An index
    // past the end logs and changes nothing; a negative one throws. Both mark the list changed.
    void AddValue(int index, int addValue);
    void SetValue(int index, int value);

    // The sum of the entries, saturated to the int range.
    int GetSumNumber() const;
    // The largest of ElementMinValue and every entry.
    int GetMaxNumber() const;
    // The smallest of ElementMinValue and every entry, so never above ElementMinValue.
    int GetMinNumber() const;

    // Builds the stored text of a persisted list.
    void SerializeData();
    // Entries from the stored text; missing parts take the initial value. A damaged text,
    // more parts than entries or a part outside the bounds reads as all initial values
    // with one log line.
    void DeserializeData();

    const std::string& GetStringValue() override;
    // A non-persisted list keeps its changed mark.
    void Save() override;
    void Init() override;
    void Reset() override;

private:
    int Clamp(int value) const;
    // Whether a write index names an entry; a negative one throws.
    bool HasEntry(int index) const;

    std::vector<int> m_valueArray;
    int m_elementInitValue;
    int m_elementMaxValue;
    int m_elementMinValue;
    int m_elementNum;
    int m_elementLength;
};

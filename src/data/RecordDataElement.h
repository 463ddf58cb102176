// One slot of the run records, built from its configuration row: an integer (value type
// 0, RecordDataIntElement) or an integer list (value type 1, RecordDataIntArrayElement).
// RecordData owns the elements; mission goals and item colliders reach them through it.
#pragma once

#include "data/RecordDataValueType.h"
#include "frame/SpeedString.h"
#include "frame/types/RecordDataType.h"

#include <cstdint>
#include <memory>
#include <string>

// One row of the run-record configuration.
struct RecordDataConfigElement {
    // A RecordDataValueType value.
    int ValueType = 0;
    // A RecordDataType name; also the store key of a persisted element.
    std::string ValueName;
    bool NeedPersisted = false;
    bool HasLowerBound = false;
    bool HasUpperBound = false;
    bool HasStringCache = false;
    int ElementInitValue = 0;
    int ElementMaxValue = 0;
    int ElementMinValue = 0;
    // The longest decimal text expected for one value.
    int ElementMaxLength = 11;
    // The length of a list.
    int ElementNum = 0;
};

class RecordDataElement {
public:
    // Looks up the slot by the row's name; a name that is no RecordDataType is a
    // configuration error (std::out_of_range).
    explicit RecordDataElement(const RecordDataConfigElement& element);
    virtual ~RecordDataElement() = default;
    RecordDataElement(const RecordDataElement&) = delete;
    RecordDataElement& operator=(const RecordDataElement&) = delete;

    // The value as decimal text; an element without a text cache logs and gives "".
    virtual const std::string& GetStringValue() = 0;
    // Writes the value when it is persisted and changed since the last save.
    virtual void Save() = 0;
    // The stored value of a persisted element, else the initial value.
    virtual void Init() = 0;
    // Back to the initial value; a persisted element writes it at once.
    virtual void Reset() = 0;

    std::string ValueName;
    RecordDataValueType ValueType;
    RecordDataType DataType;
    bool NeedPersisted;

protected:
    // Sums in 64 bits and saturates to the int range, so counters stop at their limits.
    static int SaturatingAdd(int value, int addValue);
    static int SaturateToInt(std::int64_t value);
    const std::string& NoStringCache() const;

    bool m_hasLowerBound;
    bool m_hasUpperBound;
    bool m_valueChanged = false;
    bool m_hasStringCache;
    std::unique_ptr<SpeedString> m_stringValue;
};

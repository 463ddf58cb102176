/*
 * Keeps a fixed number of integers in memory and, for a persisted list, turns them into
 * comma-separated text and back. Init picks the source of the entries: the stored text when its
 * key exists, else the initial value. AddValue and SetValue change entries within the bounds and
 * set the changed mark, which Save tests before it writes. The text buffer exists only for
 * persisted lists, and it is rebuilt from the entries when it is needed rather than after each
 * change.
 */
#include "data/RecordDataIntArrayElement.h"

#include "data/SecurityPlayerPrefs.h"
#include "data/StoredValue.h"
#include "engine/platform/Log.h"

#include <algorithm>
#include <numeric>
#include <stdexcept>

namespace {

// The longest decimal text of an int, sign included: the stored text never loses digits,
// whatever length the configuration expects.
constexpr int LongestIntText = 11;

} // namespace

RecordDataIntArrayElement::RecordDataIntArrayElement(const RecordDataConfigElement& element)
    : RecordDataElement(element), m_elementInitValue(element.ElementInitValue),
      m_elementMaxValue(element.ElementMaxValue), m_elementMinValue(element.ElementMinValue),
      m_elementNum(std::max(0, element.ElementNum)), m_elementLength(element.ElementMaxLength) {
    m_valueArray.resize(static_cast<std::size_t>(m_elementNum), m_elementInitValue);
    if (NeedPersisted) {
        // Room for each entry and its comma: with a configured length of 4 the larger 11 is used,
        // so 5 entries reserve 5 * 12 = 60 characters.
        const int length = std::max(m_elementLength, LongestIntText);
        m_stringValue = std::make_unique<SpeedString>(length);
        m_stringValue->StringBase.reserve(static_cast<std::size_t>(m_elementNum * (length + 1)));
    }
    Init();
}

int RecordDataIntArrayElement::GetValue(int index) const {
    switch (index) {
    case MinIndex:
        return GetMinNumber();
    case MaxIndex:
        return GetMaxNumber();
    case SumIndex:
        return GetSumNumber();
    default:
        break;
    }
    // The switch has taken −3 to −1, so a negative index that gets here is below −3.
    if (index < MinIndex) {
        throw std::out_of_range(ValueName + ": no list query " + std::to_string(index));
    }
    if (index >= m_elementNum) {
        engine::Log::Warning(ValueName + " get value out of index");
        return m_elementInitValue;
    }
    return m_valueArray[static_cast<std::size_t>(index)];
}

void RecordDataIntArrayElement::AddValue(int index, int addValue) {
    if (HasEntry(index)) {
        int& entry = m_valueArray[static_cast<std::size_t>(index)];
        // Saturating first matters because a wrapped sum could pass the bounds as a wrong number.
        entry = Clamp(SaturatingAdd(entry, addValue));
    } else {
        engine::Log::Warning(std::to_string(index) + "/" + ValueName + " add value out of index");
    }
    m_valueChanged = true;
}

void RecordDataIntArrayElement::SetValue(int index, int value) {
    if (HasEntry(index)) {
        m_valueArray[static_cast<std::size_t>(index)] = Clamp(value);
    } else {
        engine::Log::Warning(ValueName + " set value out of index");
    }
    m_valueChanged = true;
}

int RecordDataIntArrayElement::GetSumNumber() const {
    // The std::int64_t start value makes the whole sum 64-bit: two entries of 2000000000 add up to
    // 4000000000 and return 2147483647.
    return SaturateToInt(std::accumulate(m_valueArray.begin(), m_valueArray.end(), std::int64_t{0}));
}

int RecordDataIntArrayElement::GetMaxNumber() const {
    int largest = m_elementMinValue;
    for (const int entry : m_valueArray) {
        largest = std::max(largest, entry);
    }
    return largest;
}

int RecordDataIntArrayElement::GetMinNumber() const {
    int smallest = m_elementMinValue;
    for (const int entry : m_valueArray) {
        smallest = std::min(smallest, entry);
    }
    return smallest;
}

void RecordDataIntArrayElement::SerializeData() {
    if (!m_stringValue) {
        return;
    }
    m_stringValue->Clear();
    for (std::size_t i = 0; i < m_valueArray.size(); ++i) {
        if (i > 0) {
            m_stringValue->Append(",");
        }
        m_stringValue->Append(m_valueArray[i]);
    }
}

void RecordDataIntArrayElement::DeserializeData() {
    std::vector<int> stored = StoredValue::GetIntList(ValueName, {});
    // Clamp leaves a value within the bounds as it is, so a changed result marks one outside them.
    const bool outside =
        std::any_of(stored.begin(), stored.end(), [this](int value) { return Clamp(value) != value; });
    if (stored.size() > m_valueArray.size() || outside) {
        StoredValue::LogDamaged(ValueName, SecurityPlayerPrefs::GetString(ValueName));
        stored.clear();
    }
    for (std::size_t i = 0; i < m_valueArray.size(); ++i) {
        // A shorter text is not damage: "5,8" read into four entries with initial value 0 gives 5,
        // 8, 0, 0.
        m_valueArray[i] = i < stored.size() ? stored[i] : m_elementInitValue;
    }
    SerializeData();
}

const std::string& RecordDataIntArrayElement::GetStringValue() {
    if (!m_stringValue) {
        return NoStringCache();
    }
    // The setters do not touch the buffer, so it has to be refreshed before it is handed out.
    SerializeData();
    return m_stringValue->GetString();
}

void RecordDataIntArrayElement::Save() {
    if (NeedPersisted && m_valueChanged) {
        SerializeData();
        SecurityPlayerPrefs::SetString(ValueName, m_stringValue->GetString());
        m_valueChanged = false;
    }
}

void RecordDataIntArrayElement::Init() {
    if (NeedPersisted && SecurityPlayerPrefs::HasKey(ValueName)) {
        DeserializeData();
        return;
    }
    std::fill(m_valueArray.begin(), m_valueArray.end(), m_elementInitValue);
    SerializeData();
}

void RecordDataIntArrayElement::Reset() {
    if (NeedPersisted) {
        // The store is written before Init below, which reads the key back; otherwise the old
        // entries would return.
        std::fill(m_valueArray.begin(), m_valueArray.end(), m_elementInitValue);
        SerializeData();
        SecurityPlayerPrefs::SetString(ValueName, m_stringValue->GetString());
        m_valueChanged = false;
    }
    Init();
}

int RecordDataIntArrayElement::Clamp(int value) const {
    // The lower bound is applied last and wins if the two cross: with maximum 5 and minimum 10, 7
    // becomes 5 and then 10.
    if (m_hasUpperBound) {
        value = std::min(value, m_elementMaxValue);
    }
    if (m_hasLowerBound) {
        value = std::max(value, m_elementMinValue);
    }
    return value;
}

bool RecordDataIntArrayElement::HasEntry(int index) const {
    if (index < 0) {
        throw std::out_of_range(ValueName + ": no list entry " + std::to_string(index));
    }
    return index < m_elementNum;
}

/*
 * Holds what both kinds of element share: the copy of the row's settings, the saturating
 * arithmetic and the answer for a missing text cache.
 */
#include "data/RecordDataElement.h"

#include "engine/platform/Log.h"
#include "frame/GlobalStringConst.h"

#include <algorithm>
#include <limits>

RecordDataElement::RecordDataElement(const RecordDataConfigElement& element)
    : ValueName(element.ValueName), ValueType(static_cast<RecordDataValueType>(element.ValueType)),
      DataType(GlobalStringConst::RecordDataTypeDic.at(element.ValueName)),
      NeedPersisted(element.NeedPersisted), m_hasLowerBound(element.HasLowerBound),
      m_hasUpperBound(element.HasUpperBound), m_hasStringCache(element.HasStringCache) {}

// Both operands are ints, so the 64-bit sum cannot overflow: 2147483647 + 1 becomes 2147483648 and
// is cut back to 2147483647.
int RecordDataElement::SaturatingAdd(int value, int addValue) {
    return SaturateToInt(static_cast<std::int64_t>(value) + addValue);
}

int RecordDataElement::SaturateToInt(std::int64_t value) {
    return static_cast<int>(
        std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

const std::string& RecordDataElement::NoStringCache() const {
    // Static, because the caller receives a reference that must outlive this call.
    static const std::string empty;
    engine::Log::Warning(ValueName + " no string cache");
    return empty;
}

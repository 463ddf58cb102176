/*
 * Builds one element per slot from the configuration rows and routes reads and writes to it by
 * type. The constructor refuses a table with gaps, so the loops over the slots can use each
 * pointer without a null check. Calls for a value pass through IntElement or ListElement, which
 * check the slot's kind before casting. Changes stay in the elements until Save, and each element
 * decides for itself whether it has something to write.
 */
#include "data/RecordData.h"

#include "engine/platform/Log.h"
#include "frame/ClassFactory.h"
#include "frame/GlobalStringConst.h"

#include <stdexcept>
#include <string>

namespace {

// Finds a slot's name by scanning the name-to-type table for its value; the constructor's error
// text needs it.
const std::string& NameOf(RecordDataType type) {
    for (const auto& [name, value] : GlobalStringConst::RecordDataTypeDic) {
        if (value == type) {
            return name;
        }
    }
    throw std::out_of_range("no run-record slot " + std::to_string(static_cast<int>(type)));
}

} // namespace

RecordData::RecordData(const DataConfigAsset* config) : Data(config) {
    const engine::FieldReader fields = Data::m_config->Reader();
    m_config.Load(fields);
    for (const RecordDataConfigElement& row : m_config.ConfigElementList) {
        std::unique_ptr<RecordDataElement> element = ClassFactory::CreateRecordDataElement(row);
        if (element) {
            // The element's own DataType picks the slot, so the order of the rows does not have to
            // follow the enum.
            const auto slot = static_cast<std::size_t>(element->DataType);
            m_dataArray[slot] = std::move(element);
        }
    }
    for (int slot = 0; slot < SlotCount; ++slot) {
        if (!m_dataArray[static_cast<std::size_t>(slot)]) {
            fields.Fail("ConfigElementList", "has no row for " + NameOf(static_cast<RecordDataType>(slot)));
        }
    }
}

RecordDataElement* RecordData::GetDataElement(RecordDataType type) const {
    // at() throws std::out_of_range for a type outside the array, such as RecordDataTypeCount
    // itself.
    return m_dataArray.at(static_cast<std::size_t>(type)).get();
}

int RecordData::GetIntValue(RecordDataType type) const {
    return IntElement(type).Value();
}

int RecordData::GetIntArrayValue(RecordDataType type, int index) const {
    return ListElement(type).GetValue(index);
}

void RecordData::AddValue(RecordDataType type, int addValue) {
    IntElement(type).AddValue(addValue);
}

void RecordData::AddValue(RecordDataType type, int index, int addValue) {
    ListElement(type).AddValue(index, addValue);
}

void RecordData::SetValue(RecordDataType type, int value) {
    IntElement(type).SetValue(value);
}

void RecordData::SetValue(RecordDataType type, int index, int value) {
    ListElement(type).SetValue(index, value);
}

void RecordData::ResetUnPersistedData() {
    for (const std::unique_ptr<RecordDataElement>& element : m_dataArray) {
        // Persisted elements are left out because their Init reads the store again and would drop
        // changes not yet saved.
        if (!element->NeedPersisted) {
            element->Init();
        }
    }
}

void RecordData::Save() {
    for (const std::unique_ptr<RecordDataElement>& element : m_dataArray) {
        element->Save();
    }
}

void RecordData::Reset() {
    for (const std::unique_ptr<RecordDataElement>& element : m_dataArray) {
        element->Reset();
    }
}

RecordDataIntElement& RecordData::IntElement(RecordDataType type) const {
    RecordDataElement* element = GetDataElement(type);
    // The cast below is unchecked, so this test is what keeps a list element from being used as an
    // integer one.
    if (element->ValueType != RecordDataValueType::IntValue) {
        throw std::logic_error(element->ValueName + " is a list, not an integer");
    }
    return static_cast<RecordDataIntElement&>(*element);
}

RecordDataIntArrayElement& RecordData::ListElement(RecordDataType type) const {
    RecordDataElement* element = GetDataElement(type);
    if (element->ValueType != RecordDataValueType::IntArrayValue) {
        throw std::logic_error(element->ValueName + " is an integer, not a list");
    }
    return static_cast<RecordDataIntArrayElement&>(*element);
}

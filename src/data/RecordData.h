// The run records (data record 3): the coin balance, lifetime totals, the best distance
// and the current run's counts, one element per RecordDataType slot. Written by the run
// statistics and the hub's coin actions, watched by mission goals, read by the screens.
#pragma once

#include "data/Data.h"
#include "data/RecordDataConfig.h"
#include "data/RecordDataElement.h"
#include "data/RecordDataIntArrayElement.h"
#include "data/RecordDataIntElement.h"
#include "frame/types/RecordDataType.h"

#include <array>
#include <memory>

class RecordData final : public Data {
public:
    static constexpr int SlotCount = static_cast<int>(RecordDataType::RecordDataTypeCount);

    // Creates the elements from the configuration rows in order (a later row with the same
    // name replaces the earlier one); a slot without a row is a content error.
    explicit RecordData(const DataConfigAsset* config);

    int GlobalCoinNum() const { return GetIntValue(RecordDataType::GlobalCoinNum); }
    // The coin balance's bounds apply (its configuration keeps it at 0 or more).
    void SetGlobalCoinNum(int value) { SetValue(RecordDataType::GlobalCoinNum, value); }

    RecordDataElement* GetDataElement(RecordDataType type) const;
    // The operations below expect the slot's kind (integer or list); the other kind is a
    // caller's error and throws std::logic_error.
    int GetIntValue(RecordDataType type) const;
    int GetIntArrayValue(RecordDataType type, int index) const;
    void AddValue(RecordDataType type, int addValue);
    void AddValue(RecordDataType type, int index, int addValue);
    void SetValue(RecordDataType type, int value);
    void SetValue(RecordDataType type, int index, int value);

    // Puts every element that is not persisted (the current run's) back to its initial value.
    void ResetUnPersistedData();
    // Writes, in slot order, the persisted elements that changed since the last save.
    void Save() override;
    void Reset() override;

private:
    RecordDataIntElement& IntElement(RecordDataType type) const;
    RecordDataIntArrayElement& ListElement(RecordDataType type) const;

    std::array<std::unique_ptr<RecordDataElement>, SlotCount> m_dataArray;
    // The record's asset read into its own configuration class.
    RecordDataConfig m_config;
};

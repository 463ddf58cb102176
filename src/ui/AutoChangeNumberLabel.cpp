/*
 * Rolls a displayed coin number towards a target given on each call. The constructor seeds both
 * numbers from the run record, so the real count shows at once; Update then redraws only while the
 * two differ.
 */
#include "ui/AutoChangeNumberLabel.h"

#include "data/DataManager.h"
#include "data/RecordData.h"

#include <cstdlib>
#include <stdexcept>

namespace {

int CoinCount() {
    const RecordData* records = DataManager::Instance()->GetRecordData();
    if (!records) {
        throw std::logic_error("a coin counter is made before the run record exists");
    }
    return records->GlobalCoinNum();
}

} // namespace

AutoChangeNumberLabel::AutoChangeNumberLabel(engine::Label* label, int maxLength)
    : m_labelValueCache(maxLength), m_label(label) {
    FirstInitValue(CoinCount());
}

void AutoChangeNumberLabel::Update(int targetNumber) {
    m_targetNumber = targetNumber;
    if (m_targetNumber == m_curNumber) {
        return;
    }
    // The gap is measured anew on each call, so the roll slows as it closes: from 0 to 300 the
    // first step is 300 / 30 + 3 = 13, and a gap of 3 or less lands on the target.
    const int step = std::abs(m_targetNumber - m_curNumber) / 30 + 3;
    if (m_targetNumber > m_curNumber) {
        m_curNumber = m_targetNumber - m_curNumber <= step ? m_targetNumber : m_curNumber + step;
    } else {
        m_curNumber = m_curNumber - m_targetNumber <= step ? m_targetNumber : m_curNumber - step;
    }
    Show();
}

void AutoChangeNumberLabel::FirstInitValue(int value) {
    m_curNumber = value;
    m_targetNumber = value;
    Show();
}

void AutoChangeNumberLabel::Show() {
    m_labelValueCache.Clear();
    m_labelValueCache.Append(m_curNumber);
    m_label->SetText(m_labelValueCache.GetString());
}

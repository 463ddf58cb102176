/*
 * Holds non-owning pointers to label wrappers, each linked back to its list through m_list. Adding
 * sets the link, and whichever side is destroyed first clears it, so neither keeps a pointer to
 * the other.
 */
#include "ui/UiLabelList.h"

#include "frame/context/GameContext.h"
#include "ui/UiLabel.h"
#include "ui/UiManager.h"

#include <algorithm>
#include <stdexcept>

UiLabelList::~UiLabelList() {
    for (UiLabel* label : m_labelList) {
        label->m_list = nullptr;
    }
}

UiLabelList& UiLabelList::Current() {
    return GameContext::Current().Get<UiLabelList>();
}

void UiLabelList::AddLabel(UiLabel& label) {
    if (label.m_list == this) {
        return;
    }
    if (label.m_list) {
        throw std::logic_error("a label wrapper is registered with the lists of two games");
    }
    m_labelList.push_back(&label);
    label.m_list = this;
    // Before start-up ends a label is only listed; FirstInitEnd refreshes the whole list later.
    if (UiManager::Instance()->IsInit()) {
        label.UpdateLanguage();
    }
}

void UiLabelList::RemoveLabel(UiLabel& label) {
    std::erase(m_labelList, &label);
    label.m_list = nullptr;
}

void UiLabelList::UpdateLanguage() {
    // By index: a refresh may register another label, which is refreshed in turn.
    for (std::size_t i = 0; i < m_labelList.size(); ++i) {
        m_labelList[i]->UpdateLanguage();
    }
}

// The labels that follow the language: screens and the auto-create components register
// their wrappers here, and the screen manager's language refresh re-texts and re-fonts
// every one of them in registration order. One list per running game.
#pragma once

#include <vector>

class UiLabel;

class UiLabelList {
public:
    UiLabelList() = default;
    ~UiLabelList();
    UiLabelList(const UiLabelList&) = delete;
    UiLabelList& operator=(const UiLabelList&) = delete;

    // The list of the running game.
    static UiLabelList& Current();

    // Appends the label; once the screen manager has finished start-up it is refreshed
    // at once. A wrapper is listed once (registering it again changes nothing) and
    // leaves the list when it is destroyed.
    void AddLabel(UiLabel& label);
    void RemoveLabel(UiLabel& label);
    // UpdateLanguage of every registered label, in registration order.
    void UpdateLanguage();

private:
    std::vector<UiLabel*> m_labelList;
};

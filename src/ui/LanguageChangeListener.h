// The base of the screen widgets that show texts taken from the records (mission texts,
// character names): they re-store them when the screen manager raises OnLanguageChange,
// before the labels rebuild. A listener leaves the event when it goes.
#pragma once

#include "engine/core/Handle.h"

class UiManager;

class LanguageChangeListener {
public:
    LanguageChangeListener(const LanguageChangeListener&) = delete;
    LanguageChangeListener& operator=(const LanguageChangeListener&) = delete;

protected:
    // Joins the running screen manager's OnLanguageChange.
    LanguageChangeListener();
    virtual ~LanguageChangeListener();

    virtual void OnLanguageChange() = 0;

private:
    void Heard() { OnLanguageChange(); }

    engine::Handle<UiManager> m_manager;
};

/*
 * Ties a listener's subscription to its lifetime: the constructor adds Heard to the manager's
 * event and the destructor removes the same handler.
 */
#include "ui/LanguageChangeListener.h"

#include "ui/UiManager.h"

LanguageChangeListener::LanguageChangeListener() : m_manager(UiManager::Instance()) {
    m_manager->OnLanguageChange.Add(EventHandler::Of<&LanguageChangeListener::Heard>(this));
}

LanguageChangeListener::~LanguageChangeListener() {
    // When the handle no longer gives a manager, there is no event left to leave.
    if (UiManager* manager = m_manager.Get()) {
        manager->OnLanguageChange.Remove(EventHandler::Of<&LanguageChangeListener::Heard>(this));
    }
}

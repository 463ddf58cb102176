// The application-wide services' scene components (text banks, audio, the ad, analytics
// and notification bridges), so that the start-up scene can name them. The services'
// registration entry, called at boot.
#pragma once

class ClassFactory;

void RegisterServicesClasses(ClassFactory& factory);

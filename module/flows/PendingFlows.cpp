// Screen operations of the activation, programming and relearn flows.
//
// NOT BUILT YET: those flows arrive with their own files (ActivationFlow.cpp,
// ProgrammingFlow.cpp, GuideFlow.cpp), which take these definitions over.
// Until then the screens do not exist, so these operations send nothing and
// store nothing: a finished device preparation ends without a next screen.
#include "QLMDisplay.h"

void QLMDisplay::ShowActivationGuide() {}

void QLMDisplay::ShowActivationResults() {}

void QLMDisplay::ShowOeActivationGuide() {}

void QLMDisplay::ShowOeActivationResults() {}

void QLMDisplay::ShowProgramming(const std::list<std::string>&) {}

void QLMDisplay::ShowGuide() {}

void QLMDisplay::ShowSupportList() {}

void QLMDisplay::SaveResults() {}

// The modules of the home window, numbered as the navigation bar and the
// module windows know them. The navigation buttons carry the object names
// "DIAGNOSIS", "COLLECT", "SETTINGS", "UPGRADE" and "HELP".
#pragma once

#include <QMetaType>

enum ModuleType {
    ModuleDiagnosis = 2,         // the diagnosis window
    ModuleCollection = 3,        // favourites and history
    ModuleSettings = 5,          // settings
    ModuleUpgrade = 6,           // software and firmware update
    ModuleHelp = 7,              // help and user manual
    ModuleCloseApplication = 8,  // not a window: a request to quit, confirmed first
};

Q_DECLARE_METATYPE(ModuleType)

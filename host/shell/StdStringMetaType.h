// std::string as a toolkit meta-type: stored-vehicle texts travel between the
// favourites, the home window and the diagnosis window as std::string in
// signals. Include this header instead of declaring the type again: a second
// declaration in the same translation unit does not compile.
#pragma once

#include <QMetaType>

#include <string>

Q_DECLARE_METATYPE(std::string)

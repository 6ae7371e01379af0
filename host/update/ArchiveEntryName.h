// Which names of a downloaded archive the installer unpacks, and where to.
//
// An entry name is taken as UTF-8 and split at "/" and at "\" (archives made
// on Windows use either); empty and "." components are dropped. The name is
// refused, and with it the whole archive, when it
//   - is empty, not valid UTF-8, or holds a control character;
//   - is absolute: starts with "/" or "\" (a root or a "\\server\share"
//     path), or holds a ":" anywhere (a drive letter such as "C:", or a
//     Windows stream name such as "file:stream");
//   - has a component made only of dots and spaces other than "." (".." and
//     the forms Windows reads as "..", such as "... " or ".. ");
//   - has a component that Windows takes for a device (CON, PRN, AUX, NUL,
//     COM1 to COM9, LPT1 to LPT9, with or without an extension);
//   - has a component that names the installer's own bookkeeping
//     (UpdateStaging.h), in any letter case;
//   - has no component left.
// What remains is the path below the destination root, components joined by
// "/". A name that ends in "/" or "\" names a folder.
#pragma once

#include <QByteArray>
#include <QString>

// True with the relative path and whether it names a folder; false for a
// refused name (the out-parameters are then left as they were).
bool ArchiveEntryPath(const QByteArray& rawName, QString& relativePath, bool& isDirectory);

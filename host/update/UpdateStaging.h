// All-or-nothing replacement of installed files by an unpacked package, with
// one step back.
//
// A destination root ("<app>/Vehicles" for vehicle data, "<app>/Vehicles/
// TpmsLib" for the TPMS library) keeps two folders of its own beside the
// live files:
//
//   <root>/.staging/    the package being unpacked, laid out as it will be
//                       live; gone again after every installation, good or bad
//   <root>/.previous/   what the last update replaced, at the same relative
//                       paths ("TPMS/version.txt" -> ".previous/TPMS/
//                       version.txt"), and the manifest of that update
//
// Commit moves each staged file over its live counterpart: the live file, if
// there is one, goes to .previous first. Live files the package does not hold
// stay where they are, so a package that carries part of a folder (say
// "TPMS/V1.20/...") adds to the folder instead of replacing it. The .previous
// of the update before is dropped once the new swap has succeeded; a swap
// that fails half-way is undone and keeps it.
//
// Manifest "<root>/.previous/.manifest": UTF-8 text, one line each, fields
// separated by one tab, written before the first file moves so that a swap
// cut short (power loss) can still be undone:
//
//   QLM4800 update 1              the first line, always this
//   version<TAB>V1.20             the version of the package swapped in
//   state<TAB>pending             "pending" until Confirm, then "confirmed"
//   dir<TAB>TPMS/V1.20            a folder the update created (a rollback
//                                 removes it if it is empty then)
//   replaced<TAB>TPMS/version.txt a file the update replaced; the old one is
//                                 kept at .previous/TPMS/version.txt
//   added<TAB>TPMS/V1.20/a.png    a file that was not there before (a
//                                 rollback deletes it)
//
// Paths are relative to the root, components joined by "/". They never hold a
// tab or a line end: the installer refuses such names (ArchiveEntryName.h).
// Unknown lines are skipped; a manifest without its first line is no manifest.
//
// The names ".staging", ".previous" and ".manifest" are the installer's own:
// no package may carry them (IsOwnName).
//
// After an update the host checks each root when the module starts: with
// IsPending true it loads the module and calls Confirm when the module starts
// fine, RollBack when it does not.
//
// All functions are static, keep no state and may be called from any thread,
// but only one at a time for a given root (the installer thread while it
// installs, the host at module start).
#pragma once

#include <QString>

class UpdateStaging {
public:
    // "<root>/.staging" and "<root>/.previous".
    static QString StagingDir(const QString& root);
    static QString PreviousDir(const QString& root);

    // True for a path component that names the installer's bookkeeping, in
    // any letter case.
    static bool IsOwnName(const QString& component);

    // An empty staging folder for the next package (a leftover one removed).
    static bool PrepareStaging(const QString& root);
    // Removes the staging folder and everything in it; the live files and
    // .previous stay as they are.
    static void DiscardStaging(const QString& root);

    // Swaps the staged files in, keeps what they replace in .previous with a
    // pending manifest naming the version, and removes the staging folder.
    // False when a file could not be moved: the live files are then put back
    // as they were, the .previous of the update before is kept, and the
    // staging folder is left for the caller to discard. (Should an old file
    // not go back either, it stays in .previous under a pending manifest for
    // RollBack.) An empty staging folder is removed and changes nothing else.
    static bool Commit(const QString& root, const QString& version);

    // An update was swapped in and not yet confirmed or rolled back.
    static bool IsPending(const QString& root);
    // The version the last swap put in place, while its manifest is there.
    static QString SwappedVersion(const QString& root);

    // The new files loaded fine: the update is no longer pending (its
    // .previous stays until the next swap). False when nothing was pending.
    static bool Confirm(const QString& root);

    // Puts the files of .previous back, removes what the update added, and
    // drops .previous with its manifest. True when it did; false when there
    // was no manifest, or when a file could not be put back (the manifest
    // then stays, and a later call can try again).
    static bool RollBack(const QString& root);
};

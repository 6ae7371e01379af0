/*
 * Carries out the staged swap: PrepareStaging gives the installer an empty .staging, then Commit
 * lists it, records a pending manifest in .previous, moves each live file aside and each staged
 * file in. A failed Commit and RollBack both walk that manifest backwards through Restore. The
 * manifest is the only state kept between calls and between runs; Confirm just rewrites its state
 * line. Commit sets the last update's .previous aside inside .staging, so it goes with the staging
 * folder on success and is renamed back on failure.
 */
#include "UpdateStaging.h"

#include "Trace.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringList>
#include <QTextStream>

#include <algorithm>

namespace {

const QString kStagingName = QStringLiteral(".staging");
const QString kPreviousName = QStringLiteral(".previous");
const QString kManifestName = QStringLiteral(".manifest");

// ReadManifest accepts a file only when its first line equals this exactly.
const QString kManifestHeader = QStringLiteral("QLM4800 update 1");
const QString kVersionKey = QStringLiteral("version");
const QString kStateKey = QStringLiteral("state");
const QString kDirKey = QStringLiteral("dir");
const QString kReplacedKey = QStringLiteral("replaced");
const QString kAddedKey = QStringLiteral("added");
const QString kPending = QStringLiteral("pending");
const QString kConfirmed = QStringLiteral("confirmed");

// When a key repeats in the file, the last version and state lines win, while every dir and file
// line is kept.
struct Manifest {
    QString version;
    QString state;
    QStringList dirs;
    // In swap order; a rollback walks them backwards.
    struct File {
        QString path;
        bool replaced = false;
    };
    QList<File> files;
};

QString ManifestPath(const QString& root) {
    return UpdateStaging::PreviousDir(root) + QLatin1Char('/') + kManifestName;
}

// Present as a file, a folder or a link (a dangling link counts too).
bool Exists(const QString& path) {
    // QFileInfo::exists follows links, so a dangling link alone would read as absent; isSymLink
    // makes Commit and Restore treat it as a file to move or remove.
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

// Removes a file, a link (never what it points at) or a folder with everything in it.
bool RemovePath(const QString& path) {
    const QFileInfo info(path);
    // exists() and isDir() follow links, so a link is tested first and removed as itself; a
    // missing path already counts as removed.
    if (info.isSymLink() || (info.exists() && !info.isDir())) return QFile::remove(path);
    if (!info.exists()) return true;
    return QDir(path).removeRecursively();
}

bool MovePath(const QString& from, const QString& to) {
    // QDir::rename does not replace an existing target, so callers clear or move the target first;
    // the parent folders are made here.
    if (!QDir().mkpath(QFileInfo(to).absolutePath())) return false;
    return QDir().rename(from, to);
}

bool WriteManifest(const QString& root, const Manifest& manifest) {
    // QSaveFile writes a temporary file and commit renames it into place, so a crash leaves the
    // old manifest or the new one, never half of one.
    QSaveFile file(ManifestPath(root));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
    QString text;
    QTextStream out(&text);
    out << kManifestHeader << '\n';
    out << kVersionKey << '\t' << manifest.version << '\n';
    out << kStateKey << '\t' << manifest.state << '\n';
    for (const QString& dir : manifest.dirs) out << kDirKey << '\t' << dir << '\n';
    for (const Manifest::File& f : manifest.files)
        out << (f.replaced ? kReplacedKey : kAddedKey) << '\t' << f.path << '\n';
    out.flush();
    file.write(text.toUtf8());
    // A write that failed above makes commit return false, and that reaches the caller.
    return file.commit();
}

bool ReadManifest(const QString& root, Manifest& manifest) {
    QFile file(ManifestPath(root));
    if (!file.open(QIODevice::ReadOnly)) return false;
    // A trailing line end yields an empty last line, which has no tab and is skipped like any
    // unknown line.
    const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    if (lines.isEmpty() || lines.first() != kManifestHeader) return false;
    for (int i = 1; i < lines.size(); ++i) {
        const int tab = lines[i].indexOf(QLatin1Char('\t'));
        if (tab < 0) continue;
        const QString key = lines[i].left(tab);
        const QString value = lines[i].mid(tab + 1);
        if (key == kVersionKey) {
            manifest.version = value;
        } else if (key == kStateKey) {
            manifest.state = value;
        } else if (key == kDirKey && !value.isEmpty()) {
            manifest.dirs.append(value);
        } else if ((key == kReplacedKey || key == kAddedKey) && !value.isEmpty()) {
            // Empty values are dropped so that no entry names the root itself.
            manifest.files.append({value, key == kReplacedKey});
        }
    }
    return true;
}

// Files and folders below dir as paths relative to it, sorted (a folder
// before what it holds). Links are listed as files and never followed.
void ListTree(const QString& dir, QStringList& files, QStringList& dirs) {
    QDirIterator it(dir, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    const QDir base(dir);
    while (it.hasNext()) {
        it.next();
        const QFileInfo info = it.fileInfo();
        const QString relative = base.relativeFilePath(info.filePath());
        // A link to a folder is listed as a file, so it moves as one entry and its target's
        // contents are left alone.
        if (info.isDir() && !info.isSymLink()) {
            dirs.append(relative);
        } else {
            files.append(relative);
        }
    }
    // Sorting puts a folder before what is below it ("TPMS" before "TPMS/V1.20"), and
    // manifest.dirs keeps that order.
    files.sort();
    dirs.sort();
}

// Puts back what the manifest names, as far as the swap got. True when every
// replaced file is back.
bool Restore(const QString& root, const Manifest& manifest) {
    const QString previous = UpdateStaging::PreviousDir(root);
    bool restored = true;
    // Backwards, so the files the swap moved last are undone first.
    for (int i = manifest.files.size() - 1; i >= 0; --i) {
        const Manifest::File& f = manifest.files[i];
        const QString live = root + QLatin1Char('/') + f.path;
        const QString kept = previous + QLatin1Char('/') + f.path;
        if (f.replaced) {
            // Not in .previous: the swap stopped before this file, the live one is the old one.
            if (!Exists(kept)) continue;
            // The new file is removed before the old one moves back, since the rename does not
            // overwrite.
            if (!RemovePath(live) || !MovePath(kept, live)) {
                QLM_TRACE_CRITICAL("could not put back: ", live);
                restored = false;
            }
        } else if (!RemovePath(live)) {
            QLM_TRACE_CRITICAL("could not remove: ", live);
            restored = false;
        }
    }
    QStringList dirs = manifest.dirs;
    std::sort(dirs.begin(), dirs.end());
    // Reverse sorted order removes "TPMS/V1.20" before "TPMS"; rmdir removes only empty folders,
    // so one that still holds other files stays and its failure is ignored.
    for (int i = dirs.size() - 1; i >= 0; --i) QDir().rmdir(root + QLatin1Char('/') + dirs[i]);
    return restored;
}

}  // namespace

QString UpdateStaging::StagingDir(const QString& root) {
    return root + QLatin1Char('/') + kStagingName;
}

QString UpdateStaging::PreviousDir(const QString& root) {
    return root + QLatin1Char('/') + kPreviousName;
}

bool UpdateStaging::IsOwnName(const QString& component) {
    return component.compare(kStagingName, Qt::CaseInsensitive) == 0 ||
           component.compare(kPreviousName, Qt::CaseInsensitive) == 0 ||
           component.compare(kManifestName, Qt::CaseInsensitive) == 0;
}

bool UpdateStaging::PrepareStaging(const QString& root) {
    const QString staging = StagingDir(root);
    return RemovePath(staging) && QDir().mkpath(staging);
}

void UpdateStaging::DiscardStaging(const QString& root) {
    if (!RemovePath(StagingDir(root))) QLM_TRACE_CRITICAL("could not remove: ", StagingDir(root));
}

bool UpdateStaging::Commit(const QString& root, const QString& version) {
    const QString staging = StagingDir(root);
    const QString previous = PreviousDir(root);
    // Without a staging folder there is nothing to swap.
    if (!QFileInfo(staging).isDir()) return false;

    QStringList files, dirs;
    ListTree(staging, files, dirs);
    // An empty package changes nothing, so the last update's way back stays.
    if (files.isEmpty() && dirs.isEmpty()) {
        DiscardStaging(root);
        return true;
    }

    // The last update's .previous waits inside the staging folder (where no
    // package file can be called ".previous") until this swap has succeeded.
    const QString olderPrevious = staging + QLatin1Char('/') + kPreviousName;
    // ListTree ran before this rename, so the set-aside folder is never taken for a package file.
    const bool hadPrevious = Exists(previous);
    if (hadPrevious && !QDir().rename(previous, olderPrevious)) {
        QLM_TRACE_CRITICAL("could not set aside: ", previous);
        return false;
    }
    // Drops the .previous this swap began and renames the older one back; it is called only while
    // the older one still sits in staging.
    auto keepOlderPrevious = [&]() {
        if (!RemovePath(previous) || (hadPrevious && !QDir().rename(olderPrevious, previous)))
            QLM_TRACE_CRITICAL("could not put back: ", previous);
    };

    Manifest manifest;
    manifest.version = version;
    manifest.state = kPending;
    // Only folders missing now are recorded, so a rollback never removes a folder that was there
    // before: with TPMS live and TPMS/V1.20 staged, only "dir TPMS/V1.20" is written.
    for (const QString& dir : dirs) {
        if (!Exists(root + QLatin1Char('/') + dir)) manifest.dirs.append(dir);
    }
    // replaced is true when the live path already holds something, which then goes to .previous
    // before the staged file takes its place.
    for (const QString& file : files) manifest.files.append({file, Exists(root + QLatin1Char('/') + file)});
    // The manifest is on disk before any live file moves, so RollBack can undo a swap cut short.
    if (!QDir().mkpath(previous) || !WriteManifest(root, manifest)) {
        QLM_TRACE_CRITICAL("could not write the manifest in: ", previous);
        keepOlderPrevious();
        return false;
    }

    bool swapped = true;
    // Also creates folders the package holds empty, since ListTree lists them with no files below.
    for (const QString& dir : manifest.dirs) {
        if (!QDir().mkpath(root + QLatin1Char('/') + dir)) {
            QLM_TRACE_CRITICAL("could not create: ", root + QLatin1Char('/') + dir);
            swapped = false;
            break;
        }
    }
    for (int i = 0; swapped && i < manifest.files.size(); ++i) {
        const Manifest::File& f = manifest.files[i];
        const QString live = root + QLatin1Char('/') + f.path;
        // The live file goes aside first; if the staged one then fails to move in, the live path
        // is empty and the old file waits in .previous, where Restore finds it.
        if ((f.replaced && !MovePath(live, previous + QLatin1Char('/') + f.path)) ||
            !MovePath(staging + QLatin1Char('/') + f.path, live)) {
            QLM_TRACE_CRITICAL("could not swap in: ", live);
            swapped = false;
        }
    }
    if (!swapped) {
        // Old files that could not go back stay in .previous under their
        // manifest, for a later RollBack; the older way back goes with the
        // staging folder then.
        if (Restore(root, manifest)) keepOlderPrevious();
        return false;
    }

    // Removing staging also removes the older .previous set aside there, which this swap now
    // replaces.
    DiscardStaging(root);
    QLM_TRACE("swapped in: ", version, " files: ", files.size(), " root: ", root);
    return true;
}

bool UpdateStaging::IsPending(const QString& root) {
    Manifest manifest;
    // A missing or unreadable manifest counts as not pending.
    return ReadManifest(root, manifest) && manifest.state == kPending;
}

QString UpdateStaging::SwappedVersion(const QString& root) {
    Manifest manifest;
    return ReadManifest(root, manifest) ? manifest.version : QString();
}

bool UpdateStaging::Confirm(const QString& root) {
    Manifest manifest;
    // A second Confirm returns false, since the state is no longer pending.
    if (!ReadManifest(root, manifest) || manifest.state != kPending) return false;
    manifest.state = kConfirmed;
    if (!WriteManifest(root, manifest)) {
        QLM_TRACE_CRITICAL("could not confirm: ", manifest.version, " root: ", root);
        return false;
    }
    QLM_TRACE("confirmed: ", manifest.version, " root: ", root);
    return true;
}

bool UpdateStaging::RollBack(const QString& root) {
    Manifest manifest;
    // A confirmed manifest is rolled back as well; only a missing or unreadable one stops it.
    if (!ReadManifest(root, manifest)) return false;
    if (!Restore(root, manifest)) {
        QLM_TRACE_CRITICAL("rollback incomplete: ", manifest.version, " root: ", root);
        return false;
    }
    RemovePath(PreviousDir(root));
    QLM_TRACE("rolled back: ", manifest.version, " root: ", root);
    return true;
}

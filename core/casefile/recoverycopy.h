// A recovery copy keeps the open document's unsaved work when its own file
// cannot take it (another copy of the program wrote the file since, or its
// folder is out of reach), so that a crash or a kill loses nothing typed.
// The copy is the whole case file, written beside the backups under a name
// of its own; a small record in the settings folder tells the next start
// which case file the work belongs to and how that file was when the
// document last read or wrote it, so that taking the work back and saving
// it still asks before replacing what another copy wrote.
#pragma once

#include "core/casefile/filedisk.h"

#include <QtCore/QByteArray>
#include <QtCore/QString>

class TFile;

namespace kr {

struct RecoveryRecord
{
    QString Copy;        // the recovery copy; empty: none
    QString Original;    // the case file whose work it holds; empty: a case never saved
    CaseFileStamp Stamp; // that file as the document last read or wrote it

    bool Empty() const { return Copy.isEmpty(); }
};

// Names
// "<name> (recovery 1a2b3c4d)<case-file extension>": the case file's name
// body, shortened where needed so that the whole name fits in 255 bytes,
// and a digest of its full path, so that two files of one name in two
// folders keep two copies in one backups folder. A case never saved (no
// name) is "Untitled (recovery …)".
QString RecoveryCopyFileName(const QString& FullName);

// Writing
// The document's whole case file as a save writes it (the header naming the
// document's own file), leaving the document as it was: its name, what it
// knows of its file on disk, its stamp and its lock. Raises what the
// writing raises.
QByteArray RecoveryCopyBytes(TFile& File);

// The record
// Replaces Marker with the record; false when it could not be written.
bool WriteRecoveryRecord(const QString& Marker, const RecoveryRecord& Record);
// The record Marker holds; empty when there is none or it is not one this
// program wrote.
RecoveryRecord ReadRecoveryRecord(const QString& Marker);

} // namespace kr

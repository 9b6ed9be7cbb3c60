// File names, folders and environment paths: names for exported documents,
// copying shipped sample files and templates into the user's folders, and
// shortening long paths for captions.
//
// Paths use "/" as separator; hidden files are the dot-files.
#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QString>

class QIODevice;

// The file name without its folder, cut before its last ".".
QString ExtractFileTitle(const QString& Path);
// The file name without its folder and without its extension.
QString FileNameWithoutExt(const QString& Path);
// The text before the last "." of the file name (unchanged without one).
QString RemoveLastExtension(const QString& Name);
// Folder, name without its last extension, Suffix, then the extension.
QString AddSuffixToFileName(const QString& Path, const QString& Suffix);
// Folder, then the title with only "-", digits, ASCII letters and "_" kept
// (spaces as "_", everything else dropped), then the extension.
QString MakeValidFileName(const QString& Path);
// Text without '"', "*", "/", ":", "<", ">", "?", "\" and "|", trimmed.
QString RemoveInvalidFileNameChars(const QString& Text);
// A name taken from settings or the user that becomes one file or folder
// name inside a known folder: not blank, and holding no "/", "\", ".." or
// control character, so it can never reach outside that folder.
bool IsSafeName(const QString& Name);
// The name ends ".XML" (any case).
bool IsXMLFileName(const QString& Name);
// Text with $NAME and ${NAME} replaced by the environment's values; names
// that are not set stay as written. Text whose expansion would pass 32768
// characters comes back unchanged.
QString ExpandEnvironmentPath(const QString& Text);
// Path shortened to about Maximum characters by keeping its first and last
// names with "/.." between them; unchanged when Maximum is 0 or not less
// than its length.
QString ShortenPath(const QString& Path, int Maximum);

// What copying Source into Target would do: 0 nothing to copy (or no
// source), 1 the target is missing or files would be copied, 2 a file to
// copy would overwrite a read-only one. List gets the name of each file to
// copy followed by CR LF.
int FilesToCopy(const QString& Source, const QString& Target, bool Recurse, bool OnlyNewer,
                QString& List);

// Copies the files of Source into Target (created when missing), into
// same-named subfolders when recursing; with OnlyNewer a file whose copy in
// Target is as new is left; with ClearReadOnly a read-only copy is made
// writable first, otherwise it is left. Returns the number of files copied.
int CopyFolder(const QString& Source, const QString& Target, bool Recurse, bool OnlyNewer,
               bool ClearReadOnly);

// The program runs with administrator rights (effective user id 0).
bool IsUserAdmin();

// At most Limit bytes from Device's position on, in memory that grows with
// what is read: QIODevice::read(Limit) reserves Limit bytes first, so a
// reader that caps its input at some megabytes would take that much for
// every small file.
QByteArray ReadAtMost(QIODevice& Device, qint64 Limit);

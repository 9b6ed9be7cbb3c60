// The temporary folder of the process (TMPDIR) set to a folder of the
// test's choosing for the object's life, then put back.
#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QFile>
#include <QtCore/QString>

class TTempFolderScope
{
public:
    explicit TTempFolderScope(const QString& Folder) : FOld(qgetenv("TMPDIR"))
    {
        qputenv("TMPDIR", QFile::encodeName(Folder));
    }
    ~TTempFolderScope() { FOld.isNull() ? qunsetenv("TMPDIR") : qputenv("TMPDIR", FOld); }
    TTempFolderScope(const TTempFolderScope&) = delete;
    TTempFolderScope& operator=(const TTempFolderScope&) = delete;

private:
    QByteArray FOld;
};

// The user's home folder set to a temporary folder of its own for the
// object's life (the configuration and data folders then follow it), then
// put back: the program's settings and documents folders are the test's.
#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QMap>
#include <QtCore/QTemporaryDir>

class THomeFolderScope
{
public:
    THomeFolderScope()
    {
        for (const char* Name : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME"})
            FSaved[Name] = qgetenv(Name);
        qputenv("HOME", FHome.path().toLocal8Bit());
        qunsetenv("XDG_CONFIG_HOME");
        qunsetenv("XDG_DATA_HOME");
    }
    ~THomeFolderScope()
    {
        for (auto It = FSaved.cbegin(); It != FSaved.cend(); ++It)
            if (It.value().isEmpty())
                qunsetenv(It.key().constData());
            else
                qputenv(It.key().constData(), It.value());
    }
    THomeFolderScope(const THomeFolderScope&) = delete;
    THomeFolderScope& operator=(const THomeFolderScope&) = delete;

    bool isValid() const { return FHome.isValid(); }
    QString path() const { return FHome.path(); }
    QString filePath(const QString& Name) const { return FHome.filePath(Name); }

private:
    QTemporaryDir FHome;
    QMap<QByteArray, QByteArray> FSaved;
};

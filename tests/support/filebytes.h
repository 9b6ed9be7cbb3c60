// A file's bytes read or written whole, for tests that look at the disk.
#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QFile>
#include <QtCore/QString>

namespace kr::test {

// Empty when the file cannot be read.
inline QByteArray ReadFileBytes(const QString& Name)
{
    QFile F(Name);
    return F.open(QIODevice::ReadOnly) ? F.readAll() : QByteArray();
}

// Replaces the file's bytes; false when it cannot be written.
inline bool WriteFileBytes(const QString& Name, const QByteArray& Bytes)
{
    QFile F(Name);
    return F.open(QIODevice::WriteOnly | QIODevice::Truncate) && F.write(Bytes) == Bytes.size();
}

} // namespace kr::test
